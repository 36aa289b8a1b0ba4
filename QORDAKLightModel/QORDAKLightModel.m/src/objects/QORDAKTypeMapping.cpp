/*
 * Translates between a 16-bit annotation code and a pair of IIDs, one for the type and one for its
 * family. Both directions of GetTypeMapping read the same constant table, code to pair through
 * FindCode and pair to code by a walk of the rows, so one row serves both. The pointers given for
 * a code lead to constants that the caller does not own and must not free. The directions answer a
 * miss differently: an unassigned code gives S_OK with the pointers left as they were, while the
 * pair search gives E_FAIL when code was 0 on entry.
 */
#include "QORDAKTypeMapping.h"

#include <array>

#include "annotations/QORDAKAnnotationIIDs.h"

namespace {

// The module's own copies of the IIDs of the table; the three that belong to the annotation
// interfaces library are used from there.
constexpr IID kText = QORMakeIID("{F4A2D394-3DDC-11D3-A929-006094B99C4B}");
constexpr IID kFlagNote = QORMakeIID("{75A60F98-4006-11D3-A92C-006094B99C4B}");
// Where a name ends in Type and a number, the number is the row's code: this one has code 3,
// kGeometryType46 has code 46.
constexpr IID kNonSemanticType3 = QORMakeIID("{7CECB0FC-A0ED-11D3-A94E-006094B99C4B}");
constexpr IID kNonSemanticType4 = QORMakeIID("{75A60F80-4006-11D3-A92C-006094B99C4B}");
constexpr IID kRoughness = QORMakeIID("{75A60F9A-4006-11D3-A92C-006094B99C4B}");
constexpr IID kNoa = QORMakeIID("{7011EB28-75CD-11D5-9EE4-00508B13182D}");
constexpr IID kNonSemanticType31 = QORMakeIID("{3DCCD85D-CCB2-11D3-9474-0004AC96129F}");
constexpr IID kNonSemanticDimension = QORMakeIID("{53CE38E6-93B9-11D4-907C-0004AC96DF1D}");
constexpr IID kNonSemanticType35 = QORMakeIID("{A78A75CB-3C88-11D4-94B1-0004AC96129F}");
constexpr IID kNonSemanticType36 = QORMakeIID("{EA0E21C4-7F38-456D-A94C-B0C32CD3CEAD}");
constexpr IID kEdgeOfUndefinedShape = QORMakeIID("{AD11A121-48F1-4209-850A-10858E0DBCAF}");
// The datum types have codes 5, 6, 32 and 33, so a type's family cannot be told from a range of
// codes.
constexpr IID kDatumSimple = QORMakeIID("{75A60F95-4006-11D3-A92C-006094B99C4B}");
constexpr IID kDatumTarget = QORMakeIID("{75A60F96-4006-11D3-A92C-006094B99C4B}");
constexpr IID kReferenceFrame = QORMakeIID("{335352E6-432A-11D3-A92D-006094B99C4B}");
constexpr IID kDatumType33 = QORMakeIID("{75A60F97-4006-11D3-A92C-006094B99C4B}");
constexpr IID kTruePosition = QORMakeIID("{75A60F8B-4006-11D3-A92C-006094B99C4B}");
constexpr IID kConcentricity = QORMakeIID("{75A60F8C-4006-11D3-A92C-006094B99C4B}");
constexpr IID kSymmetry = QORMakeIID("{75A60F8D-4006-11D3-A92C-006094B99C4B}");
constexpr IID kPositionOfAnyLine = QORMakeIID("{10BDBB71-7A36-11D3-A93F-006094B99C4B}");
constexpr IID kPositionOfASurface = QORMakeIID("{10BDBB70-7A36-11D3-A93F-006094B99C4B}");
constexpr IID kLinearDimension = QORMakeIID("{75A60F90-4006-11D3-A92C-006094B99C4B}");
constexpr IID kAngularDimension = QORMakeIID("{75A60F91-4006-11D3-A92C-006094B99C4B}");
constexpr IID kSecondLinearDim = QORMakeIID("{75A60F92-4006-11D3-A92C-006094B99C4B}");
constexpr IID kChamferDimension = QORMakeIID("{75A60F94-4006-11D3-A92C-006094B99C4B}");
constexpr IID kBasicDim = QORMakeIID("{75A60F99-4006-11D3-A92C-006094B99C4B}");
constexpr IID kOrientedAngularDimension = QORMakeIID("{E41043AE-3610-41EB-81DC-FFF3CE045BE4}");
constexpr IID kOrientedLinearDimension = QORMakeIID("{17F49A80-EC07-4A8A-875D-CCAC19A5CDA9}");
constexpr IID kTotalRunOut = QORMakeIID("{75A60F8E-4006-11D3-A92C-006094B99C4B}");
constexpr IID kCircularRunOut = QORMakeIID("{75A60F8F-4006-11D3-A92C-006094B99C4B}");
constexpr IID kParallelism = QORMakeIID("{75A60F88-4006-11D3-A92C-006094B99C4B}");
constexpr IID kPerpendicularity = QORMakeIID("{75A60F89-4006-11D3-A92C-006094B99C4B}");
constexpr IID kAngularity = QORMakeIID("{75A60F8A-4006-11D3-A92C-006094B99C4B}");
constexpr IID kStraightness = QORMakeIID("{75A60F81-4006-11D3-A92C-006094B99C4B}");
constexpr IID kFlatness = QORMakeIID("{75A60F82-4006-11D3-A92C-006094B99C4B}");
constexpr IID kCircularity = QORMakeIID("{75A60F83-4006-11D3-A92C-006094B99C4B}");
constexpr IID kCylindricity = QORMakeIID("{75A60F84-4006-11D3-A92C-006094B99C4B}");
constexpr IID kProfileOfAnyLine = QORMakeIID("{75A60F85-4006-11D3-A92C-006094B99C4B}");
constexpr IID kProfileOfASurface = QORMakeIID("{75A60F86-4006-11D3-A92C-006094B99C4B}");
constexpr IID kPatternTruePos = QORMakeIID("{75A60F87-4006-11D3-A92C-006094B99C4B}");
// Codes 40 to 46. The geometry family has one more row, code 54, whose IID comes from the
// annotation library.
constexpr IID kGeometryType40 = QORMakeIID("{034185C8-3EFF-4864-836F-7A1B018F2C38}");
constexpr IID kGeometryType41 = QORMakeIID("{A5B61494-74C1-49E5-872C-9E3DCC098437}");
constexpr IID kGeometryType42 = QORMakeIID("{186DB32A-6508-4A6B-9D53-6BDCDDC76B0D}");
constexpr IID kGeometryType43 = QORMakeIID("{57E46651-5E9B-4581-B640-CF912E713703}");
constexpr IID kGeometryType44 = QORMakeIID("{F1183E63-7BC0-4152-837B-C3C53DCECC8C}");
constexpr IID kGeometryType45 = QORMakeIID("{68C19FA5-E440-4676-B4E6-C74041F9EC41}");
constexpr IID kGeometryType46 = QORMakeIID("{8BC97D07-5C41-4FFF-BFCC-2A451B4E3031}");

// Family IIDs, each shared by several rows: the run-out family has two, the non-semantic family
// twelve. They are half of the key in the pair search.
constexpr IID kFamilyNonSemantic = QORMakeIID("{F4A2D395-3DDC-11D3-A929-006094B99C4B}");
constexpr IID kFamilyDatum = QORMakeIID("{75A60F7F-4006-11D3-A92C-006094B99C4B}");
constexpr IID kFamilyPosition = QORMakeIID("{75A60F7C-4006-11D3-A92C-006094B99C4B}");
constexpr IID kFamilyDimension = QORMakeIID("{75A60F7E-4006-11D3-A92C-006094B99C4B}");
constexpr IID kFamilyRunOut = QORMakeIID("{75A60F7D-4006-11D3-A92C-006094B99C4B}");
constexpr IID kFamilyOrientation = QORMakeIID("{75A60F7B-4006-11D3-A92C-006094B99C4B}");
constexpr IID kFamilyForm = QORMakeIID("{75A60F7A-4006-11D3-A92C-006094B99C4B}");
constexpr IID kFamilyGeometry = QORMakeIID("{8C4CF0D0-CEE1-11D6-BEC6-000347C379C9}");

// One assignment of a code. It holds addresses and not copies, so GetTypeMapping can hand them
// straight to the caller.
struct Row {
  // Must stay unique in the table, as FindCode stops at the first row that has it.
  std::uint16_t code;
  const IID* type;
  const IID* family;
};

// Family by family, in the order the pair-to-code search compares them; the restricted area is
// its own family and comes last.
constexpr std::array<Row, 49> kTable{{
    {1, &kText, &kFamilyNonSemantic},
    {2, &kFlagNote, &kFamilyNonSemantic},
    {3, &kNonSemanticType3, &kFamilyNonSemantic},
    {4, &kNonSemanticType4, &kFamilyNonSemantic},
    {29, &kRoughness, &kFamilyNonSemantic},
    {30, &kNoa, &kFamilyNonSemantic},
    {31, &kNonSemanticType31, &kFamilyNonSemantic},
    {34, &kNonSemanticDimension, &kFamilyNonSemantic},
    {35, &kNonSemanticType35, &kFamilyNonSemantic},
    {36, &kNonSemanticType36, &kFamilyNonSemantic},
    {55, &kEdgeOfUndefinedShape, &kFamilyNonSemantic},
    {56, &IID_QORIDAKTransitionSpecification, &kFamilyNonSemantic},
    {5, &kDatumSimple, &kFamilyDatum},
    {6, &kDatumTarget, &kFamilyDatum},
    {32, &kReferenceFrame, &kFamilyDatum},
    {33, &kDatumType33, &kFamilyDatum},
    {7, &kTruePosition, &kFamilyPosition},
    {8, &kConcentricity, &kFamilyPosition},
    {9, &kSymmetry, &kFamilyPosition},
    {10, &kPositionOfAnyLine, &kFamilyPosition},
    {11, &kPositionOfASurface, &kFamilyPosition},
    {12, &kLinearDimension, &kFamilyDimension},
    {13, &kAngularDimension, &kFamilyDimension},
    {14, &kSecondLinearDim, &kFamilyDimension},
    {15, &kChamferDimension, &kFamilyDimension},
    {16, &kBasicDim, &kFamilyDimension},
    {37, &kOrientedAngularDimension, &kFamilyDimension},
    {38, &kOrientedLinearDimension, &kFamilyDimension},
    {17, &kTotalRunOut, &kFamilyRunOut},
    {18, &kCircularRunOut, &kFamilyRunOut},
    {19, &kParallelism, &kFamilyOrientation},
    {20, &kPerpendicularity, &kFamilyOrientation},
    {21, &kAngularity, &kFamilyOrientation},
    {22, &kStraightness, &kFamilyForm},
    {23, &kFlatness, &kFamilyForm},
    {24, &kCircularity, &kFamilyForm},
    {25, &kCylindricity, &kFamilyForm},
    {26, &kProfileOfAnyLine, &kFamilyForm},
    {27, &kProfileOfASurface, &kFamilyForm},
    {28, &kPatternTruePos, &kFamilyForm},
    {40, &kGeometryType40, &kFamilyGeometry},
    {41, &kGeometryType41, &kFamilyGeometry},
    {42, &kGeometryType42, &kFamilyGeometry},
    {43, &kGeometryType43, &kFamilyGeometry},
    {44, &kGeometryType44, &kFamilyGeometry},
    {45, &kGeometryType45, &kFamilyGeometry},
    {46, &kGeometryType46, &kFamilyGeometry},
    {54, &IID_QORIKOVExtendedCylinder, &kFamilyGeometry},
    {51, &IID_QORIDAKRestrictedArea, &IID_QORIDAKRestrictedArea},
}};

// A code's row, or null for a code that the table does not assign.
const Row* FindCode(std::uint16_t code) {
  // Rows stand by family and not by code (29 follows 4), so they are searched one by one.
  for (const Row& row : kTable)
    if (row.code == code) return &row;
  // Codes 39, 47 to 50, 52 and 53 end here although they lie between 1 and 56.
  return nullptr;
}

}  // namespace

