// The legacy light-model document: records of positional values, stored as hexadecimal text in the
// annotation container of an old lightweight document, read into a light set whose objects answer
// what the document says, linked by the link passes; damaged documents give an empty set.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <functional>
#include <string>
#include <vector>
#include <xercesc/dom/DOM.hpp>

#include "QORDAKLightServicesTestAccess.h"
#include "QORDAKParser.h"
#include "QORTestLightObjects.h"
#include "QORTestLoading.h"
#include "QORTestLogCapture.h"
#include "annotations/QORIDAKCapture.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKReferenceFrame.h"
#include "annotations/QORIDAKView.h"
#include "lightkernel/QORDAKLightContainer.h"
#include "lightkernel/QORIDAKLightCapture.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightModelFactory.h"
#include "lightkernel/QORIDAKLightRefFrame.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightTTRS.h"
#include "lightkernel/QORIDAKLightView.h"

namespace {

using Access = QORDAKLightServicesTestAccess;

// Default for both places that carry a version, the root's Ver attribute and the container. A root
// that disagrees with its container is refused, so a test that changes one must change the other,
// as the dispatch test does with 51499.
constexpr std::uint32_t kVersion = 51200;

// Value records as the format writes them.
std::string I(int value) { return "<A T=\"I\" V=\"" + std::to_string(value) + "\"/>"; }
// Takes the number as text, so that a test can store one that does not parse, such as "x".
std::string D(const char* value) { return std::string("<A T=\"D\" V=\"") + value + "\"/>"; }
// Nothing is escaped: a value with a quote, an ampersand or an opening angle bracket would break
// the document.
std::string S(const char* value) { return std::string("<A T=\"S\" V=\"") + value + "\"/>"; }
// Node around the values of one record. The set record and the link elements hold their values
// directly, without such a node.
std::string R(const std::string& values) { return "<R>" + values + "</R>"; }
std::string E(const char* tag, const std::string& content) {
  return std::string("<") + tag + ">" + content + "</" + tag + ">";
}

std::string Document(const std::string& body, std::uint32_t version = kVersion) {
  return "<Legacy Ver=\"" + std::to_string(version) + "\">" + body + "</Legacy>";
}

// Octets as the stored text: two uppercase digits each, high nibble first.
std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  // Going through the octets as unsigned char keeps the shift from giving a negative index for
  // 0x80 and above. The octet 0x3C becomes the two characters 3 and C.
  for (unsigned char c : bytes) {
    text += digits[c >> 4];
    text += digits[c & 0x0F];
  }
  return text;
}

// The records of a document with one object of each kind but two annotations and two views, and
// every kind of link.
const std::string kSetRecord = E("AnnotationSet", S("Set1") + S("ISO") + I(3) + I(70000) + S("set-uuid"));
// Nine values a record: type, value, name, index, the number GetDefAnnot answers, the reference
// frame link, status, uuid and attributes. The second record's type is 65548, which 16 bits cut to
// 12, and its value is stored as an integer that must read as 2.0.
const std::string kAnnotations =
    E("Annotation", R(I(7) + D("0.25") + S("Flatness.1") + I(1) + I(0) + I(0) + I(2) + S("u1") + S("attr1")) +
                        R(I(0x10000 + 12) + I(2) + S("Datum.A") + I(2) + I(1) + I(4) + I(0) + S("u2") + S("attr2")));
// Four values a view: type, name, index and uuid.
const std::string kViews = E("View", R(I(1) + S("Front") + I(1) + S("v1")) + R(I(2) + S("Section") + I(2) + S("v2")));
// Two values a record, name and index. Several rows below count on this when they trace how values
// are cut into records.
const std::string kTTRS = E("TTRSRoot", R(S("TTRS.1") + I(1)));
const std::string kFrames = E("ReferenceFrame", R(S("RF.1") + I(1) + S("A|B") + S("rf1")));
// Index, number of the active view, clipping plane, name and uuid. The 2 makes "Section" the
// active view.
const std::string kCaptures = E("CaptureRoot", R(I(1) + I(2) + I(1) + S("Capture.1") + S("c1")));
// Elements of one name belong to the objects of a kind by position: the first "TId" to the first
// annotation, the second "DAKId" and the second "Mt" to the second view. Numbers that name
// annotations or views count from 1.
const std::string kLinks =
    E("Links", E("TId", I(1)) + E("TId", I(1) + I(2)) + E("Gr", I(1) + I(2)) + E("Gr", "") + E("DAKId", I(1)) +
                   E("DAKId", I(2)) + E("Mt", S("0;0;1;1;0;0") + S("1;2;3")) + E("Mt", S("0;1;0")) +
                   E("GId", S("12;0;7;0") + S("5")) + E("DaId", I(2)) + E("RefTI", I(1)) +
                   E("IdDAK", I(1) + I(0) + I(-1) + I(2)) + E("IdView", I(2)) +
                   E("Cam", S("1;2;3") + S("0;0;-1") + S("0;1;0") + S("4;5;6") + I(1)));
// Must stay below its parts: constants at this level are set up in the order of their definition,
// and placed above them this one would read strings not yet constructed.
const std::string kFull = kSetRecord + kAnnotations + kViews + kTTRS + kFrames + kCaptures + kLinks;

// The pointers are borrowed and hold no reference, so the set must outlive them. A null list gives
// an empty vector, so the callers need not tell the two apart.
std::vector<QORBaseUnknown*> Items(const QORLightRawList* list) {
  std::vector<QORBaseUnknown*> items;
  if (list)
    for (const auto& item : *list) items.push_back(item.get());
  return items;
}

// The list pointer starts null, so a getter that leaves it alone yields no annotations and not a
// stray pointer. The four helpers below work the same way.
std::vector<QORBaseUnknown*> Annotations(QORIDAKLightSet* set) {
  const QORLightRawList* list = nullptr;
  set->GetDAKList(&list);
  return Items(list);
}
std::vector<QORBaseUnknown*> Views(QORIDAKLightSet* set) {
  const QORLightRawList* list = nullptr;
  set->GetViewList(&list);
  return Items(list);
}
std::vector<QORBaseUnknown*> TTRS(QORIDAKLightSet* set) {
  const QORLightRawList* list = nullptr;
  set->GetTTRSList(&list);
  return Items(list);
}
std::vector<QORBaseUnknown*> Frames(QORIDAKLightSet* set) {
  const QORLightRawList* list = nullptr;
  set->GetRefFrameList(&list);
  return Items(list);
}
std::vector<QORBaseUnknown*> Captures(QORIDAKLightSet* set) {
  const QORLightRawList* list = nullptr;
  set->GetCaptureList(&list);
  return Items(list);
}

// Asks for the annotation interface first and then for that of a reference frame, since both
// answer TTRS links. Another kind of object, or a getter that gives no collection, yields an empty
// vector.
std::vector<int> TTRSLinks(QORBaseUnknown* object) {
  QORRawCollint* raw = nullptr;
  if (auto annotation = QORQuery<QORIDAKLightModel>(object))
    annotation->GetTTRSLinkIds(&raw);
  else if (auto frame = QORQuery<QORIDAKLightRefFrame>(object))
    frame->GetTTRSLinkIds(&raw);
  // The getter hands over a collection that the caller has to free; this owner does so once the
  // numbers are copied.
  std::unique_ptr<QORRawCollint> ids(raw);
  return ids ? std::vector<int>(ids->begin(), ids->end()) : std::vector<int>{};
}

// The outer vector has one entry for each path in the order of the document, the inner one the
// steps of that path.
std::vector<std::vector<int>> Paths(QORBaseUnknown* ttrs) {
  QORRawCollPV paths;
  QORQuery<QORIDAKLightTTRS>(ttrs)->GetGeomPathId(paths);
  std::vector<std::vector<int>> result;
  for (void* path : paths) {
    // The collection holds untyped pointers, so this cast has to name the very type that
    // GetGeomPathId puts in.
    auto* ids = static_cast<QORRawCollint*>(path);
    result.emplace_back(ids->begin(), ids->end());
  }
  return result;
}

