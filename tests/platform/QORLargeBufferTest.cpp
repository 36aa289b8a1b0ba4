// The large-page advice on big buffers: it keeps the contents, stays inside the buffer, and leaves
// small or null buffers alone.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/QORLargeBuffer.h"

namespace {
constexpr std::size_t kLargePage = std::size_t{2} << 20;

// The mappings of this process that carry the large-page advice ("hg" among their flags), as
// [start, end) ranges.
std::vector<std::pair<std::uintptr_t, std::uintptr_t>> AdvisedRanges() {
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> ranges;
  std::ifstream maps("/proc/self/smaps");
  std::uintptr_t start = 0, end = 0;
  for (std::string line; std::getline(maps, line);) {
    if (line.starts_with("VmFlags:")) {
      std::istringstream flags(line.substr(8));
      for (std::string flag; flags >> flag;)
        if (flag == "hg") ranges.emplace_back(start, end);
      continue;
    }
    if (line.empty() || !std::isxdigit(static_cast<unsigned char>(line[0]))) continue;
    const auto dash = line.find('-');
    const auto space = line.find(' ');
    if (dash == std::string::npos || space == std::string::npos || dash > space) continue;
    start = std::stoull(line.substr(0, dash), nullptr, 16);
    end = std::stoull(line.substr(dash + 1, space - dash - 1), nullptr, 16);
  }
  return ranges;
}

class QORLargeBuffer : public ::testing::Test {
 protected:
  void SetUp() override {
    m_map = mmap(nullptr, kMapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(m_map, MAP_FAILED);
  }
  void TearDown() override {
    if (m_map != MAP_FAILED) munmap(m_map, kMapped);
  }
  // A start inside the mapping that is not on a large-page boundary.
  char* Unaligned() const {
    const auto base = reinterpret_cast<std::uintptr_t>(m_map);
    const std::uintptr_t boundary = (base + kLargePage - 1) & ~(kLargePage - 1);
    return reinterpret_cast<char*>(boundary + 4096 + 3);
  }
  static constexpr std::size_t kMapped = 24 * kLargePage;
  void* m_map = MAP_FAILED;
};

TEST_F(QORLargeBuffer, TheAdviceKeepsTheContentsAndStaysInsideTheBuffer) {
  char* buffer = Unaligned();
  const std::size_t size = 12 * kLargePage + 5;
  for (std::size_t i = 0; i < size; i += 4096) buffer[i] = static_cast<char>(i / 4096);
  QORAdviseLargeBuffer(buffer, size);
  for (std::size_t i = 0; i < size; i += 4096) ASSERT_EQ(buffer[i], static_cast<char>(i / 4096)) << i;
  const auto first = reinterpret_cast<std::uintptr_t>(buffer);
  const std::uintptr_t last = first + size;
  const auto advised = AdvisedRanges();
  bool found = false;
  for (const auto& [start, end] : advised) {
    if (end <= first || start >= last) continue;
    found = true;
    // Only whole large pages inside the buffer.
    EXPECT_GE(start, first);
    EXPECT_LE(end, last);
    EXPECT_EQ(start % kLargePage, 0u);
    EXPECT_EQ(end % kLargePage, 0u);
  }
  // A kernel built without large pages has no such flag to show.
#ifdef MADV_HUGEPAGE
  if (std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled")) {
    EXPECT_TRUE(found);
  }
#endif
}

TEST_F(QORLargeBuffer, SmallAndNullBuffersAreLeftAlone) {
  char* buffer = Unaligned();
  QORAdviseLargeBuffer(nullptr, 64 * kLargePage);
  QORAdviseLargeBuffer(buffer, 0);
  // Below the least size worth advising, even when it spans large pages.
  QORAdviseLargeBuffer(buffer, 3 * kLargePage);
  const auto first = reinterpret_cast<std::uintptr_t>(m_map);
  for (const auto& [start, end] : AdvisedRanges()) EXPECT_TRUE(end <= first || start >= first + kMapped);
}
}  // namespace
