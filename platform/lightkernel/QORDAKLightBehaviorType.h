#pragma once

// How a light annotation behaves, as its attribute string told when it was decoded.
enum QORDAKLightBehaviorType : int {
  // Not known (the kernel's initial value, and what callers preset).
  QORDAKLightBehaviorUnknown = -1,
  // A geometric tolerance whose value part holds "!".
  QORDAKLightBehaviorTolerance = 0,
  // A dimension with a pattern.
  QORDAKLightBehaviorPatternDimension = 1,
};
