// The recording render: texts become outlines, bags and placements are rebuilt around them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "QORKOVDrawRender.h"
#include "QORTestLogCapture.h"
#include "math/QOR4x4Matrix.h"
#include "visualization/QOR2DBagRep.h"
#include "visualization/QOR2DCustomRep.h"
#include "visualization/QOR2DLineRep.h"
#include "visualization/QOR2DPerforatedPolygonRep.h"
#include "visualization/QOR2DTextGP.h"
#include "visualization/QOR2DTo3DRep.h"
#include "visualization/QOR3DBagRep.h"
#include "visualization/QORSupport.h"
#include "visualization/QORWriteSceneGraph.h"

namespace {
// Draws small trees of representations through a recording render and checks the new tree that
// comes out. Most tests build a source tree with TextRep, pass it through Redraw, and walk the
// result downwards with As, asserting each pointer before using it. The render keeps finished
// representations as records, and GetResultRep hands one out and removes it, so a draw has to come
// before the result is asked for. The last two tests drive the render directly, because they need
// several records at once or look at what is left when the render ends.
constexpr QORGraphicAttributeSet kTextAttributes{0x11223344u, 0x55667788u};

// The text stands at the origin with height 10, which the expected coordinates below rely on. The
// flag picks the outcome: unfilled text is recorded as lines, filled text as one perforated
// polygon. The fixed attributes let a test recognise them again on the redrawn parts.
std::unique_ptr<QOR2DCustomRep, QORRepDestroyer> TextRep(const char16_t* text, bool filled = false) {
  auto rep = std::unique_ptr<QOR2DCustomRep, QORRepDestroyer>(new QOR2DCustomRep);
  rep->AddGP(std::make_unique<QOR2DTextGP>(QORUnicodeString(text), 0.0, 0.0, 10.0, filled));
  rep->SetGraphicAttributeSet(kTextAttributes);
  return rep;
}

QORRep_ptr Redraw(QORRep& rep, int drawing = 1) {
  QORSupport support(100, 100);
  QORKOVDrawRender render(support, drawing);
  rep.Draw(render, 1);
  // The level has to be back at zero once the outermost Draw returns; another value would mean
  // that a representation was begun and not ended.
  EXPECT_EQ(render.GetLevel(), 0);
  QORRep_ptr result = render.GetResultRep();
  // Taking the result also removes its record, so a whole tree must have been folded into at most
  // one record. A second one left here would mean that some part was not gathered into its parent.
  EXPECT_EQ(render.GetRecordCount(), 0);
  return result;
}

template <class T>
T* As(QORRep* rep) {
  // The cast gives null for a representation of another class and for a null input alike, so one
  // ASSERT_NE after it covers both a missing result and one of the wrong kind.
  return dynamic_cast<T*>(rep);
}

TEST(QORKOVDrawRender, ATextOfTwoContoursBecomesTwoLinesInARebuiltBag) {
  auto text = TextRep(u"AB");
  text->SetInheritanceMode(0xF0000005u);
  QORRep_ptr result = Redraw(*text);
  auto* bag = As<QOR2DBagRep>(result.get());
  ASSERT_NE(bag, nullptr);
  ASSERT_EQ(bag->GetChildCount(), 2);
  for (int i = 0; i < 2; ++i) {
    auto* line = As<QOR2DLineRep>(bag->GetChild(i));
    ASSERT_NE(line, nullptr);
    // Five points for a box of four corners: the outline is closed by repeating its first point.
    EXPECT_EQ(line->GetPointCount(), 5);
    EXPECT_EQ(line->GetGraphicAttributeSet(), kTextAttributes);
    EXPECT_TRUE(bag->IsChildOwned(i));
  }
  // The second character's box starts one advance (0.6 of the height) further.
  EXPECT_FLOAT_EQ(As<QOR2DLineRep>(bag->GetChild(1))->GetPoints()[0], 6.0f);
  // The rebuilt bag takes the ended representation's attributes and its masked inheritance.
  EXPECT_EQ(bag->GetGraphicAttributeSet(), kTextAttributes);
  // The top four bits are dropped on the way: 0xF0000005 set on the text comes back as 0x00000005.
  EXPECT_EQ(bag->GetInheritanceMode(), 0x00000005u);
}

TEST(QORKOVDrawRender, AFilledFontGivesOnePolygonOfAllContours) {
  auto text = TextRep(u"A B", true);
  QORRep_ptr result = Redraw(*text);
  auto* bag = As<QOR2DBagRep>(result.get());
  ASSERT_NE(bag, nullptr);
  ASSERT_EQ(bag->GetChildCount(), 1);
  auto* polygon = As<QOR2DPerforatedPolygonRep>(bag->GetChild(0));
  ASSERT_NE(polygon, nullptr);
  // Three characters but two contours, since the space has no outline. The contours share one
  // polygon instead of becoming a child each.
  EXPECT_EQ(polygon->GetContourCount(), 2);
}

TEST(QORKOVDrawRender, APlacedTextIsRebuiltAtItsPlacement) {
  auto bag2d = std::unique_ptr<QOR2DBagRep, QORRepDestroyer>(new QOR2DBagRep);
  // release() gives up the first smart pointer's hold, so that the representation is not destroyed
  // twice, once by each kind of pointer.
  QORRep_ptr text(TextRep(u"X").release());
  bag2d->AddOwnedChild(text);
  auto placed = std::unique_ptr<QOR2DTo3DRep, QORRepDestroyer>(
      new QOR2DTo3DRep(std::move(bag2d), {5, 6, 7}, {0, 1, 0}, {0, 0, 1}));
  placed->SetPlacementValue(3);
  QOR3DBagRep root;
  QORRep_ptr placedRep(placed.release());
  root.AddOwnedChild(placedRep);

  QORRep_ptr result = Redraw(root);
  auto* bag = As<QOR3DBagRep>(result.get());
  ASSERT_NE(bag, nullptr);
  ASSERT_EQ(bag->GetChildCount(), 1);
  EXPECT_EQ(bag->GetMatrix(), nullptr);
  auto* rebuilt = As<QOR2DTo3DRep>(bag->GetChild(0));
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(rebuilt->GetOrigin(), (QORMathPoint{5, 6, 7}));
  EXPECT_EQ(rebuilt->GetFirstAxis(), (QORMathVector{0, 1, 0}));
  EXPECT_EQ(rebuilt->GetSecondAxis(), (QORMathVector{0, 0, 1}));
  EXPECT_EQ(rebuilt->GetPlacementValue(), 3);
  ASSERT_NE(rebuilt->GetBag(), nullptr);
  ASSERT_EQ(rebuilt->GetBag()->GetChildCount(), 1);
  // There are two bags below the placement: the outer one stands for the bag that was placed, the
  // inner one for the text itself, whose single character gives one line.
  auto* lines = As<QOR2DBagRep>(rebuilt->GetBag()->GetChild(0));
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines->GetChildCount(), 1);
  EXPECT_NE(As<QOR2DLineRep>(lines->GetChild(0)), nullptr);

