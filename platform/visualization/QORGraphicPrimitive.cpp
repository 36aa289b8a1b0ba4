#include "QORGraphicPrimitive.h"

QORGraphicPrimitive::~QORGraphicPrimitive() = default;
