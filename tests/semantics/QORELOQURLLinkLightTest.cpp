// The URL link of a light annotation: the URL part of its attribute string, read once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QORELOQURLLinkLight.h"
#include "QORTestLightObjects.h"
#include "annotations/QORILOQURLLink.h"
#include "lightkernel/QORDAKLightDAK.h"
#include "objectmodeler/QORIAlias.h"
#include "objectmodeler/QORILinkableObject.h"

namespace {

std::vector<std::string> Utf8(const QORListValQORUnicodeString& list) {
  std::vector<std::string> out;
  for (const QORUnicodeString& item : list) out.push_back(item.ConvertToUTF8());
  return out;
}

// Builds annotations from a type code and an attribute string, and reads a link's URLs as plain
// strings.
class QORELOQURLLinkLightTest : public QORTestLightObjectsFixture {
 protected:
  // The type and the string are set before any link is asked for. The order matters, because the
  // URLs are read once and later changes to the string are not seen.
  QORIDAKLightModel_var Annotation(unsigned short type, const char16_t* attributes) {
    QORIDAKLightModel_var model;
    EXPECT_EQ(container->CreateLightModel(model.Out(), set), S_OK);
    EXPECT_EQ(QORVar<QORIDAKLightObject>::CastTo(model)->SetType(type), S_OK);
    EXPECT_EQ(model->SetAttributes(QORUnicodeString(attributes)), S_OK);
    return model;
  }

