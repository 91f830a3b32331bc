// The shipped game's interstitials under the house-ad service's family policy, on a manual
// clock: the menu asks for an interstitial on every visit, the service decides when one is
// ready.

#include <gtest/gtest.h>

#include <vector>

#include "app/house_ads.h"
#include "game/script_catalog.h"
#include "runtime/content/content.h"
#include "runtime/core/game.h"
#include "runtime/core/recording_device.h"

namespace toyroom {
namespace {

constexpr double kFrame = 1.0 / 30.0;
constexpr const char* kMenu = "Selection_Scene 1";

class AdPolicyTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(content.problems(), std::vector<std::string>{}); }

  // Frames as the front end runs them: the ads always advance, the game only while no
  // interstitial is up; a shown one is closed as soon as its close button shows.
  void Play(double seconds) {
    for (double left = seconds; left > 1e-9; left -= kFrame) {
      now += kFrame;
      ads.Advance(kFrame);
      if (ads.interstitialUp()) {
        if (ads.closeButtonShown()) {
          ads.PointerDown(app::HouseAds::kCloseButton.centerX(),
                          app::HouseAds::kCloseButton.centerY());
        }
        continue;
      }
      const std::int32_t before = ads.interstitialsShown();
      game.Step(kFrame);
      if (ads.interstitialsShown() != before) shownAt.push_back(now);
    }
  }
  void Tap(float x, float y) {
    game.PointerDown(0, x, y);
    game.PointerUp(0, x, y);
  }

  const scene::ScriptRegistry registry = GameScripts();
  const runtime::Content content = runtime::Content::Load(TOYROOM_CONTENT_DIR);
  runtime::Trace trace;
  app::HouseAds ads{content.settings().ads, trace};
  runtime::RecordingDevice device{trace};
  runtime::Game game{content.Factory(registry),
                     {ads, device, content.settings().store, content.settings().menu},
                     trace};
  double now = 0.0;
  std::vector<double> shownAt;
};

TEST_F(AdPolicyTest, LaunchMenuAndTripsHomeShowInterstitialsOnlyAtTheAllowedTimes) {
  const runtime::AdsSettings& policy = content.settings().ads;
  ASSERT_EQ(policy.firstAdSeconds, 180.0);
  ASSERT_EQ(policy.cooldownSeconds, 180.0);
  ASSERT_TRUE(game.Start(content.settings().firstScene));
  Play(6.0);
  Tap(640, 420);  // the title's Play button, once the loading panel has lifted
  Play(2.0);
  ASSERT_EQ(game.scene().name(), kMenu);
  EXPECT_EQ(trace.Count("ads interstitial not ready"), 1U)
      << "the menu asked at once, and the first minutes after launch stay free";

  // A trip to a place and home again every 20 seconds for ten minutes.
  while (now < 600.0) {
    game.LoadScene("Cafe-scene");
    Play(10.0);
    game.LoadScene(kMenu);
    Play(10.0);
  }
  ASSERT_GE(shownAt.size(), 2U) << "the policy spaces interstitials out, it does not end them";
  EXPECT_GE(shownAt.front(), policy.firstAdSeconds);
  for (std::size_t i = 1; i < shownAt.size(); ++i) {
    EXPECT_GE(shownAt[i] - shownAt[i - 1], policy.cooldownSeconds)
        << "interstitial " << i << " came too soon after the one before";
  }
  EXPECT_LE(shownAt.size(), 3U);
}

TEST_F(AdPolicyTest, ShortenedSettingsLetTheFirstInterstitialComeSooner) {
  runtime::AdsSettings quick = content.settings().ads;
  quick.firstAdSeconds = 10.0;
  app::HouseAds quickAds(quick, trace);
  for (double t = 0.0; t < 10.0; t += 0.5) {
    quickAds.ShowInterstitial();
    ASSERT_FALSE(quickAds.interstitialUp()) << "at " << t << " s";
    quickAds.Advance(0.5);
  }
  quickAds.Advance(quick.loadSeconds);
  quickAds.ShowInterstitial();
  EXPECT_TRUE(quickAds.interstitialUp());
}

}  // namespace
}  // namespace toyroom