// This overload and the next are told apart by the type of the getter passed, so a test names the
// getter and need not name the interface.
std::array<double, 3> Triple(QORBaseUnknown* object, HRESULT (QORIDAKLightView::*get)(double*, double*, double*)) {
  // No document here holds a -9, so a getter that writes nothing shows up as such and is not taken
  // for a vector of zeros.
  std::array<double, 3> v{-9, -9, -9};
  (QORQuery<QORIDAKLightView>(object).get()->*get)(&v[0], &v[1], &v[2]);
  return v;
}
std::array<double, 3> Triple(QORBaseUnknown* object, HRESULT (QORIDAKLightCapture::*get)(double*, double*, double*)) {
  std::array<double, 3> v{-9, -9, -9};
  (QORQuery<QORIDAKLightCapture>(object).get()->*get)(&v[0], &v[1], &v[2]);
  return v;
}

// The getter's result is not looked at; one that writes nothing gives the empty text.
std::string Text(QORBaseUnknown* object, HRESULT (QORIDAKLightObject::*get)(QORUnicodeString&)) {
  QORUnicodeString text;
  (QORQuery<QORIDAKLightObject>(object).get()->*get)(text);
  return text.ConvertToUTF8();
}

// Type and status are 16 bits wide, as the getters want them, which is why a stored 65548 is seen
// as 12. The zeros stay where a getter writes nothing.
struct Numbers {
  unsigned short type = 0, status = 0;
  int index = 0;
};
Numbers NumbersOf(QORBaseUnknown* object) {
  Numbers n;
  auto light = QORQuery<QORIDAKLightObject>(object);
  light->GetType(&n.type);
  light->GetStatus(&n.status);
  light->GetIndex(&n.index);
  return n;
}

// A test stores a text with Store or StoreText and then calls Read, which gives the set made of
// it. The container stays in the fixture between the two, so a test can also hand it to
// ExtractAttributes and look at the values without making objects.
class QORLegacyDocument : public testing::Test {
 protected:
  void SetUp() override {
    document = QORTestNamedDocument("Part1.qvr");
    instance = QORMake<QORTestInstance>();
  }

  void StoreText(const std::string& text, std::uint32_t version = kVersion) {
    // Replaces the container of an earlier call. Loops over several texts take a new document
    // first, so that a row does not meet the stream of the row before.
    container = QORTestAnnotationContainerOf(document.get(), version);
    QORTestPutPlainStream(*container, text);
  }
  // The version given here goes to the container alone; the root's Ver was fixed when Document
  // built the text.
  void Store(const std::string& xml, std::uint32_t version = kVersion) { StoreText(Hex(xml), version); }

  QORIDAKLightSet_var Read(HRESULT expected = S_OK) {
    QORIDAKLightSet* raw = nullptr;
    // EXPECT and not ASSERT, since a fatal assertion needs a function that returns void. The set
    // is handed on whether or not the result was the expected one.
    EXPECT_EQ(
        Access::GenerateWithOldParser(services, QORIProductRep_var(instance.get()), document, container.get(), &raw),
        expected);
    return QORIDAKLightSet_var::Adopt(raw);
  }

  QORDAKLightServices services;
  QORLightweightDocument_var document;
  QORTestInstance_var instance;
  // Declared after the document and so destroyed before it, as members go in reverse order.
  std::unique_ptr<QORQVRContainer> container;
  QORTestLogCapture log;
};

TEST_F(QORLegacyDocument, EveryKindOfRecordBecomesItsLightObject) {
  Store(Document(kFull));
  const auto set = Read();
  ASSERT_TRUE(set);
  EXPECT_TRUE(log.Reports().empty());

  // The set: its record, the lightweight document and the representation it stands for.
  EXPECT_EQ(QORTestNameOf(set), "Set1");
  QORUnicodeString standard;
  set->GetStdName(standard);
  EXPECT_EQ(standard.ConvertToUTF8(), "ISO");
  EXPECT_EQ(NumbersOf(set).type, 3);
  // 70000 does not fit into 16 bits: taking off 65536 leaves 4464.
  EXPECT_EQ(NumbersOf(set).status, 70000 & 0xFFFF);
  EXPECT_EQ(Text(set, &QORIDAKLightObject::GetUUId), "set-uuid");
  QORBaseUnknown_var stored, product;
  ASSERT_EQ(set->GetDocument(stored.Out()), S_OK);
  EXPECT_TRUE(stored->IsEqual(document.get()));
  ASSERT_EQ(set->GetProduct(product.Out()), S_OK);
  // The instance is compared through QORIProductRep, the interface by which Read passed it in.
  EXPECT_TRUE(product->IsEqual(static_cast<QORIProductRep*>(instance.get())));

  const auto annotations = Annotations(set);
  ASSERT_EQ(annotations.size(), 2u);
  // The fields stand in another order than in the record: name first, then the three numbers that
  // NumbersOf reads, then what the annotation's own interface answers.
  struct Expected {
    const char* name;
    unsigned short type, status;
    int index;
    double value;
    int defAnnot, refFrameLink;
    const char *uuid, *attributes;
  };
  const Expected expected[] = {{"Flatness.1", 7, 2, 1, 0.25, 0, 0, "u1", "attr1"},
                               {"Datum.A", 12, 0, 2, 2.0, 1, 4, "u2", "attr2"}};
  for (std::size_t i = 0; i < 2; ++i) {
    QORBaseUnknown* object = annotations[i];
    const Expected& e = expected[i];
    EXPECT_EQ(QORTestNameOf(object), e.name);
    EXPECT_EQ(NumbersOf(object).type, e.type) << e.name;
    EXPECT_EQ(NumbersOf(object).status, e.status) << e.name;
    EXPECT_EQ(NumbersOf(object).index, e.index) << e.name;
    EXPECT_EQ(Text(object, &QORIDAKLightObject::GetUUId), e.uuid);
    auto model = QORQuery<QORIDAKLightModel>(object);
    // The start values differ from those expected below, so an output that is not written fails
    // its check.
    double value = -1;
    int defAnnot = -1, link = -1;
    QORUnicodeString attributes;
    model->GetValue(&value);
    model->GetDefAnnot(&defAnnot);
    model->GetRefFrameLinkID(&link);
    model->GetAttributes(attributes);
    EXPECT_EQ(value, e.value) << e.name;
    EXPECT_EQ(defAnnot, e.defAnnot) << e.name;
    EXPECT_EQ(link, e.refFrameLink) << e.name;
    EXPECT_EQ(attributes.ConvertToUTF8(), e.attributes);
    // A loaded annotation answers what a full one does.
    EXPECT_TRUE(QORQuery<QORIDAKComponent>(object)) << e.name;
  }

  const auto views = Views(set);
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(QORTestNameOf(views[0]), "Front");
  EXPECT_EQ(QORTestNameOf(views[1]), "Section");
  EXPECT_EQ(NumbersOf(views[1]).type, 2);
  EXPECT_EQ(NumbersOf(views[1]).index, 2);
  EXPECT_EQ(Text(views[1], &QORIDAKLightObject::GetUUId), "v2");
  EXPECT_TRUE(QORQuery<QORIDAKView>(views[0]));

  const auto ttrs = TTRS(set);
  ASSERT_EQ(ttrs.size(), 1u);
  EXPECT_EQ(QORTestNameOf(ttrs[0]), "TTRS.1");
  EXPECT_EQ(NumbersOf(ttrs[0]).index, 1);

  const auto frames = Frames(set);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(QORTestNameOf(frames[0]), "RF.1");
  QORUnicodeString labels;
  QORQuery<QORIDAKLightRefFrame>(frames[0])->GetAttributes(labels);
  EXPECT_EQ(labels.ConvertToUTF8(), "A|B");
  EXPECT_EQ(Text(frames[0], &QORIDAKLightObject::GetUUId), "rf1");
  EXPECT_TRUE(QORQuery<QORIDAKReferenceFrame>(frames[0]));

  const auto captures = Captures(set);
  ASSERT_EQ(captures.size(), 1u);
  auto capture = QORQuery<QORIDAKLightCapture>(captures[0]);
  EXPECT_EQ(QORTestNameOf(captures[0]), "Capture.1");
  EXPECT_EQ(Text(captures[0], &QORIDAKLightObject::GetUUId), "c1");
  QORBaseUnknown_var active;
  ASSERT_EQ(capture->GetActiveView(active.Out()), S_OK);
  EXPECT_TRUE(active->IsEqual(views[1]));
  int clipping = -1;
  capture->GetClippingPlane(&clipping);
  EXPECT_EQ(clipping, 1);
  EXPECT_TRUE(QORQuery<QORIDAKCapture>(captures[0]));
}