  static std::vector<std::string> URLs(QORILOQURLLink* link) {
    // Starts null, so the list has to be made by the link. The text "no list" keeps a missing list
    // apart from an empty one.
    std::unique_ptr<QORListValQORUnicodeString> list;
    EXPECT_EQ(link->GetURLList(list), S_OK);
    EXPECT_TRUE(list);
    return list ? Utf8(*list) : std::vector<std::string>{"no list"};
  }
};

// The string is cut at each "#x&" and the first two pieces are dropped. "t1#x&t2#x&u1#x&u2" gives
// t1, t2, u1 and u2, of which u1 and u2 are the URLs.
TEST_F(QORELOQURLLinkLightTest, TheURLsAreThePiecesBehindTheSecondSeparator) {
  struct Case {
    unsigned short type;
    const char16_t* attributes;
    std::vector<std::string> urls;
  };
  // The second separator decides whether there are URLs: "t1#x&t2" has none, but "t1#x&t2#x&" has
  // one, which is empty and counts. In the type 5 case the dropped pieces are "0^0^A;4;7" and
  // "$)", and the ";" and "=" inside the first URL do not cut it.
  const Case cases[] = {
      // A flag note: its two texts, then its URLs.
      {2, u"t1#x&t2#x&u1#x&u2", {"u1", "u2"}},
      {2, u"t1#x&t2#x&", {""}},
      {2, u"t1#x&t2", {}},
      {2, u"t1", {}},
      {2, u"", {}},
      // Any other annotation puts the end mark in front of its URLs; a URL may hold any separator.
      {5, u"0^0^A;4;7#x&$)#x&http://a.example/x;y=1#x&u2", {"http://a.example/x;y=1", "u2"}},
      {29, u"3;1;Ra#x&$)#x&r:1", {"r:1"}},
      // Whatever the type code: every light annotation answers.
      {66, u"x#x&y#x&z", {"z"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QORUnicodeString(c.attributes).ConvertToUTF8());
    auto link = QORVar<QORILOQURLLink>::CastTo(Annotation(c.type, c.attributes));
    ASSERT_TRUE(link);
    EXPECT_EQ(URLs(link), c.urls);
    int count = -1;
    EXPECT_EQ(link->GetURLCount(&count), S_OK);
    // The count must agree with the list, for the single empty URL too, where it is 1.
    EXPECT_EQ(count, static_cast<int>(c.urls.size()));
  }
}

// The link keeps its own list, so callers may change or delete what they get.
TEST_F(QORELOQURLLinkLightTest, TheListHandedOutIsTheCallersCopy) {
  auto link = QORVar<QORILOQURLLink>::CastTo(Annotation(2, u"t1#x&t2#x&u1#x&u2"));
  std::unique_ptr<QORListValQORUnicodeString> first;
  ASSERT_EQ(link->GetURLList(first), S_OK);
  ASSERT_TRUE(first);
  first->RemoveAll();
  first->Append(QORUnicodeString(u"changed"));
  EXPECT_EQ(URLs(link), (std::vector<std::string>{"u1", "u2"}));
  // A list the caller already held is replaced, not appended to.
  std::unique_ptr<QORListValQORUnicodeString> reused = std::move(first);
  // The list passed in still holds "changed"; two entries afterwards, not three, show that it was
  // dropped.
  ASSERT_EQ(link->GetURLList(reused), S_OK);
  EXPECT_EQ(Utf8(*reused), (std::vector<std::string>{"u1", "u2"}));
}

TEST_F(QORELOQURLLinkLightTest, TheURLsAreFixedOnceRead) {
  auto model = Annotation(2, u"t1#x&t2#x&u1");
  auto link = QORVar<QORILOQURLLink>::CastTo(model);
  // These three calls answer S_OK but change nothing, so their result does not tell a caller that
  // the URL was added or removed.
  EXPECT_EQ(link->AddURL(QORUnicodeString(u"added")), S_OK);
  EXPECT_EQ(link->RemoveURL(QORUnicodeString(u"u1")), S_OK);
  EXPECT_EQ(link->Operation6(), S_OK);
  EXPECT_EQ(URLs(link), (std::vector<std::string>{"u1"}));
  // A later attribute string is not seen: the list was read when the link was first asked.
  ASSERT_EQ(model->SetAttributes(QORUnicodeString(u"t1#x&t2#x&v1#x&v2")), S_OK);
  // The link is asked for anew from the model and still gives u1: the list read earlier stays with
  // the annotation, not with one pointer to it.
  EXPECT_EQ(URLs(QORVar<QORILOQURLLink>::CastTo(model)), (std::vector<std::string>{"u1"}));
  int count = 0;
  EXPECT_EQ(link->GetURLCount(&count), S_OK);
  EXPECT_EQ(count, 1);
  // Only the null output is an error here.
  EXPECT_EQ(link->GetURLCount(nullptr), E_FAIL);
}

TEST_F(QORELOQURLLinkLightTest, AnAnnotationWhoseStringCannotBeReadHasNoURLs) {
  auto model = Annotation(2, u"t1#x&t2#x&u1");
  // Set before the link is asked for the first time; once the URLs have been read, a failing
  // string would no longer matter.
  QORTestFail(model, "GetAttributes");
  auto link = QORVar<QORILOQURLLink>::CastTo(model);
  ASSERT_TRUE(link);
  // The failed read does not reach the caller: GetURLList still succeeds and hands out a list,
  // which is empty.
  EXPECT_TRUE(URLs(link).empty());
  int count = -1;
  EXPECT_EQ(link->GetURLCount(&count), S_OK);
  EXPECT_EQ(count, 0);
}

// Unlike the URLs, the name is read again on each call: the second call, made after the kernel's
// GetName starts to fail, no longer gives "Flag Note.3".
TEST_F(QORELOQURLLinkLightTest, TheLinkIsNamedAfterTheAnnotation) {
  auto model = Annotation(2, u"t#x&s#x&u");
  ASSERT_EQ(QORVar<QORIDAKLightObject>::CastTo(model)->SetName(QORUnicodeString(u"Flag Note.3")), S_OK);
  auto link = QORVar<QORILOQURLLink>::CastTo(model);
  EXPECT_EQ(link->GetLinkName().ConvertToUTF8(), "Flag Note.3");
  // No alias: an empty name.
  QORTestFail(model, "GetName");
  EXPECT_TRUE(link->GetLinkName().IsEmpty());

  // A light annotation is no linkable object.
  int placeholder = 0;
  // The address of a local serves as a pointer that is not null, so it can be seen that the call
  // clears it. It is never used as an object.
  QORILinkableObject* linkable = reinterpret_cast<QORILinkableObject*>(&placeholder);
  EXPECT_EQ(link->GetLinkableObject(&linkable), E_FAIL);
  EXPECT_EQ(linkable, nullptr);
  EXPECT_EQ(link->GetLinkableObject(nullptr), E_FAIL);
}

// A light annotation that is also a linkable object.
class QORTestLinkableDAK final : public QORDAKLightDAK, public QORILinkableObject {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    // The linkable interface is tried first and everything else goes to the light annotation, so
    // the object answers all that a plain one does and this one more.
    if (QORAnswerInterfaces<QORTestLinkableDAK, QORILinkableObject>(this, iid, out) == S_OK) return S_OK;
    return QORDAKLightDAK::QueryInterface(iid, out);
  }
  QORDocument* GetDocument() override { return nullptr; }

 private:
  // Private, so an instance cannot live on the stack; it goes when its last reference is released.
  ~QORTestLinkableDAK() override = default;
};

TEST_F(QORELOQURLLinkLightTest, TheLinkableObjectIsTheAnnotationsWithAReference) {
  auto linkable = QORMake<QORTestLinkableDAK>();
  // The cast picks the light model side of an object that has two bases.
  auto link = QORVar<QORILOQURLLink>::CastTo(static_cast<QORIDAKLightModel*>(linkable.get()));
  ASSERT_TRUE(link);
  QORILinkableObject* given = nullptr;
  ASSERT_EQ(link->GetLinkableObject(&given), S_OK);
  // The link hands out the pointer with a reference already added. Adopt takes that reference over
  // without adding another, so it is released exactly once.
  auto held = QORILinkableObject_var::Adopt(given);
  ASSERT_TRUE(held);
  // The object is converted to the same interface before the comparison, because its second base
  // does not have to lie at the address of the object itself.
  EXPECT_EQ(held.get(), static_cast<QORILinkableObject*>(linkable.get()));
}

}  // namespace
