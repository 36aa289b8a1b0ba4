#pragma once
#include <memory>

#include "framework/QORPlatformExport.h"

class QORDrawRender;

// A graphic primitive: the drawable content of a custom representation, owned by it.
class QOR_PLATFORM_API QORGraphicPrimitive {
 public:
  QORGraphicPrimitive() = default;
  QORGraphicPrimitive(const QORGraphicPrimitive&) = delete;
  QORGraphicPrimitive& operator=(const QORGraphicPrimitive&) = delete;
  virtual ~QORGraphicPrimitive();

  virtual const char* IsA() const { return "QORGraphicPrimitive"; }
  // Hands the primitive to the render's operation for its kind.
  virtual void Draw(QORDrawRender& render) = 0;
};
using QORGraphicPrimitive_ptr = std::unique_ptr<QORGraphicPrimitive>;
