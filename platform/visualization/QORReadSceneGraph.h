#pragma once
#include <cstddef>

#include "framework/QORPlatformExport.h"
#include "framework/QORResult.h"
#include "visualization/QORRep.h"

// What the header of a scene-graph byte form holds.
struct QORSceneGraphHeader {
  unsigned int version = 0;
  unsigned int setting = 0;
  unsigned int release = 0;
};

// Reads bytes of the form that QORWriteSceneGraph writes (its header documents it) into a new
// representation tree, every child owned by its bag. Every read is bounds-checked: truncated,
// damaged or trailing bytes, an unknown version, kind or primitive, a count that the bytes left
// cannot hold, or a tree nested too deep give E_FAIL, with `rep` left null and nothing leaked;
// a null `bytes` gives E_INVALIDARG. `header`, when given, is filled on success.
QOR_PLATFORM_API HRESULT QORReadSceneGraph(const void* bytes, std::size_t size, QORRep_ptr& rep,
                                           QORSceneGraphHeader* header = nullptr);
