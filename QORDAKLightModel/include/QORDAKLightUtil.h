#pragma once
#include <initializer_list>

#include "QORDAKLightModelExport.h"
#include "annotations/HyperlinkCompExtLinks.h"
#include "annotations/QOROmxList.h"
#include "framework/QORLists.h"
#include "framework/QORResult.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"
#include "xml/QORLightXmlElement.h"
#include "xml/QORLightXmlOutputStreamBuffer.h"

class QORBaseUnknown;

// The node writer of the light-model XML: the generic operations through which every element is
// made and the tree is turned into text, and the value forms every element writer shares. It
// keeps no state; callers make one on the stack for each job.
//
// No exception leaves it. Memory that runs out makes a writer answer as when a value it checks
// cannot be set (reported, E_UNEXPECTED; 0 for the writers that always answer 0), the generic
// operations their failure, and the value forms the empty text; it is noted, so that the
// generation driving them fails (see QORMemoryFailureWatch).
class QOR_DAK_API QORDAKLightUtil {
 public:
  QORDAKLightUtil() = default;
  virtual ~QORDAKLightUtil();

  // Names a new element "Kovad_Annotation", sets Version and StreamVersion in that order and
  // assigns it to `root`. 0.
  HRESULT GenerateRootNode(QORUnicodeString version, QORUnicodeString streamVersion, QORLightXmlElementItf& root);
  // Names `child` and adds it to `parent`: 0, or E_FAIL when either fails (a child that cannot be
  // named is not added).
  HRESULT CreateXMLNode(QORLightXmlElementItf& parent, QORUnicodeString name, QORLightXmlElementItf& child);
  // CreateXMLNode, then the one attribute on the child: 0, or E_FAIL when any step fails.
  HRESULT CreateXMLNodeWithAttribute(QORLightXmlElementItf& parent, QORUnicodeString name, QORUnicodeString attribute,
                                     QORUnicodeString value, QORLightXmlElementItf& child);
  // 0, or E_FAIL when the attribute cannot be set.
  HRESULT AddXmlNodeAttribute(QORLightXmlElementItf& element, QORUnicodeString attribute, QORUnicodeString value);

  // The document text of the tree: 0, or E_UNEXPECTED (the text left as it was) when the pointer
  // is null or the tree gives no text.
  HRESULT GenerateStream(QORLightXmlElementItf& root, QORUnicodeString* text);
  // The same document as its UTF-8 bytes, written into `bytes` (emptied first): 0, or E_UNEXPECTED
  // (reported) when the tree gives no bytes or more than an int can count. With `endTree` the tree
  // is ended as it is written, which gives its memory back on the way (every handle on it is null
  // afterwards): for a caller that is done with it.
  HRESULT GenerateUTF8Stream(QORLightXmlElementItf& root, QORLightXmlOutputStreamBuffer& bytes, bool endTree = false);
  // Writes the document bytes of the tree to a file. E_FAIL for an empty path; otherwise 0, also
  // when the file cannot be written (as callers expect of a diagnostic dump).
  HRESULT GenerateFile(QORUnicodeString path, QORLightXmlElementItf& root);

  // Writes the Hyperlinks node of an object under `parent`. 0, or E_UNEXPECTED when an element
  // cannot be made.
  HRESULT CreateNodeHyperlinksNode(QORLightXmlElement& parent, QOROmxList<HyperlinkCompExtLinks>& hyperlinks,
                                   QORUnicodeString& hiddenText);
  // Writes one DAKFake display switch from [display name, id, thumbnail type] and the thumbnail
  // text. Always 0; what cannot be made is left out.
  HRESULT CreateDAKFakeNewNode(QORListValQORUnicodeString values, QORUnicodeString thumbnail,
                               QORLightXmlElementItf& parent);