QORDAKTypeMapping::~QORDAKTypeMapping() = default;

HRESULT QORDAKTypeMapping::GetTypeMapping(std::uint16_t code, const IID** type, const IID** family) noexcept {
  // Both places are required, even from a caller that wants just one of the two.
  if (!type || !family) return E_FAIL;
  // 56 is the highest code in the table. A row with a higher code would be found by the pair
  // search but not from its code, unless this bound is raised too.
  if (code == 0 || code > 56) return S_OK;
  // S_OK does not tell a hit from a miss: the two pointers are written for a found row and
  // otherwise keep what the caller put there, so a caller that needs to know sets them to null
  // first.
  if (const Row* row = FindCode(code)) {
    *type = row->type;
    *family = row->family;
  }
  return S_OK;
}

HRESULT QORDAKTypeMapping::GetTypeMapping(const IID* type, const IID* family, std::uint16_t& code) noexcept {
  if (!type || !family) return E_FAIL;
  // The rows are grouped by family in the search order, so the first row of the right family and
  // type is the one; a type is never looked for outside the family given.
  for (const Row& row : kTable) {
    // IIDs are compared by value, so a caller's own copy matches. Both must fit: kFlatness with
    // kFamilyForm gives 23, kFlatness with kFamilyOrientation finds no row.
    if (*row.family == *family && *row.type == *type) {
      code = row.code;
      break;
    }
  }
  // Only a match writes code, so a caller that passes it in as 0 gets E_FAIL for a pair without a
  // row. This relies on no row having code 0.
  return code != 0 ? S_OK : E_FAIL;
}

void QORDAKTypeMapping::DumpType(std::uint16_t /*code*/) noexcept {}
