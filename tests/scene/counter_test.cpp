// The scripts' counters: wrap-around at the ends of the 32-bit range, the two-press toggle from
// every kind of starting value, and two rows sharing one field.

#include "scene/counter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace toyroom::scene {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(Counter, BumpReturnsTheValueBeforeAndWrapsAtBothEnds) {
  std::int32_t value = kMax;
  EXPECT_EQ(Counter(value).Bump(), kMax);
  EXPECT_EQ(value, kMin);
  EXPECT_EQ(Counter(value).Bump(-1), kMin);
  EXPECT_EQ(value, kMax);
  value = 5;
  EXPECT_EQ(Counter(value).Bump(-7), 5);
  EXPECT_EQ(value, -2);
}

struct ToggleCase {
  std::int32_t start;
  std::string did;  // "on", "off" or "" for neither
  std::int32_t after;
};

TEST(Counter, ToggleActsOnlyFromZeroAndOnReachingTwo) {
  const ToggleCase cases[] = {
      {0, "on", 1}, {1, "off", 0},    {2, "", 3},           {-1, "", 0},
      {7, "", 8},   {kMax, "", kMin}, {kMin, "", kMin + 1},
  };
  for (const ToggleCase& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.start));
    std::int32_t value = c.start;
    std::string did;
    Counter(value).Toggle([&] { did += "on"; }, [&] { did += "off"; });
    EXPECT_EQ(did, c.did);
    EXPECT_EQ(value, c.after);
  }
}

TEST(Counter, RowsSharingAFieldTurnOffWhatAnotherTurnedOn) {
  std::int32_t shared = 0;
  std::string did;
  Counter(shared).Toggle([&] { did += "A on;"; }, [&] { did += "A off;"; });
  Counter(shared).Toggle([&] { did += "B on;"; }, [&] { did += "B off;"; });
  Counter(shared).Toggle([&] { did += "A on;"; }, [&] { did += "A off;"; });
  EXPECT_EQ(did, "A on;B off;A on;");
  // A rising step on the same field puts both toggles out of reach.
  Counter(shared).Bump(5);
  Counter(shared).Toggle([&] { did += "B on;"; }, [&] { did += "B off;"; });
  EXPECT_EQ(did, "A on;B off;A on;");
}

}  // namespace
}  // namespace toyroom::scene