TEST_F(QORLegacyDocument, LinksJoinTheObjects) {
  Store(Document(kFull));
  const auto set = Read();
  ASSERT_TRUE(set);
  const auto annotations = Annotations(set);
  const auto views = Views(set);
  ASSERT_EQ(annotations.size(), 2u);
  ASSERT_EQ(views.size(), 2u);

  // "TId" and "Gr": one element per annotation.
  EXPECT_EQ(TTRSLinks(annotations[0]), std::vector<int>{1});
  // The numbers are kept as stored: the 2 stays although the document holds a single TTRS.
  EXPECT_EQ(TTRSLinks(annotations[1]), (std::vector<int>{1, 2}));
  const QORLightMemberList* group = nullptr;
  QORQuery<QORIDAKLightModel>(annotations[0])->GetOrderGroup(&group);
  ASSERT_NE(group, nullptr);
  // Compares pointers: the group holds the annotations themselves in the order of their numbers,
  // and the annotation it was asked of is among them.
  EXPECT_EQ(std::vector<QORBaseUnknown*>(group->begin(), group->end()), annotations);
  // Cleared so that the first annotation's group is not mistaken for an answer when the getter
  // writes nothing.
  group = nullptr;
  QORQuery<QORIDAKLightModel>(annotations[1])->GetOrderGroup(&group);
  // An empty "Gr" element keeps the count right for the pass and gives its annotation no group at
  // all, not an empty one.
  EXPECT_EQ(group, nullptr);

  // "DAKId" and "Mt": each view its annotation, and its plane.
  for (std::size_t k = 0; k < 2; ++k) {
    // The "DAKId" elements hold 1 and 2, so view k shows annotation k. The link is then followed
    // back from the annotation to its view.
    const QORLightRawList* shown = nullptr;
    QORQuery<QORIDAKLightView>(views[k])->GetDAKList(&shown);
    EXPECT_EQ(Items(shown), std::vector<QORBaseUnknown*>{annotations[k]});
    QORBaseUnknown_var view;
    ASSERT_EQ(QORQuery<QORIDAKLightModel>(annotations[k])->GetLightView(view.Out()), S_OK);
    EXPECT_TRUE(view->IsEqual(views[k]));
  }
  // The text "0;0;1;1;0;0" holds the normal and then the second direction; the origin comes from
  // the separate text "1;2;3".
  EXPECT_EQ(Triple(views[0], &QORIDAKLightView::GetPlaneNormal), (std::array<double, 3>{0, 0, 1}));
  EXPECT_EQ(Triple(views[0], &QORIDAKLightView::GetSecondPlaneDirect), (std::array<double, 3>{1, 0, 0}));
  EXPECT_EQ(Triple(views[0], &QORIDAKLightView::GetPlaneOrigin), (std::array<double, 3>{1, 2, 3}));
  EXPECT_EQ(Triple(views[1], &QORIDAKLightView::GetPlaneNormal), (std::array<double, 3>{0, 1, 0}));
  // The second view's "Mt" has three numbers, which are the normal, so its second direction stays
  // 0.
  EXPECT_EQ(Triple(views[1], &QORIDAKLightView::GetSecondPlaneDirect), (std::array<double, 3>{0, 0, 0}));

  // "GId": inner zeros dropped, the last kept.
  EXPECT_EQ(Paths(TTRS(set)[0]), (std::vector<std::vector<int>>{{12, 7, 0}, {5}}));

  // "DaId" and "RefTI".
  const auto frames = Frames(set);
  const QORLightRawList* datums = nullptr;
  QORQuery<QORIDAKLightRefFrame>(frames[0])->GetAllDatumsSimple(&datums);
  // The 2 in "DaId" counts annotations from 1, which makes the datum annotations[1].
  EXPECT_EQ(Items(datums), std::vector<QORBaseUnknown*>{annotations[1]});
  EXPECT_EQ(TTRSLinks(frames[0]), std::vector<int>{1});

  // "IdDAK" (0 and below ignored), "IdView" and "Cam".
  auto capture = QORQuery<QORIDAKLightCapture>(Captures(set)[0]);
  // One pointer serves both lists. If the second getter wrote nothing, the annotations would still
  // be there and the check for the view would fail.
  const QORLightRawList* shown = nullptr;
  capture->GetDAKs(&shown);
  EXPECT_EQ(Items(shown), annotations);
  capture->GetDAKViews(&shown);
  EXPECT_EQ(Items(shown), std::vector<QORBaseUnknown*>{views[1]});
  // The values of "Cam" are origin, direction, zenith, target and camera type, in this order.
  EXPECT_EQ(Triple(capture, &QORIDAKLightCapture::GetOrigin), (std::array<double, 3>{1, 2, 3}));
  EXPECT_EQ(Triple(capture, &QORIDAKLightCapture::GetDirection), (std::array<double, 3>{0, 0, -1}));
  EXPECT_EQ(Triple(capture, &QORIDAKLightCapture::GetZenith), (std::array<double, 3>{0, 1, 0}));
  EXPECT_EQ(Triple(capture, &QORIDAKLightCapture::GetTarget), (std::array<double, 3>{4, 5, 6}));
  int type = -1;
  capture->GetCameraType(&type);
  EXPECT_EQ(type, 1);
  EXPECT_TRUE(log.Reports().empty());
}

