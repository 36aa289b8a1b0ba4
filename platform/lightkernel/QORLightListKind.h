#pragma once

// The list of its set that a light object belongs to. Objects without a list (referenced
// geometric elements) have none.
enum class QORLightListKind : int { None, DAK, View, TTRS, RefFrame, CG, Capture, Fake };
inline constexpr int QORLightListKindCount = 7;