  // --- Annotation, set and standard norms nodes -------------------------------------------------
  // Writes the DAK element of one annotation under `parent` (RootDAKs). `values` holds the eleven
  // texts of the annotation (type, value, node name, position, default-annotation code,
  // reference-frame position, status, identifier, attribute string, associated positions,
  // sub-type); the first nine are needed, the last two are read only when present. 0, also when
  // the DAK element cannot be made (nothing written then); E_UNEXPECTED for a list of fewer than
  // nine texts (nothing written) and when a checked attribute or text cannot be set (later
  // children not written).
  HRESULT CreateDAKAnnotNewNode(QORListValQORUnicodeString values, QORUnicodeString ttrs, QORUnicodeString group,
                                QORUnicodeString rep3D, QORUnicodeString& movableDirection,
                                QORUnicodeString alternativeText, QORUnicodeString sketch, QORUnicodeString& validation,
                                QORLightXmlElementItf& parent, unsigned char blanking, const int& blankMode,
                                float* backgroundColour, const unsigned char& parallel, const unsigned char& zoomable,
                                int freeState, QORUnicodeString shiftTolZoneThumbnail,
                                QOROmxList<HyperlinkCompExtLinks>& hyperlinks, QORUnicodeString& hiddenText,
                                const int& consumable, QORUnicodeString& complementary,
                                const QORListValQORUnicodeString& auxiliary, QORUnicodeString& surfaceNormal);
  // Writes the AnnotationSet element of one set under `parent` from the eight texts of the set
  // (alias, standard, kind, status flag, identifier, context type, specification type, parent
  // standard), with its reference standards and, when it has standards, its hyperlinks; the
  // element is handed back in `setElement`. 0; E_UNEXPECTED for a list of fewer than eight texts
  // (nothing written) and when Standards cannot be made (`setElement` then not set).
  HRESULT CreateDAKSetNewNode(QORListValQORUnicodeString values, QOROmxList<HyperlinkCompExtLinks>& hyperlinks,
                              QORUnicodeString& hiddenText, QORLightXmlElementItf& parent,
                              const QORListValQORBaseUnknown_var& standards, QORLightXmlElement& setElement);
  // Writes StandardNorms under the set element: the linear and angular size operators (ISO 14405),
  // the form association and the tolerance-feature filterings (ISO 1101) whose flags are set (all
  // features alone, else form, orientation and location). 0, or E_UNEXPECTED when a node fails
  // (later nodes not written).
  HRESULT CreateDAKStandardNormsNode(
      QORLightXmlElement setElement, QORUnicodeString& linearBuf, QORUnicodeString& linearAlternativeText,
      QORUnicodeString& angularBuf, QORUnicodeString& angularAlternativeText,
      const QORListValQORBaseUnknown_var& linearSymbols, const QORListValQORBaseUnknown_var& angularSymbols,
      QORUnicodeString& formAssociation, const unsigned char& allFeatures, QORUnicodeString& allFeaturesText,
      const unsigned char& form, QORUnicodeString& formText, const unsigned char& orientation,
      QORUnicodeString& orientationText, const unsigned char& location, QORUnicodeString& locationText);

  // --- Reference frame nodes ---------------------------------------------------------------------
  // Writes the RefFrame element of one reference frame under `parent` (RootRefs) from the five
  // texts of the frame (node name, position, attribute string, identifier, status), its datum and
  // TTRS positions (always written), its axis-system position and basic-dimension positions (each
  // only when not empty) and its hyperlinks. 0, also when the element cannot be made (nothing
  // written then); E_UNEXPECTED (reported) for a list of fewer than five texts (nothing written).
  HRESULT CreateDAKRefFrameNewNode(QORListValQORUnicodeString values, QORUnicodeString datums, QORUnicodeString ttrs,
                                   QORUnicodeString& axisSystem, QORUnicodeString& basicDimensions,
                                   QOROmxList<HyperlinkCompExtLinks>& hyperlinks, QORUnicodeString& hiddenText,
                                   QORLightXmlElementItf& parent);

  // --- TTRS and constructed-geometry nodes -------------------------------------------------------
  // Writes the TTRS element of one TTRS under `parent` (RootTTRSs) from its three texts (alias,
  // position, identifier), one GeoP per geometry path, one GeomLink per assembly link (entry i of
  // the component, local and external lists; a link with an empty entry is reported and left
  // out, and one whose component path ends with a blank gets no ExtGeomPath) and, when not empty,
  // the referenced constructed geometries. 0, also when the element cannot be made (nothing
  // written then); E_UNEXPECTED (reported) for a list of fewer than three texts (nothing written),
  // for link lists of unequal sizes (no link written) and when ReferencedCGs cannot be made.
  HRESULT CreateTTRSNewNode(QORListValQORUnicodeString values, QORListValQORUnicodeString geometryPaths,
                            QORListValQORUnicodeString componentPaths, QORListValQORUnicodeString localPaths,
                            QORListValQORUnicodeString externalPaths, QORUnicodeString& referencedGeometries,
                            QORLightXmlElementItf& parent);
  // Writes the DAKCG element of one constructed geometry under `parent` (RootCGs) from its eight
  // texts (type, node name, position, status, attribute string, identifier, TTRS positions, TRep
  // positions), its representation text (Rep of type 3, its Buf written even when empty) and its
  // hyperlinks. 0, also when the element cannot be made (nothing written then); E_UNEXPECTED
  // (reported) for a list of fewer than eight texts (nothing written).
  HRESULT CreateDAKCGNewNode(QORListValQORUnicodeString values, QORUnicodeString rep,
                             QOROmxList<HyperlinkCompExtLinks>& hyperlinks, QORUnicodeString& hiddenText,
                             QORLightXmlElementItf& parent);
  // --- View and capture nodes ---------------------------------------------------------------------
  // Writes the DAKView element of one view under `parent` (RootViews) from the four texts of the
  // view (type, alias, position, identifier; a text missing from a shorter list is written empty),
  // its version (no attribute for "0"), annotation positions, plane (origin, normal, second
  // direction; " " each when the list is empty), its two representations, thumbnail, multi-clipping
  // texts (flag, origin, normal, points, compounding views; written from three texts on), reframe
  // texts (corner x, corner y, width, length; written from four on) and hyperlinks. Always 0;
  // nothing is written when the element cannot be made.
  HRESULT CreateDAKViewNewNode(QORListValQORUnicodeString values, QORUnicodeString version,
                               QORUnicodeString annotations, QORListValQORUnicodeString plane,
                               QORUnicodeString firstRep, QORUnicodeString& secondRep, QORUnicodeString thumbnail,
                               QORListValQORUnicodeString& multiClipping, QORListValQORUnicodeString& reframe,
                               QOROmxList<HyperlinkCompExtLinks>& hyperlinks, QORUnicodeString& hiddenText,
                               QORLightXmlElementItf& parent);
  // Writes the DAKCap element of one capture under `parent` (RootCaps) from the ten texts of the
  // capture (position, active view, clipping flag, node name, identifier, attribute string,
  // constructed-geometry positions, sub-capture positions, active-view state, context type; a text
  // missing from a shorter list is written empty), its version ("1" for "0"), annotation and view
  // positions, the three representation texts (3D, redrawn, section), the camera (none, or the
  // eight texts origin, direction, zenith, target, angle, zoom, type, nature), the body-instance
  // paths, the visible component paths (one OccId per piece between single spaces), view mode,
  // thumbnail and hyperlinks. 0, also when the element cannot be made (nothing written then);
  // E_UNEXPECTED (reported) when ContextType, Version or FeatureVersion cannot be set or the
  // camera list holds neither 0 nor 8 texts (what was written stays).
  HRESULT CreateDAKCaptureNewNode(QORListValQORUnicodeString values, QORUnicodeString version,
                                  QORUnicodeString annotationPositions, QORUnicodeString viewPositions,
                                  QORUnicodeString firstRep, QORUnicodeString secondRep, QORUnicodeString thirdRep,
                                  QORListValQORUnicodeString camera, QORListValQORUnicodeString& hiddenBodies,
                                  QORListValQORUnicodeString& visibleBodies,
                                  QORListValQORUnicodeString& visibleComponents, QORUnicodeString viewMode,
                                  QORUnicodeString thumbnail, QOROmxList<HyperlinkCompExtLinks>& hyperlinks,
                                  QORUnicodeString& hiddenText, QORLightXmlElementItf& parent);

  // --- Old light-model XML ("TolerancingData") ---------------------------------------------------
  // Every datum of an element of that document is a value node: a child named by a short key with
  // the one attribute V holding the datum's text. Each writer makes the node and adds it to the
  // parent. Always 0.
  HRESULT CreateNode(QORUnicodeString value, QORUnicodeString key, QORLightXmlElementItf& parent);
  HRESULT CreateIndexNode(QORUnicodeString value, QORLightXmlElementItf& parent);   // In
  HRESULT CreateNameNode(QORUnicodeString value, QORLightXmlElementItf& parent);    // Na
  HRESULT CreateStatusNode(QORUnicodeString value, QORLightXmlElementItf& parent);  // St
  HRESULT CreateTypeNode(QORUnicodeString value, QORLightXmlElementItf& parent);    // Ty
  HRESULT CreateUUINode(QORUnicodeString value, QORLightXmlElementItf& parent);     // Ui
  // The object elements, each built whole and added to the parent last. The values are read by
  // position (set: 5, annotation: 9, view: 4, capture: 6, TTRS: 3, reference frame: 4, constructed
  // geometry: 8); the value nodes of values a shorter list lacks are left out. Always 0.
  HRESULT CreateDAKSetNode(QORListValQORUnicodeString values, QORLightXmlElementItf& parent);
  HRESULT CreateDAKAnnotNode(QORListValQORUnicodeString values, QORUnicodeString ttrs, QORUnicodeString group,
                             QORLightXmlElementItf& parent);
  HRESULT CreateDAKViewNode(QORListValQORUnicodeString values, QORUnicodeString annotations,
                            QORListValQORUnicodeString planes, QORLightXmlElementItf& parent);
  HRESULT CreateDAKCaptureNode(QORListValQORUnicodeString values, QORUnicodeString annotations, QORUnicodeString views,
                               QORListValQORUnicodeString camera, QORListValQORUnicodeString geometries,
                               QORLightXmlElementItf& parent);
  HRESULT CreateTTRSNode(QORListValQORUnicodeString values, QORListValQORUnicodeString paths,
                         QORLightXmlElementItf& parent);
  HRESULT CreateDAKRefFrameNode(QORListValQORUnicodeString values, QORUnicodeString datums, QORUnicodeString ttrs,
                                QORLightXmlElementItf& parent);
  HRESULT CreateDAKCGNode(QORListValQORUnicodeString values, QORLightXmlElementItf& parent);
  // Value forms of that document: a position list as one space then "k;" per position above 0;
  // a geometry path as ";k" per id; coordinates in the double form joined by `separator`.
  static QORUnicodeString SemicolonListText(const QORRawCollint& positions);
  static QORUnicodeString GeometryPathText(const QORRawCollint& ids);
  static QORUnicodeString CoordinatesText(std::initializer_list<double> coordinates, char16_t separator);

