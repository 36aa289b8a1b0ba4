// The stream extensions of representation classes and the visualisation manager of the platform.
#include <gtest/gtest.h>

#include <memory>

#include "visualization/QOR2DBagRep.h"
#include "visualization/QOR2DCustomRep.h"
#include "visualization/QOR2DTextGP.h"
#include "visualization/QOR3DBagRep.h"
#include "visualization/QOR3DViewpoint.h"
#include "visualization/QORI3DGeoVisu.h"
#include "visualization/QORProtocolLoqStream.h"
#include "visualization/QORVisManager.h"
#include "visualization/QORVizBaseCodeExtension.h"

namespace {
// Looks the class up under the stream protocol and hands the raw result to a _var, so the tests
// release nothing themselves. A class without an extension, or a null name, gives a null _var.
QORVizBaseCodeExtension_var Extension(const char* className) {
  return QORVizBaseCodeExtension_var::Adopt(
      QORVizBaseCodeExtension::GetExt(QORProtocolLoqStream::ClassID(), className));
}

TEST(QORVizBaseCodeExtension, EachStreamedClassReadsBackWhatItWrote) {
  auto custom = std::make_unique<QOR2DCustomRep>();
  custom->AddGP(std::make_unique<QOR2DTextGP>(u"abc", 1.0, 2.0, 3.0));
  QORRep_ptr child(custom.release());
  auto bag = std::make_unique<QOR3DBagRep>();
  // Takes the pointer over from child, which is why the custom representation was moved into a
  // QORRep_ptr first.
  bag->AddOwnedChild(child);
  bag->SetGraphicAttributeSet({5u, 6u});
  QORRep_ptr bag3D(bag.release());
  QORRep_ptr bag2D(new QOR2DBagRep);
  for (QORRep* rep : {bag3D.get(), bag2D.get()}) {
    QORVizBaseCodeExtension_var extension = Extension(rep->IsA());
    ASSERT_NE(extension, nullptr) << rep->IsA();
    QORStreamer streamer;
    // Puts the representation at offset 4 rather than 0, which shows that Stream appends to what
    // is there and that Unstream starts at the current position.
    streamer.WriteInt(42);
    ASSERT_EQ(extension->Stream(rep, streamer), S_OK);
    ASSERT_EQ(streamer.SetPosition(4), S_OK);
    QORRep* raw = nullptr;
    ASSERT_EQ(extension->Unstream(streamer, &raw), S_OK);
    // Unstream hands back a raw pointer that the caller owns, so it goes into an owner before the
    // checks.
    QORRep_ptr read(raw);
    EXPECT_STREQ(read->IsA(), rep->IsA());
    EXPECT_EQ(read->GetGraphicAttributeSet(), rep->GetGraphicAttributeSet());
    // Unstream has to use up exactly what Stream wrote, or data following it in the same streamer
    // would be read from the wrong place.
    EXPECT_EQ(streamer.Remaining(), 0u);
    if (const auto* readBag = dynamic_cast<const QORBagRep*>(read.get())) {
      // Both representations in the loop are bags, so the cast holds for either.
      EXPECT_EQ(readBag->GetChildCount(), static_cast<const QORBagRep*>(rep)->GetChildCount());
    }
  }
}

TEST(QORVizBaseCodeExtension, OnlyTheStreamedClassesUnderTheStreamProtocolHaveOne) {
  EXPECT_NE(Extension("QOR2DCustomRep"), nullptr);
  EXPECT_EQ(Extension("QOR2DLineRep"), nullptr);
  EXPECT_EQ(Extension(nullptr), nullptr);
  // The class name alone is not enough: the same name under another protocol finds nothing.
  EXPECT_EQ(QORVizBaseCodeExtension::GetExt(QORNamedIID("OtherProtocol"), "QOR3DBagRep"), nullptr);
  // A representation of another class is not streamed under this one's name.
  QORRep_ptr bag2D(new QOR2DBagRep);
  QORStreamer streamer;
  // The class is checked before anything is written, so the streamer is still empty afterwards.
  EXPECT_EQ(Extension("QOR3DBagRep")->Stream(bag2D.get(), streamer), E_FAIL);
  EXPECT_TRUE(streamer.IsEmpty());
}

TEST(QORVizBaseCodeExtension, DamagedOrForeignBytesAreRefusedWhereTheyStand) {
  QORRep_ptr bag2D(new QOR2DBagRep);
  QORStreamer streamer;
  ASSERT_EQ(Extension("QOR2DBagRep")->Stream(bag2D.get(), streamer), S_OK);
  std::vector<std::uint8_t> bytes = streamer.Bytes();
  // Read as another class; then with a byte flipped; then cut short.
  for (int damage = 0; damage < 3; ++damage) {
    std::vector<std::uint8_t> copy = bytes;
    // Pass 0 keeps the bytes whole and reads them with the other bag's extension, pass 1 flips the
    // lowest bit of the last byte, and pass 2 drops that byte.
    if (damage == 1) copy[copy.size() - 1] ^= 0x01;
    if (damage == 2) copy.resize(copy.size() - 1);
    QORStreamer read(copy);
    QORRep* rep = reinterpret_cast<QORRep*>(0x1);
    EXPECT_EQ(Extension(damage == 0 ? "QOR3DBagRep" : "QOR2DBagRep")->Unstream(read, &rep), E_FAIL) << damage;
    EXPECT_EQ(rep, nullptr) << damage;
    EXPECT_EQ(read.GetPosition(), 0u) << damage;
  }
}

TEST(QORVisManager, AttachmentsHoldTheirObjectUntilTheViewpointIsDetached) {
  QORVisManager* manager = QORVisManager::GetVisManager();
  ASSERT_NE(manager, nullptr);
  auto viewpoint = QORMake<QOR3DViewpoint>();
  auto object = QORMake<QOR3DViewpoint>();
  const auto path = QORMake<QORPathElement>();
  path->AddChildElement(object);
  EXPECT_EQ(manager->AttachTo(path, viewpoint, {IID_QORI3DGeoVisu}, nullptr, 0, 0, 0, 0, 0), S_OK);
  EXPECT_EQ(manager->GetAttachedCount(viewpoint), 1);
  EXPECT_TRUE(manager->IsAttached(viewpoint, object));
  // An empty interface list is refused even though the path is good; the next call has a good list
  // but a path without elements.
  EXPECT_EQ(manager->AttachTo(path, viewpoint, {}, nullptr, 0, 0, 0, 0, 0), E_FAIL);
  const auto empty = QORMake<QORPathElement>();
  EXPECT_EQ(manager->AttachTo(empty, viewpoint, {IID_QORI3DGeoVisu}, nullptr, 0, 0, 0, 0, 0), E_FAIL);
  EXPECT_EQ(manager->DetachFrom(viewpoint, 0), S_OK);
  EXPECT_EQ(manager->GetAttachedCount(viewpoint), 0);
  EXPECT_FALSE(manager->IsAttached(viewpoint, object));

  // Availability is shared by the whole process, so it must be set back to true or later tests
  // would get a null manager.
  QORVisManager::SetAvailable(false);
  EXPECT_EQ(QORVisManager::GetVisManager(), nullptr);
  QORVisManager::SetAvailable(true);
}
}  // namespace
