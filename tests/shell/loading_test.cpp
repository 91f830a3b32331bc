/*
 * Steps a loading script through its one timed sequence: the banner is hidden at the start, then
 * at five seconds the panel is switched off and the banner shown. The fixture loads the title
 * scene before each test, so the wait is already running when a test body begins. The tests read
 * the order from the trace, and cut the sequence short by leaving the scene or by omitting the
 * panel.
 */
#include "shell/loading.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace toyroom {
namespace {

using testing::TestWorld;

class LoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Define("Title", [](runtime::Scene& scene) {
      scene::Object& panel = scene.Create("loading panel");
      auto& script = scene.AddScript<loading>(scene.Create("Loader"));
      // Set while the scene is being built, before its scripts start.
      script.loadingPanel = &panel;
    });
    world.Define("Other", nullptr);
    world.Load("Title");
  }
  scene::Object& panel() { return *world.scene().FindNamed("loading panel"); }

  TestWorld world;
};

TEST_F(LoadingTest, BannerHiddenFromTheStartAndPanelLiftsAtFiveSecondsThenBannerShows) {
  EXPECT_NE(world.trace.Find("ads banner hide"), std::string::npos);
  EXPECT_FALSE(world.ads.bannerVisible());

  world.Step(4.98);
  EXPECT_TRUE(panel().activeSelf());
  EXPECT_EQ(world.trace.Count("ads banner show"), 0U);

  world.Step(0.05);
  ASSERT_FALSE(panel().activeSelf());
  const std::size_t hidden = world.trace.Find("hide /loading panel");
  const std::size_t shown = world.trace.Find("ads banner show");
  ASSERT_NE(hidden, std::string::npos);
  ASSERT_NE(shown, std::string::npos);
  EXPECT_LT(hidden, shown) << "the panel goes first, the banner second";
  EXPECT_EQ(world.trace.lines()[hidden].time, world.trace.lines()[shown].time)
      << "both in the same frame";
  // The small tolerance absorbs rounding from adding up many 1/60 s frames.
  EXPECT_GE(world.now(), 5.0 - 1e-9);

  world.Step(20.0);
  EXPECT_EQ(world.trace.Count("ads banner show"), 1U) << "the sequence runs once";
}

TEST_F(LoadingTest, LeavingTheSceneEarlyMeansNeitherStepHappens) {
  world.Step(3.0);
  // The request is followed by a short step so that a frame can end and the scene change, about
  // two seconds before the panel would have lifted.
  world.game.LoadScene("Other");
  world.Step(0.02);
  ASSERT_EQ(world.game.scene().name(), "Other");
  world.Step(10.0);
  EXPECT_EQ(world.trace.Count("ads banner show"), 0U);
  EXPECT_EQ(world.trace.Count("hide /loading panel"), 0U);
  EXPECT_FALSE(world.ads.bannerVisible());
}

TEST_F(LoadingTest, AnEmptyPanelReferenceStopsTheStepBeforeTheBanner) {
  world.Define("Broken",
               [](runtime::Scene& scene) { scene.AddScript<loading>(scene.Create("Loader")); });
  world.Load("Broken");
  world.trace.Clear();
  world.Step(6.0);
  EXPECT_EQ(world.trace.Count("ads banner show"), 0U);
}

}  // namespace
}  // namespace toyroom