  // True when "QOR_KOV_ASSY_COMP_LINKS_TRACES" is set (read anew at each call).
  static bool CheckLightUtilTraces();

  // --- Value forms shared by every element writer --------------------------------------------
  // Each gives the empty text when memory runs out (noted, so that the generation fails).
  // int, short, type code, position: "%d".
  static QORUnicodeString IntText(int value);
  // unsigned (context type, ids in paths): "%u".
  static QORUnicodeString UnsignedText(unsigned int value);
  // double: the shortest text that reads back to the value; within 1e-5 of 0 (bounds included), "0".
  static QORUnicodeString DoubleText(double value);
  // vector: the three coordinates in the double form, separated by single spaces.
  static QORUnicodeString VectorText(double x, double y, double z);
  // flag: "1" or "0".
  static QORUnicodeString FlagText(bool flag);
  // float colour component: the shortest text of the float, without the rounding to 0.
  static QORUnicodeString ColourText(float value);
  // The text written where an element writer says a text is missing: one space.
  static QORUnicodeString MissingText();
  // The 1-based position of `object` in a gathered collection (items are QORBaseUnknown
  // pointers; the same object through another interface counts), 0 when it is not there.
  static int PositionOf(const QORRawCollPV& collection, QORBaseUnknown* object);
  // A list of references: each position "%d" followed by one space, in order; positions 0 (an
  // object not found) are left out unless `keepMissing`. The empty text when none is written.
  static QORUnicodeString PositionListText(const QORRawCollint& positions, bool keepMissing = false);
  // PositionListText of the items of a typed list (QORIDAKList, QORITTRSList, ...) located in a
  // gathered collection, in list order; items not gathered add nothing.
  template <class List>
  static QORUnicodeString FoundPositionsText(List* list, const QORRawCollPV& collection) try {
    QORRawCollint positions;
    for (int i = 0; list && i < list->Count(); ++i) {
      QORVar<typename List::element_type> item;
      if (FAILED(list->Item(i, item.Out())) || !item) continue;
      positions.Append(PositionOf(collection, QORBaseUnknown_var::CastTo(item.get()).get()));
    }
    return PositionListText(positions);
  } catch (...) {
    QORNoteMemoryFailure();
    return QORUnicodeString();
  }

 private:
  // One ISO 14405 size-operator DefaultSpec ("Linear" or "Angular"): Value with Buf and
  // AlternativeTextBuf (both always written) and, with symbols, Spec with one Symbol per symbol.
  HRESULT CreateSizeOperatorTypeNode(QORLightXmlElement parent, QORUnicodeString subType, QORUnicodeString buf,
                                     QORUnicodeString alternativeText, const QORListValQORBaseUnknown_var& symbols);
  // One ISO 1101 tolerance-feature-filtering DefaultSpec with its Value text.
  HRESULT CreateTolFeatFilteringTypeNode(QORLightXmlElement parent, QORUnicodeString code, QORUnicodeString subType,
                                         QORUnicodeString value);
  // The font name and the symbol name of an engineering symbol (QORDAKEngineeringSymbol). 0, or
  // E_UNEXPECTED (reported) for a null symbol, an object that is no engineering symbol, or a symbol
  // whose information cannot be read (the texts then left as they were).
  HRESULT GetFontNameAndSymbolName(const QORBaseUnknown_var& symbol, QORUnicodeString& font,
                                   QORUnicodeString& symbolName);

  // Tests reach the private writers through this one friend.
  friend struct QORDAKLightUtilTestAccess;
};
