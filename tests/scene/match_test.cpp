// A row's test of an object by tag or by name, and the shared row-table guards.

#include "scene/match.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "scene/rows.h"
#include "support/test_world.h"

namespace toyroom::scene {
namespace {

// Matching neither folds case, trims spaces nor accepts a prefix: "player", "baby1 " and "baby"
// all have to fail against an object tagged "Player" and named "baby1".
TEST(Match, ComparesTheChosenLabelExactly) {
  testing::TestWorld world;
  Object& member = world.Add("baby1");
  member.SetTag("Player");
  EXPECT_TRUE(Tag("Player").Of(member));
  EXPECT_FALSE(Name("Player").Of(member));
  EXPECT_TRUE(Name("baby1").Of(member));
  EXPECT_FALSE(Tag("baby1").Of(member));
  EXPECT_FALSE(Tag("player").Of(member));
  EXPECT_FALSE(Name("baby1 ").Of(member));
  EXPECT_FALSE(Name("baby").Of(member));
}

TEST(Match, OtherObjectTestsAreListedOnceEachInRowOrder) {
  // The third row repeats the first and adds no entry, while Tag("col") stays beside Name("col")
  // because the kind of test is part of the key; four rows leave three entries.
  constexpr std::array<Match, 4> rows{Name("col"), Tag("col"), Name("col"), Tag("eat")};
  std::vector<TestedName> names;
  AddTestedOthers(names, rows, [](const Match& m) { return m; });
  const std::vector<TestedName> expected{
      {NameTest::kOtherName, "col"}, {NameTest::kOtherTag, "col"}, {NameTest::kOtherTag, "eat"}};
  EXPECT_EQ(names, expected);
}

TEST(Rows, DistinctCountSeesOnlyRowsThatStandTwice) {
  constexpr std::array<std::string_view, 5> rows{"a", "b", "a", "c", "b"};
  constexpr auto self = [](std::string_view s) { return s; };
  // Being checked at compile time, this also requires DistinctCount to stay usable in a constant
  // expression. Here "a" and "b" stand twice and "c" once, giving 3.
  static_assert(DistinctCount(rows, self) == 3);
  EXPECT_EQ(DistinctCount(std::array<std::string_view, 0>{}, self), 0U);
  EXPECT_EQ(CountIf(rows, [](std::string_view s) { return s == "b"; }), 2U);
}

}  // namespace
}  // namespace toyroom::scene
