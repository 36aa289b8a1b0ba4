#pragma once
#include <cstring>
#include <memory>

#include "framework/QORPlatformExport.h"
#include "visualization/QORGraphicAttributeSet.h"
#include "visualization/QORModelIdentificator.h"

class QORDrawRender;
struct QORRepDestroyer;

// The representation flag of a hidden representation.
inline constexpr unsigned int QORRepFlagHidden = 0x08;

// A graphic representation. Representations are not reference counted: whoever owns one ends it
// with Destroy(). A bag owns only the children handed to it as owned (see QORBagRep), so ending a
// bag never ends a representation that the model keeps.
class QOR_PLATFORM_API QORRep {
 public:
  QORRep() = default;
  QORRep(const QORRep&) = delete;
  QORRep& operator=(const QORRep&) = delete;
  virtual ~QORRep();

  // A new empty representation for its caller; null when memory runs out.
  static std::unique_ptr<QORRep, QORRepDestroyer> CreateRep();

  // Ends the representation (and, for a bag, the children it owns).
  virtual void Destroy();

  // The class name and its chain ("QOR3DBagRep" is a kind of "QORBagRep" and of "QORRep").
  virtual const char* IsA() const;
  virtual int IsAKindOf(const char* name) const;
  // True for a representation of space (the others are of the plane).
  virtual bool Is3D() const { return false; }

  // Draws the representation into a render: the render's BeginDraw, the content when BeginDraw
  // answered non-zero, then EndDraw (always paired with BeginDraw). `inside` is handed on to the
  // children.
  void Draw(QORDrawRender& render, int inside);

  const QORGraphicAttributeSet& GetGraphicAttributeSet() const noexcept { return m_attributes; }
  void SetGraphicAttributeSet(const QORGraphicAttributeSet& attributes) noexcept { m_attributes = attributes; }
  // How children inherit the graphic attributes.
  unsigned int GetInheritanceMode() const noexcept { return m_inheritance; }
  void SetInheritanceMode(unsigned int mode) noexcept { m_inheritance = mode; }
  // Hidden representations are kept but not shown.
  bool IsHidden() const noexcept { return m_hidden; }
  void SetHidden(bool hidden) noexcept { m_hidden = hidden; }
  // The representation flags: QORRepFlagHidden while the representation is hidden.
  unsigned int GetRepFlags() const noexcept { return m_hidden ? QORRepFlagHidden : 0u; }
  // Show mode 0 shows the representation, any other hides it; the second argument is the
  // framework's and unused here.
  void SetShowMode(int mode, int /*unused*/) noexcept { m_hidden = mode != 0; }

  // The model identificator, or null for a representation no model object keeps.
  const QORModelIdentificator* GetIdentificator() const noexcept { return m_hasId ? &m_id : nullptr; }
  void SetIdentificator(const QORModelIdentificator& id) noexcept {
    m_id = id;
    m_hasId = true;
  }

 protected:
  // What a representation draws between BeginDraw and EndDraw.
  virtual void DrawContent(QORDrawRender& render, int inside);

 private:
  QORGraphicAttributeSet m_attributes;
  unsigned int m_inheritance = 0;
  bool m_hidden = false;
  bool m_hasId = false;
  QORModelIdentificator m_id;
};

// Ends a representation held by a unique_ptr.
struct QORRepDestroyer {
  void operator()(QORRep* rep) const noexcept {
    if (rep) rep->Destroy();
  }
};
// A representation owned by its holder.
using QORRep_ptr = std::unique_ptr<QORRep, QORRepDestroyer>;

// Gives a representation class its name in the chain of IsA and IsAKindOf.
#define QOR_DECLARE_REP_CLASS(Name, Base)                                            \
 public:                                                                             \
  const char* IsA() const override { return #Name; }                                 \
  int IsAKindOf(const char* name) const override {                                   \
    return (name && std::strcmp(name, #Name) == 0) || Base::IsAKindOf(name) ? 1 : 0; \
  }                                                                                  \
                                                                                     \
 private:
