#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "framework/QORMallocPtr.h"
#include "framework/QORVar.h"

// The queries that keep their answer and the holder of malloc'd memory, on an object whose answer
// to one interface is chosen by the test.
namespace {

inline constexpr IID IID_QORITestProbe = QORNamedIID("QORITestProbe");
class QORITestProbe : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORITestProbe)
 public:
  virtual int Mark() { return 0; }
};

enum class Answer { Serves, Refuses, SucceedsWithNothing, Fails };

class QORTestProbe final : public QORITestProbe {
 public:
  explicit QORTestProbe(Answer answer) : m_answer(answer) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (iid != IID_QORITestProbe) return QORBaseUnknown::QueryInterface(iid, out);
    *out = nullptr;
    switch (m_answer) {
      case Answer::Serves:
        return QORAnswerInterface<QORITestProbe>(this, out);
      case Answer::Refuses:
        return E_NOINTERFACE;
      case Answer::SucceedsWithNothing:
        return S_OK;
      case Answer::Fails:
        return E_FAIL;
    }
    return E_FAIL;
  }
  int Mark() override { return 42; }
  ULONG References() const noexcept { return RefCount(); }

 protected:
  ~QORTestProbe() override = default;

 private:
  Answer m_answer;
};

struct QueryCase {
  const char* name;
  Answer answer;
  HRESULT expected;
  bool served;
};

const QueryCase kQueryCases[] = {
    {"serves", Answer::Serves, S_OK, true},
    {"refuses", Answer::Refuses, E_NOINTERFACE, false},
    // The case a caller can tell from a refusal only through the kept answer.
    {"succeeds with nothing", Answer::SucceedsWithNothing, S_OK, false},
    {"fails otherwise", Answer::Fails, E_FAIL, false},
};

TEST(QORQueryKeepingAnswerTest, KeepsWhatTheObjectAnswered) {
  for (const QueryCase& c : kQueryCases) {
    SCOPED_TRACE(c.name);
    const QORVar<QORTestProbe> probe = QORMake<QORTestProbe>(c.answer);
    HRESULT hr = 0x12345678;
    {
      const QORVar<QORITestProbe> got = QORQuery<QORITestProbe>(probe.get(), &hr);
      EXPECT_EQ(hr, c.expected);
      EXPECT_EQ(static_cast<bool>(got), c.served);
      if (c.served) {
        EXPECT_EQ(got->Mark(), 42);
        // The handle holds the one new reference the query handed out.
        EXPECT_EQ(probe->References(), 2u);
      }
    }
    EXPECT_EQ(probe->References(), 1u);
    // Without a place for the answer the query still answers.
    EXPECT_EQ(static_cast<bool>(QORQuery<QORITestProbe>(probe.get(), nullptr)), c.served);
    EXPECT_EQ(probe->References(), 1u);
  }
}

TEST(QORQueryKeepingAnswerTest, NullObjectAnswersNoInterface) {
  HRESULT hr = S_OK;
  const QORVar<QORITestProbe> got = QORQuery<QORITestProbe>(static_cast<QORTestProbe*>(nullptr), &hr);
  EXPECT_EQ(hr, E_NOINTERFACE);
  EXPECT_FALSE(got);
}

TEST(QORQueryIntoTest, OutParameterGetsANewReferenceOrNull) {
  for (const QueryCase& c : kQueryCases) {
    SCOPED_TRACE(c.name);
    const QORVar<QORTestProbe> probe = QORMake<QORTestProbe>(c.answer);
    // Whatever the out-parameter held before is overwritten, never released: it is not the
    // query's.
    const QORVar<QORTestProbe> stale = QORMake<QORTestProbe>(Answer::Serves);
    QORITestProbe* out = stale.get();
    EXPECT_EQ(QORQueryInto(probe.get(), &out), c.expected);
    EXPECT_EQ(stale->References(), 1u);
    if (c.served) {
      ASSERT_EQ(out, static_cast<QORITestProbe*>(probe.get()));
      EXPECT_EQ(probe->References(), 2u);
      out->Release();
    } else {
      EXPECT_EQ(out, nullptr);
    }
    EXPECT_EQ(probe->References(), 1u);
  }
}

TEST(QORQueryIntoTest, RefusesANullOutParameterAndANullObject) {
  const QORVar<QORTestProbe> probe = QORMake<QORTestProbe>(Answer::Serves);
  EXPECT_EQ(QORQueryInto<QORITestProbe>(probe.get(), nullptr), E_INVALIDARG);
  // No reference was taken for a place that cannot receive it.
  EXPECT_EQ(probe->References(), 1u);

  const QORVar<QORTestProbe> stale = QORMake<QORTestProbe>(Answer::Serves);
  QORITestProbe* out = stale.get();
  EXPECT_EQ(QORQueryInto(static_cast<QORTestProbe*>(nullptr), &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
}

#if defined(__GLIBC__)
// Bytes the allocator counts as in use; 0 where a sanitizer's allocator stands in for it.
std::size_t BytesInUse() { return mallinfo2().uordblks; }
#else
std::size_t BytesInUse() { return 0; }
#endif

// Below the allocator's mapping threshold, so that the block is counted among the bytes in use.
constexpr std::size_t kBlock = 64 * 1024;

// Where the allocator's count is not to be had (the sanitizer build), its leak check fails this
// test's binary instead if the holder does not free.
TEST(QORMallocPtrTest, FreesWhatItHoldsWhenItGoesOrIsReset) {
  const std::size_t before = BytesInUse();
  const bool counted = before != 0;
  {
    const QORMallocPtr<char> held(static_cast<char*>(std::malloc(kBlock)));
    ASSERT_TRUE(held);
    std::memset(held.get(), 'x', kBlock);
    if (counted) {
      EXPECT_GE(BytesInUse(), before + kBlock);
    }
  }
  if (counted) {
    EXPECT_LT(BytesInUse(), before + kBlock);
  }

  QORMallocPtr<double> values(static_cast<double*>(std::calloc(kBlock / sizeof(double), sizeof(double))));
  ASSERT_TRUE(values);
  values.reset(static_cast<double*>(std::malloc(kBlock)));
  values.reset();
  EXPECT_FALSE(values);
  if (counted) {
    EXPECT_LT(BytesInUse(), before + kBlock);
  }

  // An empty holder frees nothing; one that hands its memory on leaves it to the receiver.
  const QORMallocPtr<char> none;
  QORMallocPtr<unsigned char> handed(static_cast<unsigned char*>(std::malloc(16)));
  unsigned char* received = handed.release();
  EXPECT_FALSE(handed);
  ASSERT_NE(received, nullptr);
  std::free(received);
}

}  // namespace
