#pragma once
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "framework/QORUnicodeString.h"
#include "lightparser/QORLightXmlParserElement.h"
#include "visualization/QORRep.h"

// A light model as read from a stored document, checked and not yet built: every value already
// converted, every link already resolved to the 1-based position of its target in the set's list
// of that kind (0: no link). The readers of the two stored formats fill it; QORLightSetBuilder makes
// the kernel objects from it. Representations are owned here until they are handed to their object.
struct QORLightModelDescription {
  // The sections of a light model, in the order their objects are created.
  enum Section { Annotations, Views, TTRS, RefFrames, Geometries, Captures, Fakes, SectionCount };

  // What every object element carries.
  struct Identity {
    QORUnicodeString name;
    QORUnicodeString uuid;
    bool hasType = false;
    unsigned short type = 0;
    bool hasSubType = false;
    unsigned short subType = 0;
    bool hasStatus = false;
    unsigned short status = 0;
    // The position written in the document (its own `Id`).
    int position = 0;
    QORRep_ptr rep;
    // The stored "Hyperlinks" element, handed to the object's hyperlink extension.
    const QORLightXmlParserElement* hyperlinks = nullptr;
  };

  struct Annotation : Identity {
    double value = 0.0;
    int defAnnot = 0;
    int refFrame = 0;
    QORUnicodeString attributes;
    // -1: not known (the writer's annotation did not answer), else 0 or 1.
    int consumable = -1;
    std::vector<int> ttrs;
    std::vector<int> group;
    std::vector<int> associated;
    std::vector<int> complementary;
    // The annotations that the pointing part of the attribute string names (those that resolve).
    std::vector<int> pointing;
    bool movable = false;
    int movableDirection = 0;  // a TTRS, 0 for none
    bool blanking = false;
    std::array<float, 3> background{0.0f, 0.0f, 0.0f};
    bool hasFreeState = false;
    int freeState = -1;
    // Auxiliary feature indicator items: orientation plane, its angle as a constructed geometry, its
    // angle as a basic dimension, intersection plane, collection plane (annotations but the second).
    std::array<int, 5> auxiliary{0, 0, 0, 0, 0};
    QORRep_ptr surfaceNormal;
  };

  struct View : Identity {
    bool hasPlane = false;
    std::array<double, 3> origin{};
    std::array<double, 3> normal{};
    std::array<double, 3> second{};
    std::vector<int> annotations;
    bool hasVersion = false;
    int version = 0;
    // Whether the annotations, the points and the compounding views are written (possibly with no
    // item): a list that is written is a list, even an empty one.
    bool hasAnnotations = false;
    bool hasPoints = false;
    bool hasCompounding = false;
    bool hasClipping = false;
    int inverted = 0;
    std::array<double, 3> sketchOrigin{};
    std::array<double, 3> sketchNormal{};
    std::vector<std::array<double, 3>> points;
    std::vector<int> compounding;
    bool hasReframe = false;
    std::array<double, 4> reframe{};
    QORRep_ptr hatch;
  };

  struct Capture : Identity {
    int activeView = 0;
    int clipping = 0;
    int activeViewState = 0;
    bool hasAttributes = false;
    QORUnicodeString attributes;
    bool hasContextType = false;
    unsigned int contextType = 0;
    std::vector<int> annotations;
    std::vector<int> views;
    std::vector<int> geometries;
    std::vector<int> captures;
    // Whether each of the four lists is written (possibly with no item).
    bool hasAnnotations = false;
    bool hasViews = false;
    bool hasGeometries = false;
    bool hasCaptures = false;
    bool hasCamera = false;
    std::array<double, 3> origin{};
    std::array<double, 3> direction{};
    std::array<double, 3> zenith{};
    bool hasTarget = false;
    std::array<double, 3> target{};
    bool hasAngle = false;
    double angle = 0.0;
    bool hasZoom = false;
    double zoom = 0.0;
    bool hasCameraType = false;
    int cameraType = 0;
    QORUnicodeString nature;
    bool hasViewMode = false;
    int viewMode = 0;
    std::vector<std::vector<int>> hiddenBodies;
    std::vector<std::vector<int>> visibleBodies;
    bool hasVersion = false;
    int version = 0;
  };

  struct TTRSItem : Identity {
    std::vector<std::vector<int>> paths;
    std::vector<int> referencedGeometries;
  };

  struct RefFrame : Identity {
    QORUnicodeString attributes;
    std::vector<int> datums;
    std::vector<int> ttrs;
    int axisSystem = 0;
    std::vector<int> basicDims;
  };

  struct Geometry : Identity {
    std::vector<int> ttrs;
    std::vector<int> treps;
  };

  struct Fake : Identity {};

  struct DefaultSpec {
    QORUnicodeString type;
    QORUnicodeString subType;
    QORUnicodeString code;
    QORUnicodeString value;
    QORRep_ptr rep;
  };

  struct SetValues {
    QORUnicodeString name;
    QORUnicodeString uuid;
    bool hasStandard = false;
    QORUnicodeString standard;
    bool hasType = false;
    unsigned short type = 0;
    bool hasStatus = false;
    unsigned short status = 0;
    bool hasContextType = false;
    unsigned int contextType = 0;
    bool hasSpecificationType = false;
    int specificationType = 0;
    // Title, year, code.
    std::vector<std::array<QORUnicodeString, 3>> standards;
    std::vector<DefaultSpec> defaultSpecs;
    const QORLightXmlParserElement* hyperlinks = nullptr;
  };

  // The set: the values of the first "AnnotationSet" of the document (a set made of several sets
  // takes the identity of the first).
  bool hasSet = false;
  SetValues set;

  std::vector<Annotation> annotations;
  std::vector<View> views;
  std::vector<TTRSItem> ttrs;
  std::vector<RefFrame> refFrames;
  std::vector<Geometry> geometries;
  std::vector<Capture> captures;
  std::vector<Fake> fakes;
  // Whether each section is written (possibly with no object).
  std::array<bool, SectionCount> hasSection{};
  // Copies of what the objects take of the document tree once it is gone (the stored hyperlinks):
  // the `hyperlinks` elements point here when it is set.
  std::unique_ptr<QORLightXmlParserElement> kept;
};
