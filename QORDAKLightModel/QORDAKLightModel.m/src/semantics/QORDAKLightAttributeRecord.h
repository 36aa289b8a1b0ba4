#pragma once
#include "framework/QORUnicodeString.h"

// The values of one light annotation, decoded once from its attribute string. The fields keep
// their initial values where the string has no usable token for them.
struct QORDAKLightAttributeRecord {
  int FreeState = -1;
  int ZoneType = 1;
  int PatternCount = 0;
  unsigned char Independency = 0;
  unsigned char StatisticalTolerancing = 0;
  int ThreadGeometrySpecification = 0;
  unsigned char Reciprocity = 0;
  int IndividualElementControl = 0;
  unsigned char AnyCrossSection = 0;
  int TargetInt = 0;
  int EnvelopCondition = 0;
  int CompositeInt = 0;
  int ControledRadius = 0;
  int MaterialCondition = 0;
  int DatumType = 0;
  double DimensionValue = 0.0;
  double Limit1 = 0.0;
  double Limit2 = 0.0;
  double UnitBasis1 = 0.0;
  double UnitBasis2 = 0.0;
  double TargetDouble1 = 0.0;
  double TargetDouble2 = 0.0;
  double CompositeValue = 0.0;
  double ProjectedLength = 0.0;
  double ShiftValue = 0.0;
  QORUnicodeString DimensionText;
  QORUnicodeString DimensionStdText;
  QORUnicodeString NoteText;
  QORUnicodeString Label;
  double ProjectedPointA[3] = {0.0, 0.0, 0.0};
  double ProjectedPointB[3] = {0.0, 0.0, 0.0};
  double ShiftVectorA[3] = {0.0, 0.0, 0.0};
  double ShiftVectorB[3] = {0.0, 0.0, 0.0};
  double ShiftVectorC[3] = {0.0, 0.0, 0.0};
};