  // The redrawn tree is one the scene-graph writer knows.
  char* bytes = nullptr;
  int size = 0;
  EXPECT_EQ(QORWriteSceneGraph(result.get(), &bytes, &size, 40), S_OK);
  std::free(bytes);
}

TEST(QORKOVDrawRender, APlacedBagKeepsItsMatrixAndLaterPlacementsGetSubBags) {
  // Both cases below place their inner bag with this same matrix, so it must come through the
  // redraws unchanged.
  const QOR4x4Matrix_var m =
      QORMake<QOR4x4Matrix>(QORMathPoint{1, 1, 1}, QORMathVector{1, 0, 0}, QORMathVector{0, 1, 0});
  // Alone: the rebuilt bag takes the matrix.
  {
    auto inner = std::unique_ptr<QOR3DBagRep, QORRepDestroyer>(new QOR3DBagRep);
    inner->SetMatrix(m);
    QORRep_ptr text(TextRep(u"Y").release());
    inner->AddOwnedChild(text);
    QOR3DBagRep root;
    QORRep_ptr innerRep(inner.release());
    root.AddOwnedChild(innerRep);
    QORRep_ptr result = Redraw(root);
    auto* bag = As<QOR3DBagRep>(result.get());
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(bag->GetChildCount(), 1);
    auto* placedBag = As<QOR3DBagRep>(bag->GetChild(0));
    ASSERT_NE(placedBag, nullptr);
    auto* matrix = dynamic_cast<QOR4x4Matrix*>(placedBag->GetMatrix());
    ASSERT_NE(matrix, nullptr);
    // The values are compared apart from the pointer: a shared matrix would tie the result to the
    // model, and a later change to one would show in the other.
    EXPECT_NE(matrix, m.get());  // a copy of its own
    EXPECT_EQ(matrix->Values(), m->Values());
  }
  // After texts were recorded: the placed records get a sub-bag of their own with the matrix.
  {
    auto inner = std::unique_ptr<QOR3DBagRep, QORRepDestroyer>(new QOR3DBagRep);
    inner->SetMatrix(m);
    QORRep_ptr text(TextRep(u"Y").release());
    inner->AddOwnedChild(text);
    QOR3DBagRep root;
    QORRep_ptr first(TextRep(u"Z").release());
    root.AddOwnedChild(first);
    QORRep_ptr innerRep(inner.release());
    root.AddOwnedChild(innerRep);
    QORRep_ptr result = Redraw(root);
    auto* bag = As<QOR3DBagRep>(result.get());
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(bag->GetChildCount(), 2);
    EXPECT_NE(As<QOR2DBagRep>(bag->GetChild(0)), nullptr);
    auto* rebuiltInner = As<QOR3DBagRep>(bag->GetChild(1));
    ASSERT_NE(rebuiltInner, nullptr);
    // With the text Z already recorded, the matrix sits one bag deeper: root, rebuilt inner bag
    // without a matrix, sub-bag with the matrix, then the bag of Y's line. In the first case the
    // rebuilt inner bag carried the matrix itself.
    EXPECT_EQ(rebuiltInner->GetMatrix(), nullptr);
    ASSERT_EQ(rebuiltInner->GetChildCount(), 1);
    auto* sub = As<QOR3DBagRep>(rebuiltInner->GetChild(0));
    ASSERT_NE(sub, nullptr);
    ASSERT_NE(dynamic_cast<QOR4x4Matrix*>(sub->GetMatrix()), nullptr);
    EXPECT_NE(As<QOR2DBagRep>(sub->GetChild(0)), nullptr);
  }
}

