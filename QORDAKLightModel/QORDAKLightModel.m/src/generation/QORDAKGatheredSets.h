#pragma once
// Which sets the generation's gathering takes, for the gathering itself and for every call that
// must refuse a set that the gathering would leave out.
#include <string>

#include "framework/QORBaseUnknown.h"

class QORIDAKList;

namespace QORDAKGatheredSets {

// Whether the gathering takes the set's objects: only a set that answers QORIKOVSet and the
// generation mode, which a light set (a kernel result set among them) does not.
bool CanBeGathered(QORBaseUnknown* set);

// What a report calls a set: its alias, its light name, or its class.
std::string NameOf(QORBaseUnknown* set);

// The first item of the list that the gathering would leave out (a light set, or an object that
// is no set at all, such as the one annotation of a blob) is reported as "<who> cannot gather
// <name>", and the answer is E_FAIL; S_OK when there is none. A generation or merge that answered
// success without that item's objects would lose them unseen.
HRESULT RefuseSetsNotGathered(QORIDAKList* sets, const char* who);

}  // namespace QORDAKGatheredSets
