#pragma once
#include "framework/QORPlatformExport.h"
#include "framework/QORResult.h"

class QORRep;

// The scene-graph byte form: a representation tree as bytes, read back by QORReadSceneGraph.
// Every number is little-endian; f64 and f32 are IEEE 754 binary64 and binary32.
//
//   Header, 24 bytes:
//     0  4  magic "QSGR"
//     4  4  u32 format version, QOR_SCENE_GRAPH_VERSION (a reader refuses any other)
//     8  4  u32 setting (the caller's QVR setting, kept as given)
//    12  4  u32 target release (0 when none was given)
//    16  4  u32 payload length P
//    20  4  u32 CRC-32 (zlib's crc32) of the header's first 20 bytes and then the payload
//   Payload, exactly P bytes: the root node.
//
//   Node:
//     u8 kind: 1 QOR3DBagRep, 2 QOR2DBagRep, 3 QOR2DTo3DRep, 4 QOR2DCustomRep, 5 QOR2DLineRep,
//              6 QOR2DPerforatedPolygonRep
//     u32 inheritance mode, u32 graphic attribute word 1, u32 word 2
//     kind 1, 2: u8 matrix kind (0 none, 3 a QOR3x3Matrix, 4 a QOR4x4Matrix) then its 9 or 16 f64
//                (row-major); u32 child count N, then N nodes (children owned or not alike)
//     kind 3:    f64 x3 origin, f64 x3 first axis, f64 x3 second axis, i32 placement value, then
//                one node of kind 2 (the bag)
//     kind 4:    u32 primitive count N, then N primitives, each:
//                  u8 primitive kind 1 (QOR2DTextGP): f64 x, f64 y, f64 height, u8 filled font
//                  (0 or 1), u32 length L in UTF-16 units, then L u16 units
//     kind 5:    u32 point count N, then N points, f32 x and f32 y
//     kind 6:    u32 contour count C, then C contours, each u32 point count N and N points (f32 x2)
//
// Trees nest at most QOR_SCENE_GRAPH_MAX_DEPTH levels (the root is level 1).
inline constexpr unsigned int QOR_SCENE_GRAPH_VERSION = 1;
inline constexpr int QOR_SCENE_GRAPH_MAX_DEPTH = 64;
inline constexpr unsigned int QOR_SCENE_GRAPH_HEADER_SIZE = 24;

// Writes the tree of `rep` into a new buffer (malloc; the caller frees it with free()) and its size.
// The outputs are set only on success. E_INVALIDARG for a null argument; E_FAIL for a tree holding
// a representation or primitive that the byte form does not know, a 2D-to-3D representation
// without its bag, a tree nested too deep, or when memory runs out.
QOR_PLATFORM_API HRESULT QORWriteSceneGraph(QORRep* rep, char** buffer, int* size, int setting);
// The same for a given target release, kept in the header.
QOR_PLATFORM_API HRESULT QORWriteTargetReleaseSceneGraph(QORRep* rep, char** buffer, int* size, int setting,
                                                         unsigned int release);