// Each row: a document body and what its set must show. Documents keep to what the row is about.
// A value that cannot be used is read as the format's reader reads it (skipped, or 0 for a field
// that holds no number) and takes no other value with it. Rows marked reported pin a departure: the
// unusable value is reported, where the passes report nothing.
TEST_F(QORLegacyDocument, LinkPasses) {
  // Names and indices tell the annotations apart, the rest is zero or empty. How many there are
  // matters, for the "TId" and "Gr" passes compare it with the number of their elements.
  const std::string twoAnnotations =
      E("Annotation", R(I(1) + D("0") + S("a1") + I(1) + I(0) + I(0) + I(0) + S("") + S("")) +
                          R(I(1) + D("0") + S("a2") + I(2) + I(0) + I(0) + I(0) + S("") + S("")));
  const std::string threeAnnotations =
      E("Annotation", R(I(1) + D("0") + S("a1") + I(1) + I(0) + I(0) + I(0) + S("") + S("")) +
                          R(I(1) + D("0") + S("a2") + I(2) + I(0) + I(0) + I(0) + S("") + S("")) +
                          R(I(1) + D("0") + S("a3") + I(3) + I(0) + I(0) + I(0) + S("") + S("")));
  const std::string oneView = E("View", R(I(1) + S("v") + I(1) + S("")));
  const std::string oneTTRS = E("TTRSRoot", R(S("t") + I(1)));
  const std::string oneCapture = E("CaptureRoot", R(I(1) + I(0) + I(0) + S("c") + S("")));
  struct Case {
    const char* label;
    std::string body;
    bool reported;  // a departure: see above
    // An ASSERT inside a check leaves the check and not the test, so the comparison of reports
    // after it still runs.
    std::function<void(QORIDAKLightSet*)> check;
  };
  // Rows about "Mt" carry an empty "DAKId" beside it, since the view pass needs elements of both
  // names and cannot start when one is missing.
  const Case cases[] = {
      {"TId count differs: nothing linked", threeAnnotations + E("TId", I(1)) + E("TId", I(2)), false,
       [](QORIDAKLightSet* set) {
         // Three annotations face two elements, and not even the first two are linked: pairing
         // goes by position, so with differing counts the pass pairs none.
         for (QORBaseUnknown* a : Annotations(set)) EXPECT_TRUE(TTRSLinks(a).empty());
       }},
      {"Gr count differs: no group", threeAnnotations + E("Gr", I(1)) + E("Gr", I(2)), false,
       [](QORIDAKLightSet* set) {
         for (QORBaseUnknown* a : Annotations(set)) {
           const QORLightMemberList* group = nullptr;
           QORQuery<QORIDAKLightModel>(a)->GetOrderGroup(&group);
           EXPECT_EQ(group, nullptr);
         }
       }},
      {"DAKId without Mt: no view link", twoAnnotations + oneView + E("DAKId", I(1)), false,
       [](QORIDAKLightSet* set) {
         const QORLightRawList* shown = nullptr;
         QORQuery<QORIDAKLightView>(Views(set)[0])->GetDAKList(&shown);
         EXPECT_TRUE(Items(shown).empty());
       }},
      {"Mt of three numbers sets the normal only", oneView + E("DAKId", "") + E("Mt", S("0;0;1")), false,
       [](QORIDAKLightSet* set) {
         EXPECT_EQ(Triple(Views(set)[0], &QORIDAKLightView::GetPlaneNormal), (std::array<double, 3>{0, 0, 1}));
         EXPECT_EQ(Triple(Views(set)[0], &QORIDAKLightView::GetSecondPlaneDirect), (std::array<double, 3>{0, 0, 0}));
       }},
      {"Mt of four numbers sets the normal of the first three", oneView + E("DAKId", "") + E("Mt", S("0;0;1;1")), true,
       [](QORIDAKLightSet* set) {
         EXPECT_EQ(Triple(Views(set)[0], &QORIDAKLightView::GetPlaneNormal), (std::array<double, 3>{0, 0, 1}));
         // The fourth number alone makes no direction, so the second direction stays 0 and does
         // not become 1, 0, 0.
         EXPECT_EQ(Triple(Views(set)[0], &QORIDAKLightView::GetSecondPlaneDirect), (std::array<double, 3>{0, 0, 0}));
       }},
      {"Mt fields that hold no number read 0", oneView + E("DAKId", "") + E("Mt", S("0;x;1;1;0;y") + S("1;2;3")), true,
       [](QORIDAKLightSet* set) {
         // The fields are read one by one: "0;x;1;1;0;y" gives 0, 0, 1 and then 1, 0, 0, and the
         // origin behind it is read as if nothing were wrong.
         EXPECT_EQ(Triple(Views(set)[0], &QORIDAKLightView::GetPlaneNormal), (std::array<double, 3>{0, 0, 1}));
         EXPECT_EQ(Triple(Views(set)[0], &QORIDAKLightView::GetSecondPlaneDirect), (std::array<double, 3>{1, 0, 0}));
         EXPECT_EQ(Triple(Views(set)[0], &QORIDAKLightView::GetPlaneOrigin), (std::array<double, 3>{1, 2, 3}));
       }},
      {"Mt origin of two numbers leaves the third 0", oneView + E("DAKId", "") + E("Mt", S("0;0;1") + S("4;5")), true,
       [](QORIDAKLightSet* set) {
         // A short origin is used and not dropped: "4;5" becomes 4, 5, 0.
         EXPECT_EQ(Triple(Views(set)[0], &QORIDAKLightView::GetPlaneOrigin), (std::array<double, 3>{4, 5, 0}));
       }},
      {"DAKId past the annotations", twoAnnotations + oneView + E("DAKId", I(9) + I(2)) + E("Mt", S("")), true,
       [](QORIDAKLightSet* set) {
         const QORLightRawList* shown = nullptr;
         QORQuery<QORIDAKLightView>(Views(set)[0])->GetDAKList(&shown);
         // With two annotations the 9 names none and is skipped, while the 2 behind it still links
         // annotations[1].
         EXPECT_EQ(Items(shown), std::vector<QORBaseUnknown*>{Annotations(set)[1]});
       }},
      {"Gr position 0", twoAnnotations + E("Gr", I(0) + I(1)) + E("Gr", ""), true,
       [](QORIDAKLightSet* set) {
         const QORLightMemberList* group = nullptr;
         QORQuery<QORIDAKLightModel>(Annotations(set)[0])->GetOrderGroup(&group);
         ASSERT_NE(group, nullptr);
         // Positions count from 1, so the 0 names nothing and the group is left with the one
         // annotation at position 1.
         EXPECT_EQ(group->size(), 1u);
       }},
      // A field that holds no number reads 0: dropped inside the path, kept as its last step.
      {"GId of one number, and texts that are not all numbers",
       oneTTRS + E("GId", S("5") + S("1;a") + S("b;3") + S("")), true,
       [](QORIDAKLightSet* set) {
         // "5" is a path of one step. In "1;a" the a reads 0 and stays as the last step; in "b;3"
         // the 0 comes before the last step and drops out. The empty text makes no path.
         EXPECT_EQ(Paths(TTRS(set)[0]), (std::vector<std::vector<int>>{{5}, {1, 0}, {3}}));
       }},
      {"more link elements than objects", oneTTRS + E("GId", S("1")) + E("GId", S("2")), false,
       [](QORIDAKLightSet* set) { EXPECT_EQ(Paths(TTRS(set)[0]), (std::vector<std::vector<int>>{{1}})); }},
      {"Cam of four values leaves the camera type",
       oneCapture + E("Cam", S("1;1;1") + S("2;2;2") + S("3;3;3") + S("4;4;4")), false,
       [](QORIDAKLightSet* set) {
         auto capture = QORQuery<QORIDAKLightCapture>(Captures(set)[0]);
         EXPECT_EQ(Triple(capture, &QORIDAKLightCapture::GetTarget), (std::array<double, 3>{4, 4, 4}));
         int type = -1;
         capture->GetCameraType(&type);
         // The variable started at -1, so this 0 was written by the getter: it is what a capture
         // answers without a fifth value.
         EXPECT_EQ(type, 0);
       }},
      {"Cam of three values sets no target", oneCapture + E("Cam", S("1;1;1") + S("2;2;2") + S("3;3;3")), false,
       [](QORIDAKLightSet* set) {
         auto capture = QORQuery<QORIDAKLightCapture>(Captures(set)[0]);
         EXPECT_EQ(Triple(capture, &QORIDAKLightCapture::GetZenith), (std::array<double, 3>{3, 3, 3}));
         // The target reads 0 and not the -9 that Triple starts from, so the getter does answer
         // for a camera without a target.
         EXPECT_EQ(Triple(capture, &QORIDAKLightCapture::GetTarget), (std::array<double, 3>{0, 0, 0}));
       }},
      {"Cam vectors read field by field", oneCapture + E("Cam", S("1;x;3") + S("2;2") + S("3;3;3;9") + S("7;y") + I(2)),
       true,
       [](QORIDAKLightSet* set) {
         // A vector has a text of its own, so a bad field does not shift the next vector: "1;x;3"
         // reads 1, 0, 3, then "2;2" reads 2, 2, 0, and the 9 in "3;3;3;9" is left out.
         auto capture = QORQuery<QORIDAKLightCapture>(Captures(set)[0]);
         EXPECT_EQ(Triple(capture, &QORIDAKLightCapture::GetOrigin), (std::array<double, 3>{1, 0, 3}));
         EXPECT_EQ(Triple(capture, &QORIDAKLightCapture::GetDirection), (std::array<double, 3>{2, 2, 0}));
         EXPECT_EQ(Triple(capture, &QORIDAKLightCapture::GetZenith), (std::array<double, 3>{3, 3, 3}));
         EXPECT_EQ(Triple(capture, &QORIDAKLightCapture::GetTarget), (std::array<double, 3>{7, 0, 0}));
         int type = -1;
         capture->GetCameraType(&type);
         EXPECT_EQ(type, 2);
       }},
      {"IdView past the views and a link value of another type",
       oneView + oneCapture + E("IdView", I(2) + I(1) + S("1")), true,
       [](QORIDAKLightSet* set) {
         const QORLightRawList* shown = nullptr;
         QORQuery<QORIDAKLightCapture>(Captures(set)[0])->GetDAKViews(&shown);
         // The 2 is past the single view. The text "1" is not taken for the number 1, or the view
         // would be listed twice.
         EXPECT_EQ(Items(shown), std::vector<QORBaseUnknown*>{Views(set)[0]});
       }},
      {"an unknown type letter ends the element's values, those before it stay",
       twoAnnotations + E("TId", I(1) + "<A T=\"Q\" V=\"2\"/>" + I(4)) + E("TId", I(3)), true,
       [](QORIDAKLightSet* set) {
         // The 4 behind the unknown letter is lost with it, while the next element is read afresh.
         EXPECT_EQ(TTRSLinks(Annotations(set)[0]), std::vector<int>{1});
         EXPECT_EQ(TTRSLinks(Annotations(set)[1]), std::vector<int>{3});
       }},
  };
  for (const Case& c : cases) {
    log.Clear();
    document = QORTestNamedDocument("Part1.qvr");
    Store(Document(c.body));
    const auto set = Read();
    // Ends the test at the first row without a set, as the check would go through a null pointer.
    ASSERT_TRUE(set) << c.label;
    c.check(set);
    // Compares both ways, so a missing report fails the row as well as an unwanted one.
    EXPECT_EQ(!log.Reports().empty(), c.reported) << c.label;
  }
}

