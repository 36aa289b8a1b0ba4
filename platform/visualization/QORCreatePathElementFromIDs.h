#pragma once
#include "framework/QORPlatformExport.h"
#include "framework/QORResult.h"
#include "visualization/QORPathElement.h"

class QORRep;

// Completes a path element with what a geometry path designates in a representation: from `rep`
// down, one representation per id (the child of a bag whose identificator is the id).
// - Without sub-element (`subElementIds` null, `subElementCount` 0): the representations found
//   for the leading ids, as far as they go; E_FAIL when not even the first id is found.
// - With sub-element: every id must be found, and the trailing `subElementCount` ids must be the
//   sub-element's ids; the picked primitive is then the sub-element's last id. E_FAIL otherwise.
// The element is changed only on success (its picked representations and primitive). E_FAIL for a
// null element or representation, no ids or a negative count.
QOR_PLATFORM_API HRESULT QORCreatePathElementFromIDs(QORPathElement* element, QORRep* rep, const int* ids, int count,
                                                     const int* subElementIds, int subElementCount);
