#pragma once
#include "framework/QORExtension.h"
#include "framework/QORTie.h"
#include "ttrs/QORITTRS.h"

// Makes a light TTRS answer the TTRS interface: its components are new referenced geometric
// elements, one per geometry path it holds, and its geometry paths are handed out as copies.
// Stateless.
class QORETTRSLight : public QORExtension, public QORITTRS {
  QOR_DECLARE_EXTENSION(QORETTRSLight)
 public:
  using QORExtension::QORExtension;

  // Appends one new light RGE per geometry path, in path order, each holding a copy of its path and
  // the TTRS's light set; the list holds the only references. A path that cannot be read or an RGE
  // that cannot be made is skipped (the latter reported). Always S_OK.
  HRESULT GetComponents(QORListValQORBaseUnknown_var& components) override;
  // Appends a copy (a new QORRawCollint, owned and deleted by the caller) of each geometry path.
  // The kernel's result; E_FAIL for an object that is no light TTRS.
  HRESULT GetGeomPathIds(QORRawCollPV& paths) override;

  // Not composed of TTRS: 0. Positions 15 to 17 answer S_OK and touch nothing.
  int IsComposedOfTTRS() override;
  HRESULT Operation15() override;
  HRESULT Operation16() override;
  HRESULT Operation17() override;
};