// A pass that meets values it cannot use still links the others and answers success, as a pass
// that could start does; the reports pin a departure (the passes report nothing).
TEST_F(QORLegacyDocument, APassThatMeetsUnusableValuesStillSucceeds) {
  // Stored without link elements: the objects are there but not linked, and the passes can be
  // called one by one on the same set.
  Store(Document(kSetRecord + kAnnotations + kViews + kTTRS + kFrames + kCaptures));
  const auto set = Read();
  ASSERT_TRUE(set);
  log.Clear();
  struct Case {
    const char* label;
    const char* element;  // one link element, the document's root
    std::function<HRESULT(const QORListValDOM_Node&)> pass;
  };
  // The bad values are past the end, of the wrong type, not a number or of an unknown letter.
  // Where one element serves several lists it is bad in several ways: the 3 in the "Mt" element is
  // past the two annotations when read as an annotation's number, and is no text when read as a
  // plane.
  const Case cases[] = {
      {"TId", "<TId><A T=\"S\" V=\"1\"/><A T=\"I\" V=\"1\"/></TId>",
       [&](const QORListValDOM_Node& l) {
         // Node lists count from 1, so l[1] is the one node given. It stands twice because this
         // pass wants as many elements as there are annotations, two here.
         return Access::AssoDAKLinkTTRSModel(services, set, QORListValDOM_Node{l[1], l[1]});
       }},
      {"Gr", "<Gr><A T=\"I\" V=\"9\"/><A T=\"I\" V=\"1\"/></Gr>",
       [&](const QORListValDOM_Node& l) {
         // Again two entries for two annotations. The 9 is past them, the 1 can still be used.
         return Access::AssoDAKOrderGroup(services, set, QORListValDOM_Node{l[1], l[1]});
       }},
      {"DAKId/Mt", "<Mt><A T=\"S\" V=\"0;x;1\"/><A T=\"I\" V=\"3\"/></Mt>",
       [&](const QORListValDOM_Node& l) { return Access::AssoDAKViewLink(services, set, l, l); }},
      {"DaId", "<DaId><A T=\"I\" V=\"7\"/><A T=\"Q\" V=\"1\"/></DaId>",
       [&](const QORListValDOM_Node& l) { return Access::AssoDAKRefFrameLink(services, set, l); }},
      {"GId", "<GId><A T=\"S\" V=\"a;b\"/><A T=\"I\" V=\"2\"/></GId>",
       [&](const QORListValDOM_Node& l) { return Access::AssoDAKTTRSLink(services, set, l); }},
      {"RefTI", "<RefTI><A T=\"D\" V=\"1.5\"/></RefTI>",
       [&](const QORListValDOM_Node& l) { return Access::AssoRefFrameTTRSLink(services, set, l); }},
      {"IdDAK/IdView/Cam", "<Cam><A T=\"I\" V=\"5\"/><A T=\"S\" V=\"x\"/><A T=\"S\" V=\"1\"/></Cam>",
       [&](const QORListValDOM_Node& l) { return Access::AssoCaptureLink(services, set, l, l, l); }},
  };
  for (const Case& c : cases) {
    log.Clear();
    // The nodes come from this parser, so it has to live until the pass has returned.
    QORDAKParser parser;
    const std::string text = c.element;
    // The parser takes the XML octets themselves; the hexadecimal form belongs to the stored
    // stream and is undone before this stage.
    ASSERT_EQ(parser.LoadStream(_SEQUENCE_octet{std::vector<unsigned char>(text.begin(), text.end())}), S_OK)
        << c.label;
    EXPECT_EQ(c.pass(QORListValDOM_Node{DOM_Node(parser.GetRoot())}), S_OK) << c.label;
    EXPECT_FALSE(log.Reports().empty()) << c.label;
  }
}

TEST_F(QORLegacyDocument, PassesThatCannotStart) {
  auto kernel = QORMake<QORDAKLightContainer>();
  QORIDAKLightSet_var empty;
  // A real set that holds no object of any kind yet, as the counterpart to the null set.
  ASSERT_EQ(kernel->CreateLightSet(empty.Out(), nullptr), S_OK);
  QORDAKParser parser;
  // An element L without values, given as octets. A list that holds it is not empty, so the
  // failures in the loop below are owed to the set.
  ASSERT_EQ(parser.LoadStream(_SEQUENCE_octet{{'<', 'L', '/', '>'}}), S_OK);
  const QORListValDOM_Node one{DOM_Node(parser.GetRoot())};
  const QORListValDOM_Node none;
  struct Case {
    const char* label;
    std::function<HRESULT(QORIDAKLightSet*)> pass;
  };
  const Case cases[] = {
      {"TId", [&](QORIDAKLightSet* s) { return Access::AssoDAKLinkTTRSModel(services, s, one); }},
      {"Gr", [&](QORIDAKLightSet* s) { return Access::AssoDAKOrderGroup(services, s, one); }},
      {"DAKId/Mt", [&](QORIDAKLightSet* s) { return Access::AssoDAKViewLink(services, s, one, one); }},
      {"DaId", [&](QORIDAKLightSet* s) { return Access::AssoDAKRefFrameLink(services, s, one); }},
      {"GId", [&](QORIDAKLightSet* s) { return Access::AssoDAKTTRSLink(services, s, one); }},
      {"RefTI", [&](QORIDAKLightSet* s) { return Access::AssoRefFrameTTRSLink(services, s, one); }},
  };
  for (const Case& c : cases) {
    // A null set, and a set without objects of the kind.
    EXPECT_EQ(c.pass(nullptr), E_FAIL) << c.label;
    EXPECT_EQ(c.pass(empty), E_FAIL) << c.label;
  }
  EXPECT_EQ(Access::AssoCaptureLink(services, nullptr, one, one, one), E_FAIL);
  // The capture pass differs from the six above: a set without captures is no failure for it, a
  // null set is.
  EXPECT_EQ(Access::AssoCaptureLink(services, empty, one, one, one), S_OK);
  // Empty link lists where the pass needs them.
  QORIDAKLightModelFactory_var factory = QORQuery<QORIDAKLightModelFactory>(kernel.get());
  QORIDAKLightView_var view;
  QORIDAKLightRefFrame_var frame;
  QORIDAKLightTTRS_var ttrs;
  // From here on the set holds a view, a reference frame and a TTRS, so the passes find objects of
  // their kind and the failures that follow come from the empty lists.
  factory->CreateLightView(view.Out(), empty);
  factory->CreateLightRefFrame(frame.Out(), empty);
  factory->CreateLightTTRS(ttrs.Out(), empty);
  EXPECT_EQ(Access::AssoDAKViewLink(services, empty, none, one), E_FAIL);
  EXPECT_EQ(Access::AssoDAKViewLink(services, empty, one, none), E_FAIL);
  EXPECT_EQ(Access::AssoDAKRefFrameLink(services, empty, none), E_FAIL);
  EXPECT_EQ(Access::AssoDAKTTRSLink(services, empty, none), E_FAIL);
  EXPECT_EQ(Access::AssoRefFrameTTRSLink(services, empty, none), E_FAIL);
  // The same set with one element in both lists succeeds, which shows that the two view failures
  // above were due to the missing list.
  EXPECT_EQ(Access::AssoDAKViewLink(services, empty, one, one), S_OK);
  // A pass that cannot start says so by its result alone and reports nothing.
  EXPECT_TRUE(log.Reports().empty());
}

