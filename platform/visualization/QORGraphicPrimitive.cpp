/*
 * Defines the virtual destructor through which QORGraphicPrimitive_ptr ends derived primitives.
 */
#include "visualization/QORGraphicPrimitive.h"

QORGraphicPrimitive::~QORGraphicPrimitive() = default;
