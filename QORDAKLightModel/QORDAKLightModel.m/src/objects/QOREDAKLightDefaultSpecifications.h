#pragma once
#include "annotations/QORIDAKLightDefaultSpecifications.h"
#include "framework/QORExtension.h"
#include "framework/QORLists.h"
#include "framework/QORTie.h"

// Keeps the default specifications stored on a light set or a result set.
class QOREDAKLightDefaultSpecifications : public QORExtension, public QORIDAKLightDefaultSpecifications {
  QOR_DECLARE_EXTENSION(QOREDAKLightDefaultSpecifications)
 public:
  explicit QOREDAKLightDefaultSpecifications(QORBaseUnknown* object);
  ~QOREDAKLightDefaultSpecifications() override;

  // Stores a copy of the list. Once a non-empty list was stored the set has default
  // specifications for good, even when an empty list replaces it.
  HRESULT SetDefaultSpecifications(QORListValQORBaseUnknown_var& specifications) override;
  // Replaces the caller's list with a copy of the stored one.
  HRESULT GetDefaultSpecifications(QORListValQORBaseUnknown_var& specifications) override;
  int HasDefaultSpecifications() override;

 private:
  QORListValQORBaseUnknown_var m_specifications;
  int m_hasList = 0;
};