// Documents read as they stand though they are not as the format writes them: pretty-printed, with
// a short set record, values that are not numbers or of another type, a trailing odd hexadecimal
// character. Nothing is reported.
TEST_F(QORLegacyDocument, DocumentsAreReadAsTheirValuesStand) {
  // Blank text and comments stand between the records and, in the datum's record, blank text also
  // between two values. A node without values follows the single view and must not become a second
  // one.
  const std::string pretty =
      "\n  <!-- set -->\n  " + kSetRecord + "\n  " +
      E("Annotation",
        "\n    " + R(I(7) + D("0.25") + S("Flatness.1") + I(1) + I(0) + I(0) + I(2) + S("u1") + S("attr1")) +
            "\n    <!-- the datum -->\n    " +
            R(I(12) + "\n      " + I(2) + S("Datum.A") + I(2) + I(1) + I(4) + I(0) + S("u2") + S("attr2")) + "\n  ") +
      "\n  " + E("View", " " + R(I(1) + S("Front") + I(1) + S("v1")) + " <!-- none --> " + R("") + " ") + "\n";
  struct Case {
    const char* label;
    // The text as it goes into the stream, already in hexadecimal, so that a row can append a lone
    // digit.
    std::string stored;
    std::function<void(QORIDAKLightSet*)> check;
  };
  const Case
      cases
          [] =
              {
                  {"whitespace, comments and an empty node between records", Hex(Document(pretty)),
                   [](QORIDAKLightSet* set) {
                     EXPECT_EQ(QORTestNameOf(set), "Set1");
                     const auto annotations = Annotations(set);
                     ASSERT_EQ(annotations.size(), 2u);
                     // The second record got its own name, so the blanks and the comment before it
                     // were not counted as values.
                     EXPECT_EQ(QORTestNameOf(annotations[1]), "Datum.A");
                     EXPECT_EQ(Text(annotations[1], &QORIDAKLightObject::GetUUId), "u2");
                     ASSERT_EQ(Views(set).size(), 1u);
                     EXPECT_EQ(QORTestNameOf(Views(set)[0]), "Front");
                   }},
                  {"a set record short of its values is not applied",
                   Hex(Document(E("AnnotationSet", S("Set1")) + kAnnotations)),
                   [](QORIDAKLightSet* set) {
                     // With one value of five the record is dropped whole: even the name it does
                     // hold is not set, while the annotations behind it are read as usual.
                     EXPECT_EQ(QORTestNameOf(set), "");
                     EXPECT_EQ(Annotations(set).size(), 2u);
                   }},
                  {"values that are not numbers read 0",
                   Hex(Document(kSetRecord + E("Annotation",
                                               R(I(7) + D("x") + S("n") + "<A T=\"I\" V=\"one\"/>" + I(0) + I(0) + I(0) + S("u") + S("")) +
                                                   R(I(7) + D("0.5") + S("m") + I(2) + I(0) + I(0) + I(0) + S("") + S(""))))),
                   [](QORIDAKLightSet* set) {
                     const auto annotations = Annotations(set);
                     ASSERT_EQ(annotations.size(), 2u);
                     // The start value of -1 tells a written 0.0 from an output that was left
                     // alone.
                     double value = -1;
                     QORQuery<QORIDAKLightModel>(annotations[0])->GetValue(&value);
                     EXPECT_EQ(value, 0.0);
                     // The index "one" reads 0 but keeps its place in the record, which is why the
                     // uuid behind it still comes out right.
                     EXPECT_EQ(NumbersOf(annotations[0]).index, 0);
                     EXPECT_EQ(Text(annotations[0], &QORIDAKLightObject::GetUUId), "u");
                     // The next record keeps its own values.
                     QORQuery<QORIDAKLightModel>(annotations[1])->GetValue(&value);
                     EXPECT_EQ(value, 0.5);
                     EXPECT_EQ(QORTestNameOf(annotations[1]), "m");
                   }},
                  {"a value of another type reads as 0 or the empty text",
                   Hex(Document(E("AnnotationSet", I(1) + S("ISO") + I(3) + I(0) + S("u")) +
                                E("View",
                                  R(S("1") + I(5) + I(1) + S("v1")) + R(I(2) + S("Section") + I(2) + S("v2"))))),
                   [](QORIDAKLightSet* set) {
                     EXPECT_EQ(QORTestNameOf(set), "");
                     EXPECT_EQ(NumbersOf(set).type, 3);
                     const auto views = Views(set);
                     ASSERT_EQ(views.size(), 2u);
                     // The type is stored as the text "1", which is not converted and reads 0. In
                     // the same way the number 5 does not become a name, and the index behind them
                     // is still 1.
                     EXPECT_EQ(NumbersOf(views[0]).type, 0);
                     EXPECT_EQ(QORTestNameOf(views[0]), "");
                     EXPECT_EQ(NumbersOf(views[0]).index, 1);
                     EXPECT_EQ(QORTestNameOf(views[1]), "Section");
                   }},
                  {"a trailing odd hexadecimal character is ignored", Hex(Document(kFull)) + "7",
                   [](QORIDAKLightSet* set) {
                     // Octets are made of two digits, so the lone 7 makes none, and the document
                     // in front of it is complete. A lone digit that is half of a needed octet
                     // gets the document refused, as DamagedDocumentsGiveAnEmptySet shows.
                     EXPECT_EQ(QORTestNameOf(set), "Set1");
                     EXPECT_EQ(Annotations(set).size(), 2u);
                     EXPECT_EQ(Captures(set).size(), 1u);
                   }},
                  {"a version read as its leading number", Hex("<Legacy Ver=\"51200x\">" + kFull + "</Legacy>"),
                   [](QORIDAKLightSet* set) { EXPECT_EQ(Annotations(set).size(), 2u); }},
                  // Behind the last record of a kind no value moves: a short one is not made, a long one is
                  // made of its first values, and the other kinds are read.
                  {"a short last record is not made",
                   Hex(Document(kSetRecord +
                                E("View", R(I(1) + S("Front") + I(1) + S("v1")) + R(I(2) + S("Section")) +
                                              "\n  <!-- end -->\n") +
                                kTTRS)),
                   [](QORIDAKLightSet* set) {
                     // The second record has two of its four values, and no record follows whose
                     // values it could shift.
                     ASSERT_EQ(Views(set).size(), 1u);
                     EXPECT_EQ(QORTestNameOf(Views(set)[0]), "Front");
                     EXPECT_EQ(TTRS(set).size(), 1u);
                   }},
                  {"a last record without V is not made",
                   Hex(Document(kSetRecord + E("View", R(I(1) + "<A T=\"S\"/>" + I(1) + S(""))) + kTTRS)),
                   [](QORIDAKLightSet* set) {
                     // The value without V does not count as one, which leaves the single view
                     // record short of its four values.
                     EXPECT_TRUE(Views(set).empty());
                     EXPECT_EQ(QORTestNameOf(TTRS(set)[0]), "TTRS.1");
                   }},
                  {"a long last record is made of its first values",
                   Hex(Document(kSetRecord + E("TTRSRoot", R(S("t") + I(1)) + R(S("u") + I(2) + I(9)) + " ") + kViews)),
                   [](QORIDAKLightSet* set) {
                     const auto ttrs = TTRS(set);
                     // Five values cut in twos make two whole records; the 9 left over is not
                     // enough for a third.
                     ASSERT_EQ(ttrs.size(), 2u);
                     EXPECT_EQ(QORTestNameOf(ttrs[1]), "u");
                     EXPECT_EQ(NumbersOf(ttrs[1]).index, 2);
                     EXPECT_EQ(Views(set).size(), 2u);
                   }},
                  // The records of a kind follow one another whatever nodes hold them: two records' values in
                  // one last node make two records when the kind element has a node for each.
                  {"a last node of two records' values",
                   Hex(Document(kSetRecord + E("TTRSRoot", R(S("t") + I(1) + S("u") + I(2)) + " "))),
                   [](QORIDAKLightSet* set) {
                     // The element has two nodes, the record and the blank behind it, and the four
                     // values are cut in twos, so two TTRS are made.
                     const auto ttrs = TTRS(set);
                     ASSERT_EQ(ttrs.size(), 2u);
                     EXPECT_EQ(QORTestNameOf(ttrs[1]), "u");
                   }},
              };
  for (const Case& c : cases) {
    // Names the row in failures that come from inside Read and the check, where the label is not
    // at hand.
    SCOPED_TRACE(c.label);
    log.Clear();
    document = QORTestNamedDocument("Part1.qvr");
    StoreText(c.stored);
    const auto set = Read(S_OK);
    ASSERT_TRUE(set);
    c.check(set);
    EXPECT_TRUE(log.Reports().empty());
  }
}

