#pragma once
#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKAssociatedBasicDim.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKReferenceFrame.h"
#include "framework/QORExtension.h"
#include "framework/QORTie.h"

// Makes a light reference frame answer the interfaces of a full reference frame: as an annotation
// (its TTRS and owning set), as a component, as a reference frame (datum labels, datums, axis
// system) and as the holder of basic dimensions. Stateless: every answer is read from the kernel
// frame at the time of the call, and nothing is ever written to it.
class QOREDAKReferenceFrameLight : public QORExtension,
                                   public QORIDAKAssociatedBasicDim,
                                   public QORIDAK,
                                   public QORIDAKComponent,
                                   public QORIDAKReferenceFrame {
  QOR_DECLARE_EXTENSION(QOREDAKReferenceFrameLight)
 public:
  using QORExtension::QORExtension;

  // --- QORIDAK ------------------------------------------------------------------------------------
  // The TTRS the frame links to, in link order, appended to the caller's list; links the set cannot
  // resolve are skipped. A list made here answers 0 (also when the frame gives nothing); a list
  // passed in is filled and the answer is E_FAIL, as callers of the host expect. E_FAIL for a null
  // argument.
  HRESULT GetTTRS(QORITTRSList** list) override;
  // The owning set, with a reference for the caller; E_FAIL when the frame has none.
  HRESULT GetSet(QORIDAKSet** set) override;

  // --- QORIDAKReferenceFrame --------------------------------------------------------------------
  // The labels of the frame's text "primary;secondary;tertiary", each a new text the caller frees
  // with free(). A text with no ";" past its first character is an older form: the label behind
  // its second "^" (nothing written when it has only one "^"), or the whole text when it has no
  // "^"; only the primary label is written then. A label that runs to the end of the text stops at
  // a URL part ("#x&"). E_FAIL for a null argument, a frame without labels text, or no memory.
  HRESULT GetDatumLabels(char16_t** label1, char16_t** label2, char16_t** label3) override;
  // A new list of the frame's datums. E_FAIL, the list untouched, when the caller passes one.
  HRESULT GetDatums(QORIDAKList** list) override;
  // Not served: a light frame is never changed. E_NOTIMPL.
  HRESULT SetAxisSystem(const QORITTRS_var& ttrs) override;
  // The axis-system TTRS (null when none). E_UNEXPECTED (reported) when it cannot be read.
  HRESULT GetAxisSystem(QORBaseUnknown_var& ttrs) override;

  // --- QORIDAKAssociatedBasicDim ------------------------------------------------------------------
  // The frame's basic dimensions, appended to the caller's list (made when *list is null).
  HRESULT GetBasicDims(QORIDAKList** list) override;
};
