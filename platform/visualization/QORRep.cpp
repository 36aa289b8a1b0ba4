/*
 * Gives representations their default ending, class name and drawing, where Draw puts a fixed
 * bracket of render calls around the virtual DrawContent, which draws nothing here.
 */
#include "visualization/QORRep.h"

#include <cstring>
#include <new>

#include "framework/QORMemoryFailure.h"
#include "visualization/QORDrawRender.h"

QORRep::~QORRep() = default;

// Only for an object made with new, which must not be touched afterwards.
void QORRep::Destroy() { delete this; }

QORRep_ptr QORRep::CreateRep() {
  QORRep_ptr made(new (std::nothrow) QORRep);
  if (!made) QORNoteMemoryFailure();
  return made;
}

const char* QORRep::IsA() const { return "QORRep"; }

int QORRep::IsAKindOf(const char* name) const { return name && std::strcmp(name, "QORRep") == 0 ? 1 : 0; }

void QORRep::Draw(QORDrawRender& render, int inside) {
  render.EnterRep(*this);
  // A zero answer skips the content but not the two closing calls.
  if (render.BeginDraw(*this)) DrawContent(render, inside);
  render.EndDraw(*this);
  render.LeaveRep();
}

void QORRep::DrawContent(QORDrawRender& /*render*/, int /*inside*/) {}