// A value of an unknown type letter ends its record, which is then short; as the last record of
// its kind it is not made and the document is read. The report of the letter pins a departure: the
// reading itself reports nothing.
TEST_F(QORLegacyDocument, AnUnknownTypeLetterInTheLastRecordEndsItAndIsReported) {
  // The second view keeps the one value before the letter Z, out of four, and so is short. Being
  // the last view it shifts no other, and the TTRS behind it is read.
  Store(Document(kSetRecord +
                 E("View", R(I(1) + S("Front") + I(1) + S("v1")) + R(I(2) + "<A T=\"Z\" V=\"v\"/>" + I(2) + S("v2"))) +
                 kTTRS));
  const auto set = Read();
  ASSERT_TRUE(set);
  EXPECT_EQ(QORTestNameOf(set), "Set1");
  ASSERT_EQ(Views(set).size(), 1u);
  EXPECT_EQ(QORTestNameOf(Views(set)[0]), "Front");
  EXPECT_EQ(TTRS(set).size(), 1u);
  // One report in all: the letter is reported, and the short record it leaves does not add a
  // second report.
  ASSERT_EQ(log.Reports().size(), 1u);
  EXPECT_TRUE(log.Reported("value type"));
}

// Documents that cannot be read: the set is made, empty and without name, the result is that of
// its creation. What is at fault is reported, where the reading itself reports nothing: a declared
// departure, so that a refused document does not pass unnoticed.
TEST_F(QORLegacyDocument, DamagedDocumentsGiveAnEmptySet) {
  const std::string good = Document(kFull);
  // The row of odd length takes one digit off this text, so the root's closing bracket loses its
  // second half. In the row for a truncated document the digits are whole and it is the XML that
  // is cut.
  const std::string hex = Hex(good);
  // In the row with a root of another version the root says 51000, kVersion less 200, while
  // StoreText leaves the container at 51200.
  struct Case {
    const char* label;
    std::string stored;  // the stored text
    bool reported;
  };
  std::string lowercase = hex;
  // The cast is what std::tolower asks for, since a negative char would be undefined. The digits 0
  // to 9 stay as they are and A to F change.
  for (char& c : lowercase) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The values of a kind are cut into records by count and not by node, which is why a bad record
  // in the middle spoils the document. The short row gives t, 1, u, v, 3: cut in twos, the second
  // record would take v as its index. The long row gives t, 1, 2, v, 3, where the 2 would stand as
  // a name.
  const Case cases[] = {
      {"empty text", "", false},
      {"a single character: no octet", "3", false},
      // Characters outside the uppercase digits are refused, where a nibble of 0 would be read
      // for them: bad hexadecimal is not guessed at (a declared departure).
      {"lowercase digits", lowercase, true},
      {"odd length: the last octet cut", hex.substr(0, hex.size() - 1), true},
      {"not hexadecimal", "<Legacy/>", true},
      {"truncated document", Hex(good.substr(0, good.size() / 2)), true},
      {"text ends early at a zero octet", Hex(good.substr(0, 40) + std::string(1, '\0') + good.substr(40)), true},
      {"root of another version", Hex(Document(kFull, kVersion - 200)), true},
      {"root without version", Hex("<Legacy>" + kFull + "</Legacy>"), true},
      {"version not a number", Hex("<Legacy Ver=\"x51200\">" + kFull + "</Legacy>"), true},
      {"comment before the root", Hex("<!-- legacy -->" + good), true},
      {"document type with an entity", Hex("<!DOCTYPE Legacy [<!ENTITY n \"Set1\">]>" + good), true},
      // A record short or long of its values moves every later record of its kind.
      {"a short record between whole ones",
       Hex(Document(kSetRecord + E("TTRSRoot", R(S("t") + I(1)) + " " + R(S("u")) + " " + R(S("v") + I(3))))), true},
      {"a long record between whole ones",
       Hex(Document(kSetRecord + E("TTRSRoot", R(S("t") + I(1) + I(2)) + "<!-- next -->" + R(S("v") + I(3))))), true},
      {"unknown type letter in a record before another",
       Hex(Document(kSetRecord + E("View", R(I(1) + "<A T=\"Z\" V=\"v\"/>" + I(1) + S("")) +
                                               R(I(2) + S("Section") + I(2) + S("v2"))))),
       true},
      {"value without V in a record before another",
       Hex(Document(kSetRecord +
                    E("View", R(I(1) + "<A T=\"S\"/>" + I(1) + S("")) + R(I(2) + S("Section") + I(2) + S("v2"))))),
       true},
  };
  for (const Case& c : cases) {
    log.Clear();
    document = QORTestNamedDocument("Part1.qvr");
    // StoreText and not Store, since the rows hold the stored characters already, some of them
    // wrong on purpose.
    StoreText(c.stored);
    const auto set = Read(S_OK);
    // The result is S_OK for a refused document too, so the difference shows in the contents of
    // the set and in the reports.
    ASSERT_TRUE(set) << c.label;
    EXPECT_EQ(QORTestNameOf(set), "") << c.label;
    EXPECT_TRUE(Annotations(set).empty()) << c.label;
    EXPECT_TRUE(Views(set).empty()) << c.label;
    EXPECT_TRUE(TTRS(set).empty()) << c.label;
    EXPECT_TRUE(Captures(set).empty()) << c.label;
    // The first two rows hold no whole octet; they count as no document and not as a damaged one,
    // so nothing is reported for them.
    EXPECT_EQ(!log.Reports().empty(), c.reported) << c.label;

    // The reader itself answers the failure, with every output empty.
    Access::LegacyRead read;
    // Reads the same container a second time, now without making objects. GenerateWithOldParser
    // does not pass this failure on to its caller.
    EXPECT_EQ(Access::ExtractAttributes(services, container.get(), read), E_FAIL) << c.label;
    EXPECT_EQ(read.annotationCount + read.viewCount + read.ttrsCount + read.refFrameCount + read.captureCount, 0)
        << c.label;
    EXPECT_TRUE(read.setValues.IsEmpty() && read.annotations.IsEmpty() && read.ttrsIds.IsEmpty()) << c.label;
  }
}

TEST_F(QORLegacyDocument, MissingPiecesAndArguments) {
  // No child container, and no stream in it.
  container = QORTestAnnotationContainerOf(document.get(), kVersion);
  auto set = Read();
  ASSERT_TRUE(set);
  EXPECT_TRUE(Annotations(set).empty());
  container->CreateChildContainer(QORTestModelContainer);
  set = Read();
  ASSERT_TRUE(set);
  Access::LegacyRead read;
  EXPECT_EQ(Access::ExtractAttributes(services, container.get(), read), E_FAIL);
  EXPECT_EQ(Access::ExtractAttributes(services, nullptr, read), E_FAIL);

  // A null container still gives the empty set; a null representation or out-pointer nothing.
  QORIDAKLightSet* raw = nullptr;
  EXPECT_EQ(Access::GenerateWithOldParser(services, QORIProductRep_var(instance.get()), document, nullptr, &raw), S_OK);
  ASSERT_NE(raw, nullptr);
  // Gives the set of the last call an owner before raw is used again below.
  const auto made = QORIDAKLightSet_var::Adopt(raw);
  // Stands for some address that is not null and is not followed: the failing call has to
  // overwrite it with null, which a pointer that was null from the start could not show.
  raw = reinterpret_cast<QORIDAKLightSet*>(&raw);
  EXPECT_EQ(Access::GenerateWithOldParser(services, QORIProductRep_var(), document, container.get(), &raw), E_FAIL);
  EXPECT_EQ(raw, nullptr);
  EXPECT_EQ(
      Access::GenerateWithOldParser(services, QORIProductRep_var(instance.get()), document, container.get(), nullptr),
      E_FAIL);
  // Missing pieces and arguments pass in silence, where a damaged document is reported.
  EXPECT_TRUE(log.Reports().empty());
}

