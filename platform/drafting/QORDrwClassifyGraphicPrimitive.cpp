/*
 * Derives the flags from the kind's value: 1 to 7 set all four, 8 and 9 only some.
 */
#include "drafting/QORDrwClassifyGraphicPrimitive.h"

void QORDrwClassifyGraphicPrimitive(int& inDrawing, int& in3D, int kind, int& inLightModel, int& selectable,
                                    int& /*reserved1*/, int& /*reserved2*/, int& /*reserved3*/) {
  const bool shown = kind >= QORDrwKindText && kind <= QORDrwKindExtensionLine;
  const bool editorOnly = kind == QORDrwKindConstruction || kind == QORDrwKindPickZone;
  // Kind 9 gives drawing 0, 3D 1, light model 0, selectable 1; kind 0 or 10 gives four zeros.
  inDrawing = shown ? 1 : 0;
  in3D = shown || editorOnly ? 1 : 0;
  inLightModel = shown ? 1 : 0;
  selectable = shown || kind == QORDrwKindPickZone ? 1 : 0;
}
