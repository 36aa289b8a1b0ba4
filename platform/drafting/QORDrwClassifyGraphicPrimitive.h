#pragma once
#include "framework/QORPlatformExport.h"

// Drafting kinds of the graphic primitives of an annotation.
enum QORDrwPrimitiveKind : int {
  QORDrwKindText = 1,
  QORDrwKindLine = 2,
  QORDrwKindArc = 3,
  QORDrwKindSymbol = 4,
  QORDrwKindFrame = 5,
  QORDrwKindLeader = 6,
  QORDrwKindExtensionLine = 7,
  // Helpers of the interactive editor, never shown outside it.
  QORDrwKindConstruction = 8,
  QORDrwKindPickZone = 9,
};

// Classifies a primitive of drafting kind `kind` for the places it is shown. On return each of the
// flags is 1 where a primitive of that kind is shown and 0 where it is not: `inDrawing` on drawing
// sheets, `in3D` in the 3D view, `inLightModel` in a lightweight representation, `selectable` when
// it can be picked. The last three are the framework's and left as given. Kinds the drafting
// framework does not know are shown nowhere.
QOR_PLATFORM_API void QORDrwClassifyGraphicPrimitive(int& inDrawing, int& in3D, int kind, int& inLightModel,
                                                     int& selectable, int& reserved1, int& reserved2, int& reserved3);