TEST_F(QORLegacyDocument, KindsReadOnTheirOwn) {
  // Two "Annotation" elements: no annotation and no annotation link; the other kinds are read.
  // No "CaptureRoot": no capture.
  const std::string body = kSetRecord + kAnnotations + kAnnotations + kViews + kTTRS + kFrames + kLinks;
  Store(Document(body));
  const auto set = Read();
  ASSERT_TRUE(set);
  EXPECT_EQ(QORTestNameOf(set), "Set1");
  EXPECT_TRUE(Annotations(set).empty());
  EXPECT_EQ(Views(set).size(), 2u);
  EXPECT_EQ(TTRS(set).size(), 1u);
  EXPECT_EQ(Frames(set).size(), 1u);
  EXPECT_TRUE(Captures(set).empty());
  // The paths come through although the annotation links are gone, since the links of a kind stand
  // or fall with their own kind.
  EXPECT_EQ(Paths(TTRS(set)[0]), (std::vector<std::vector<int>>{{12, 7, 0}, {5}}));

  Access::LegacyRead read;
  EXPECT_EQ(Access::ExtractAttributes(services, container.get(), read), S_OK);
  EXPECT_EQ(read.annotationCount, 0);
  // The document does hold "TId" and "Gr" elements; they are left uncollected together with the
  // doubled annotations.
  EXPECT_TRUE(read.ttrsIds.IsEmpty());
  EXPECT_TRUE(read.orderGroups.IsEmpty());
  EXPECT_EQ(read.viewCount, 2);
  // The values lie flat behind one another: two views of four values make 8. CreateDAKLightView
  // takes them in this form, along with the count.
  EXPECT_EQ(read.views.Size(), 8);
  EXPECT_EQ(read.viewDAKIds.Size(), 2);
  EXPECT_EQ(read.viewPlanes.Size(), 2);
  EXPECT_EQ(read.captureCount, 0);
  // Link elements of a kind whose element is absent are still collected.
  EXPECT_EQ(read.cameras.Size(), 1);
}

// The creators get hand-made value lists without a document or a parser, so counts and value types
// can be given that do not agree with each other.
TEST_F(QORLegacyDocument, RecordCreators) {
  auto kernel = QORMake<QORDAKLightContainer>();
  auto factory = QORQuery<QORIDAKLightModelFactory>(kernel.get());
  QORIDAKLightSet_var set;
  ASSERT_EQ(factory->CreateLightSet(set.Out(), nullptr), S_OK);
  // Puts the values into one flat sequence in the order given. Nothing marks where a record
  // starts; that follows from how many values the kind has.
  auto values = [](std::initializer_list<QORCORBAAny> list) {
    _SEQUENCE_CORBAAny sequence;
    for (const auto& v : list) sequence.Append(v);
    return sequence;
  };
  // Stands wherever the content of a text does not matter.
  const QORUnicodeString n(u"n");
  // A view record with a text where its index is: made with index 0, so that the next one keeps
  // its place.
  const auto views = values({QORCORBAAny(1), QORCORBAAny(n), QORCORBAAny(n), QORCORBAAny(n), QORCORBAAny(2),
                             QORCORBAAny(n), QORCORBAAny(7), QORCORBAAny(n)});
  EXPECT_EQ(Access::CreateDAKLightView(services, factory, set, 2, views), S_OK);
  ASSERT_EQ(Views(set).size(), 2u);
  // The first four values are 1, n, n, n. The third is the index and holds a text, so it reads 0;
  // the second record starts at the fifth value and gets its own 7.
  EXPECT_EQ(NumbersOf(Views(set)[0]).index, 0);
  EXPECT_EQ(NumbersOf(Views(set)[1]).index, 7);
  // More records counted than held: those held are made.
  EXPECT_EQ(
      Access::CreateTTRSLight(services, factory, set, 3, values({QORCORBAAny(n), QORCORBAAny(1), QORCORBAAny(n)})),
      S_OK);
  // Three records are counted and three values given: n and 1 make the first record, and the n
  // left over is no whole one.
  EXPECT_EQ(TTRS(set).size(), 1u);
  // The annotation creator tells whether it made one.
  EXPECT_EQ(Access::CreateDAKLightModel(services, factory, set, 0, {}), E_FAIL);
  // One value out of nine makes no annotation and so gives E_FAIL, where the TTRS creator above
  // answers S_OK although it made fewer than were counted.
  EXPECT_EQ(Access::CreateDAKLightModel(services, factory, set, 1, values({QORCORBAAny(1)})), E_FAIL);
  // Nine values are one whole annotation record, so this call makes one and succeeds.
  EXPECT_EQ(Access::CreateDAKLightModel(
                services, factory, set, 1,
                values({QORCORBAAny(1), QORCORBAAny(1), QORCORBAAny(n), QORCORBAAny(1), QORCORBAAny(0), QORCORBAAny(0),
                        QORCORBAAny(0), QORCORBAAny(n), QORCORBAAny(n)})),
            S_OK);
  // A capture whose active view is not in the set: no active view, its other values set, nothing
  // reported.
  EXPECT_EQ(Access::CreateDAKLightCapture(
                services, factory, set, 1,
                values({QORCORBAAny(4), QORCORBAAny(3), QORCORBAAny(1), QORCORBAAny(n), QORCORBAAny(n)})),
            S_OK);
  ASSERT_EQ(Captures(set).size(), 1u);
  // The record asks for view 3, while the set holds two views, with the indices 0 and 7. The
  // capture is made all the same and keeps its own index 4.
  QORBaseUnknown_var active;
  QORQuery<QORIDAKLightCapture>(Captures(set)[0])->GetActiveView(active.Out());
  EXPECT_FALSE(active);
  EXPECT_EQ(NumbersOf(Captures(set)[0]).index, 4);
  EXPECT_TRUE(log.Reports().empty());
  // Null factory or set.
  for (auto create : {&Access::CreateDAKLightModel, &Access::CreateDAKLightView, &Access::CreateTTRSLight,
                      &Access::CreateRefFrameLight, &Access::CreateDAKLightCapture}) {
    // The five creators share one signature, so the loop can hold them in one pointer type. They
    // are given the same values, though these are laid out for views, because the null argument is
    // what has to fail.
    EXPECT_EQ(create(services, nullptr, set, 1, views), E_FAIL);
    EXPECT_EQ(create(services, factory, nullptr, 1, views), E_FAIL);
  }
}

// Below the plain-stream version, an instance's light model comes from the legacy document; a
// document without root product loads nothing.
TEST_F(QORLegacyDocument, TheVersionDispatchReachesTheReader) {
  // 51499 is one below 51500, the version under which the plain streams are stored. Root and
  // container both get it, as a root that disagrees would be refused.
  Store(Document(kFull, 51499), 51499);
  // Gives up the fixture's own handle; the service is handed the document and has to get to the
  // container from there.
  container.reset();
  QORIDAKList_var list;
  ASSERT_EQ(QORCreateQORIDAKList(list.Out()), S_OK);
  QORRawCollPV instances;
  QORListValQORUnicodeString names;
  // The list holds untyped pointers, so the address must be that of the right base.
  // QORTestInstance is a QORIProductRep as well, and the step through QORIProduct settles which
  // one is meant.
  instances.Append(static_cast<QORBaseUnknown*>(static_cast<QORIProduct*>(instance.get())));
  names.Append(QORUnicodeString("Part1.qvr"));
  {
    // The flag true stands for a document in a product structure, false in the second block for
    // one without root product. The blocks end the first editor before the second is made.
    const QORTestCurrentEditor editor(true);
    // A plain copy of the pointer, because the call wants the address of one; the counts below
    // look at the list it points to.
    QORIDAKList* raw = list.get();
    EXPECT_EQ(services.GetDAKLightModel(document, &raw, 1, &instances, &names), S_OK);
    ASSERT_EQ(list->Count(), 1);
    QORIDAKComponent_var loaded;
    list->Item(0, loaded.Out());
    EXPECT_EQ(QORTestNameOf(loaded), "Set1");
    auto set = QORQuery<QORIDAKLightSet>(loaded.get());
    EXPECT_EQ(Annotations(set).size(), 2u);
    // The instance got its set and was taken out of the list; one that gets none stays in it.
    EXPECT_EQ(instances.Size(), 0);
    // Shown like any loaded set.
    EXPECT_EQ(instance->redraws, 1);
  }
  {
    const QORTestCurrentEditor editor(false);
    // Emptied first, so that the count of 0 below speaks for this load and not for the one before.
    list->RemoveAll();
    QORIDAKList* raw = list.get();
    EXPECT_EQ(services.GetDAKLightModel(document, &raw, 1, &instances, &names), S_OK);
    EXPECT_EQ(list->Count(), 0);
  }
  EXPECT_TRUE(log.Reports().empty());
}

}  // namespace