TEST(QORKOVDrawRender, NothingIsRecordedForAHiddenDrawingOrATextWithoutOutline) {
  auto text = TextRep(u"AB");
  EXPECT_EQ(Redraw(*text, 0), nullptr);
  // The capture starts after the hidden drawing, so the report checked below comes from the blank
  // text.
  QORTestLogCapture log;
  auto blank = TextRep(u"  ");
  EXPECT_EQ(Redraw(*blank), nullptr);
  EXPECT_TRUE(log.Reported("ON POINTER "));
  QOR3DBagRep empty;
  // A bag without children records nothing, so no empty bag is handed back.
  EXPECT_EQ(Redraw(empty), nullptr);
}

TEST(QORKOVDrawRender, TheModelsRepresentationIsNeverTakenIntoTheResult) {
  auto model = TextRep(u"M");
  QOR3DBagRep root;
  // AddChild, unlike AddOwnedChild elsewhere, leaves the model with its own pointer, which is what
  // allows it to be inspected after the result is gone.
  root.AddChild(model.get());
  QORRep_ptr result = Redraw(root);
  ASSERT_NE(result, nullptr);
  auto* bag = As<QOR3DBagRep>(result.get());
  ASSERT_EQ(bag->GetChildCount(), 1);
  EXPECT_NE(bag->GetChild(0), model.get());
  // The result is destroyed first on purpose: had it taken over the model's representation, the
  // next line would read a destroyed object.
  result.reset();
  EXPECT_EQ(model->GetGPCount(), 1);  // still whole after the result went
}

