/*
 * Loads the shipped content, measures how much of it the registered scripts' name tests reach, and
 * checks the entry for the script type "Next". Any problem found while loading ends the test
 * before the measuring.
 */
#include "runtime/tools/coverage.h"

#include <gtest/gtest.h>

#include "shell/shell_scripts.h"

namespace toyroom {
namespace {

TEST(CoverageTest, TheMenuRowsThatTheShippedScenesReachAreCounted) {
  scene::ScriptRegistry registry;
  RegisterShellScripts(registry);
  const runtime::Content content = runtime::Content::Load(TOYROOM_CONTENT_DIR);
  ASSERT_EQ(content.problems(), std::vector<std::string>{});
  const runtime::Coverage coverage = runtime::MeasureCoverage(content, registry);

  const auto next = std::find_if(coverage.scripts.begin(), coverage.scripts.end(),
                                 [](const auto& script) { return script.type == "Next"; });
  // The checks below dereference the iterator, so a missing entry has to end the test here.
  ASSERT_NE(next, coverage.scripts.end());
  EXPECT_GE(next->instances, 2);
  // Every row of the menu is counted, however many places it lists.
  EXPECT_EQ(next->reached.size() + next->missed.size(), content.settings().menu.size());
  for (const char* name : {"button", "rate", "more", "Cafe-scene", "down-scene"}) {
    // A reached name is stored with its kind of test, so both must match: the same name under
    // another kind would not count.
    EXPECT_NE(std::find(next->reached.begin(), next->reached.end(),
                        scene::TestedName{scene::NameTest::kPressed, name}),
              next->reached.end())
        << name;
  }
  EXPECT_GT(coverage.percent(), 0.0);
}

}  // namespace
}  // namespace toyroom