// A representation of space that is neither a bag nor a placement: its records go up as they are.
class Other3DRep : public QORRep {
  QOR_DECLARE_REP_CLASS(Other3DRep, QORRep)
 public:
  bool Is3D() const override { return true; }
  // Not owned: the text has to outlive the drawing, and its creator destroys it.
  QOR2DCustomRep* child = nullptr;

 protected:
  void DrawContent(QORDrawRender& render, int inside) override { child->Draw(render, inside); }
};

TEST(QORKOVDrawRender, RecordsOfAnotherRepresentationOfSpaceGoUpUnchanged) {
  auto text = TextRep(u"Q");
  QOR3DBagRep root;
  auto* other = new Other3DRep;
  other->child = text.get();
  QORRep_ptr otherRep(other);
  root.AddOwnedChild(otherRep);
  QORRep_ptr result = Redraw(root);
  auto* bag = As<QOR3DBagRep>(result.get());
  ASSERT_NE(bag, nullptr);
  ASSERT_EQ(bag->GetChildCount(), 1);
  // The text's bag hangs directly under the root's, with no level in between for the other
  // representation.
  EXPECT_NE(As<QOR2DBagRep>(bag->GetChild(0)), nullptr);
}

TEST(QORKOVDrawRender, ARenderEndedWithRecordsLeftReportsTheLeakAndEndsThem) {
  QORTestLogCapture log;
  auto text = TextRep(u"AB");
  {
    QORSupport support(100, 100);
    QORKOVDrawRender render(support, 1);
    text->Draw(render, 1);
    // Two separate draws at the outermost level leave two records. GetResultRep takes one, so one
    // is still held when the render goes out of scope.
    text->Draw(render, 1);
    QORRep_ptr first = render.GetResultRep();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(render.GetRecordCount(), 1);
  }
  // Checked after the inner scope because the report is raised when the render is destroyed.
  EXPECT_TRUE(log.Reported("Rep Leak"));  // and LeakSanitizer sees nothing left
  log.Clear();
  {
    QORSupport support(100, 100);
    QORKOVDrawRender render(support, 1);
    // Asking a render that drew nothing gives null, and its end raises no report.
    EXPECT_EQ(render.GetResultRep(), nullptr);
  }
  EXPECT_FALSE(log.Reported("Rep Leak"));
}

TEST(QORKOVDrawRender, ExtractLevelRepsTakesTheFirstRecordOfThatLevel) {
  QORSupport support(100, 100);
  QORKOVDrawRender render(support, 1);
  // Starts out non-null so that the call can be seen to clear it when no record of the level
  // exists.
  QORBaseUnknown_var matrix = QORMake<QOR4x4Matrix>();
  EXPECT_EQ(render.ExtractLevelReps(0, matrix), nullptr);
  EXPECT_EQ(matrix, nullptr);
  auto a = TextRep(u"A");
  // One character against two makes the records distinguishable by their child counts, 1 and 2,
  // which shows that they come out in the order drawn.
  auto b = TextRep(u"BB");
  a->Draw(render, 1);
  b->Draw(render, 1);
  QORRep_ptr first = render.ExtractLevelReps(0, matrix);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(static_cast<QOR2DBagRep*>(first.get())->GetChildCount(), 1);
  QORRep_ptr second = render.ExtractLevelReps(0, matrix);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(static_cast<QOR2DBagRep*>(second.get())->GetChildCount(), 2);
  EXPECT_EQ(render.IsA(), std::string("QORKOVDrawRender"));
  EXPECT_TRUE(render.IsAKindOf("QORDrawRender"));
}
}  // namespace
