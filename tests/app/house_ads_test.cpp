/*
 * Steps a HouseAds service through simulated time and checks what it shows, which presses it takes
 * and which lines it writes to the trace. The fixture builds a service with short delays before
 * each test, and a test that needs other settings replaces it through Make. No real time passes:
 * loading, cool-down and the close button move on only when Advance is called. The trace belongs
 * to the fixture and outlives a replaced service, so tests that compare whole line lists clear it
 * first when earlier steps may have written to it.
 */
#include "app/house_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/trace.h"

namespace toyroom::app {
namespace {

// With no wait before the first ad, an interstitial is ready 0.5 s after the start. After a close
// the next needs 60 s of cool-down plus 0.5 s of loading, 60.5 s in all. Fields not set here, such
// as appOpenAds, keep their defaults.
AdsSettings Quick() {
  AdsSettings settings;
  settings.firstAdSeconds = 0.0;
  settings.loadSeconds = 0.5;
  settings.cooldownSeconds = 60.0;
  settings.closeButtonSeconds = 2.0;
  settings.banner = "ads/banner.svg";
  settings.interstitials = {"ads/first.svg", "ads/second.svg"};
  return settings;
}

class HouseAdsTest : public ::testing::Test {
 protected:
  // The trace is handed over but not cleared, so lines of an earlier service stay in it.
  void Make(AdsSettings settings) { ads = std::make_unique<HouseAds>(std::move(settings), trace); }
  void SetUp() override { Make(Quick()); }
  // Taps the close button once it shows.
  void Close() {
    // The longest delay is enough whatever closeButtonSeconds says. It also moves the clock, so
    // call this only where those extra seconds do not matter.
    ads->Advance(HouseAds::kLongestCloseDelay);
    ASSERT_TRUE(ads->closeButtonShown());
    ads->PointerDown(HouseAds::kCloseButton.centerX(), HouseAds::kCloseButton.centerY());
  }

  // Declared before the service that writes to it, so it is destroyed after it.
  runtime::Trace trace;
  std::unique_ptr<HouseAds> ads;
};

TEST_F(HouseAdsTest, PreloadedInterstitialShowsAtOnceOnceLoaded) {
  ads->Advance(0.5);
  ASSERT_TRUE(ads->interstitialReady()) << "one is preloaded at start";
  ads->ShowInterstitial();
  EXPECT_TRUE(ads->interstitialUp());
  EXPECT_EQ(ads->interstitialCreative(), "ads/first.svg");
  // Comparing the whole list also shows that preloading writes no line of its own.
  EXPECT_EQ(trace.Texts(), std::vector<std::string>{"ads interstitial shown"});
}

TEST_F(HouseAdsTest, RequestWithNoneReadyShowsNothingAndALaterRequestGetsOne) {
  // 0.2 s is short of the 0.5 s that loading takes.
  ads->Advance(0.2);
  ads->ShowInterstitial();
  EXPECT_FALSE(ads->interstitialUp());
  EXPECT_EQ(ads->interstitialsShown(), 0);
  EXPECT_EQ(trace.Count("ads interstitial not ready"), 1U);

  // The service does not retry the refused request by itself.
  ads->Advance(10.0);
  EXPECT_FALSE(ads->interstitialUp());
  ads->ShowInterstitial();
  EXPECT_TRUE(ads->interstitialUp());
}

TEST_F(HouseAdsTest, CloseButtonAppearsWithinThreeSecondsAndOnlyItCloses) {
  ads->Advance(0.5);
  ads->ShowInterstitial();
  // 1.9 s stays just under the 2 s delay; the 0.1 s further down reaches it exactly.
  ads->Advance(1.9);
  EXPECT_FALSE(ads->closeButtonShown());
  EXPECT_TRUE(ads->PointerDown(HouseAds::kCloseButton.centerX(), HouseAds::kCloseButton.centerY()))
      << "the interstitial takes every press";
  EXPECT_TRUE(ads->interstitialUp()) << "no button yet, nothing to close";

  ads->Advance(0.1);
  ASSERT_TRUE(ads->closeButtonShown());
  EXPECT_TRUE(ads->PointerDown(640.0F, 360.0F));
  EXPECT_TRUE(ads->interstitialUp()) << "tapping the ad itself does nothing";
  ads->PointerDown(HouseAds::kCloseButton.centerX(), HouseAds::kCloseButton.centerY());
  EXPECT_FALSE(ads->interstitialUp());
  EXPECT_EQ(trace.Count("ads interstitial closed"), 1U);
}

TEST_F(HouseAdsTest, CloseButtonDelayIsCappedAtThreeSeconds) {
  AdsSettings slow = Quick();
  // Far above the cap, so the button showing after 3 s can only come from the cap.
  slow.closeButtonSeconds = 30.0;
  Make(slow);
  ads->Advance(0.5);
  ads->ShowInterstitial();
  ads->Advance(3.0);
  EXPECT_TRUE(ads->closeButtonShown());
}

TEST_F(HouseAdsTest, AfterACloseTheNextIsReadyOnlyAfterTheCooldownAndLoading) {
  ads->Advance(0.5);
  ads->ShowInterstitial();
  Close();
  trace.Clear();

  // The cool-down runs from the close, not from the showing: Close has already spent the button
  // delay, yet 59.9 s more is still too early.
  ads->Advance(59.9);
  ads->ShowInterstitial();
  EXPECT_FALSE(ads->interstitialUp()) << "still cooling down";
  ads->Advance(0.1);
  ads->ShowInterstitial();
  EXPECT_FALSE(ads->interstitialUp()) << "cooled down, now loading";
  ads->Advance(0.5);
  ads->ShowInterstitial();
  EXPECT_TRUE(ads->interstitialUp());
  EXPECT_EQ(ads->interstitialCreative(), "ads/second.svg") << "creatives take turns";
  // The two refusals are the requests at 59.9 s and at 60 s; the one at 60.5 s succeeds.
  EXPECT_EQ(trace.Count("ads interstitial not ready"), 2U);
}

TEST_F(HouseAdsTest, BannerIsCreatedOnFirstShowDrawnOnceLoadedAndHiddenUnderAnInterstitial) {
  ads->HideBanner();
  EXPECT_FALSE(ads->bannerExists()) << "hiding creates nothing";

  // Existing, visible and drawn are separate states: a banner that was asked for exists and is
  // visible at once, but is drawn only when loaded and not covered.
  ads->ShowBanner();
  EXPECT_TRUE(ads->bannerExists());
  EXPECT_TRUE(ads->bannerVisible());
  EXPECT_FALSE(ads->bannerDrawn()) << "still loading";
  // The same half second also loads the preloaded interstitial, which the next step relies on.
  ads->Advance(0.5);
  EXPECT_TRUE(ads->bannerDrawn());

  ads->ShowInterstitial();
  ASSERT_TRUE(ads->interstitialUp());
  EXPECT_FALSE(ads->bannerDrawn());
  Close();
  EXPECT_TRUE(ads->bannerDrawn()) << "back once the interstitial is closed";

  ads->HideBanner();
  EXPECT_FALSE(ads->bannerDrawn());
  EXPECT_TRUE(ads->bannerExists());
  ads->ShowBanner();
  EXPECT_TRUE(ads->bannerDrawn()) << "the existing banner shows again, already loaded";
}

TEST_F(HouseAdsTest, TappingTheBannerDoesNothingAndTheGameNeverSeesIt) {
  ads->ShowBanner();
  ads->Advance(0.5);
  // A true result means the service took the press, so it must not reach the game.
  EXPECT_TRUE(ads->PointerDown(HouseAds::kBanner.centerX(), HouseAds::kBanner.centerY()));
  EXPECT_FALSE(ads->PointerDown(640.0F, 400.0F)) << "below the banner is the game's";
  ads->HideBanner();
  EXPECT_FALSE(ads->PointerDown(HouseAds::kBanner.centerX(), HouseAds::kBanner.centerY()));
}

// Return to the foreground with app-open ads on: the flag is honoured exactly.
TEST_F(HouseAdsTest, ReturnToForegroundWithAppOpenAds) {
  struct Case {
    const char* name;
    bool flag;
    bool ready;
    bool shown;
    const char* line;
  };
  const Case cases[] = {
      {"flag set, one ready: clear the flag, show nothing", true, true, false,
       "ads foreground: flag cleared, no ad"},
      {"flag set, none ready", true, false, false, "ads foreground: flag cleared, no ad"},
      {"flag not set, one ready: show it", false, true, true, "ads foreground: app-open ad shown"},
      {"flag not set, none ready: nothing", false, false, false, "ads foreground: none ready"},
  };
  // Each case gets a new service, so neither the flag nor a loaded ad carries over from the case
  // before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsSettings settings = Quick();
    settings.appOpenAds = true;
    Make(settings);
    // Without this step the preloaded ad is still loading, which is how a case gets none ready.
    if (c.ready) ads->Advance(0.5);
    if (c.flag) ads->SetInterstitialShowing();
    trace.Clear();
    ads->ReturnToForeground();
    EXPECT_EQ(ads->interstitialUp(), c.shown);
    EXPECT_FALSE(ads->interstitialShowing()) << "cleared, or never set";
    EXPECT_EQ(trace.Texts(), std::vector<std::string>{c.line});
  }
}

TEST_F(HouseAdsTest, AppOpenAdsAreOffByDefaultButTheFlagIsStillClearedOnReturn) {
  // An ad is ready here, so nothing showing is due to the setting and not to an empty stock.
  ads->Advance(0.5);
  ads->ReturnToForeground();
  EXPECT_FALSE(ads->interstitialUp());
  ads->SetInterstitialShowing();
  ads->ReturnToForeground();
  EXPECT_FALSE(ads->interstitialShowing());
  EXPECT_FALSE(ads->interstitialUp());
}

TEST_F(HouseAdsTest, ClosingAnInterstitialCountsAsAReturnToTheForeground) {
  AdsSettings settings = Quick();
  settings.appOpenAds = true;
  Make(settings);
  ads->Advance(0.5);

  // The interstitial trigger sets the flag first: closing clears it and no ad follows.
  ads->SetInterstitialShowing();
  ads->ShowInterstitial();
  Close();
  EXPECT_FALSE(ads->interstitialShowing());
  EXPECT_FALSE(ads->interstitialUp());
  // The inner search gives the place of the closing line and the outer one starts there, so the
  // flag must be cleared after the close, not before.
  EXPECT_NE(
      trace.Find("ads foreground: flag cleared, no ad", trace.Find("ads interstitial closed")),
      std::string::npos);

  // The menu asks without the flag: closing is a plain return, and the cool-down keeps the
  // service from chaining a second ad onto the first.
  ads->Advance(60.5);
  // 60.5 s covers the cool-down and the loading, so this request is granted without the flag being
  // set.
  ads->ShowInterstitial();
  ASSERT_TRUE(ads->interstitialUp());
  trace.Clear();
  Close();
  EXPECT_FALSE(ads->interstitialUp());
  EXPECT_EQ(trace.Texts(),
            (std::vector<std::string>{"ads interstitial closed", "ads foreground: none ready"}));
}

TEST_F(HouseAdsTest, AdsOffShowsNothingWhateverTheGameAsks) {
  AdsSettings settings = Quick();
  settings.enabled = false;
  settings.appOpenAds = true;
  Make(settings);
  ads->ShowBanner();
  // Far longer than any loading or cool-down in the settings, so time alone cannot explain the
  // missing ads.
  ads->Advance(100.0);
  ads->ShowInterstitial();
  ads->ReturnToForeground();
  ads->Advance(100.0);
  ads->ShowInterstitial();
  EXPECT_FALSE(ads->bannerExists());
  EXPECT_FALSE(ads->bannerDrawn());
  EXPECT_FALSE(ads->interstitialUp());
  EXPECT_EQ(ads->interstitialsShown(), 0);
  EXPECT_FALSE(ads->PointerDown(HouseAds::kBanner.centerX(), HouseAds::kBanner.centerY()));
  // The two are the direct requests; the return to the foreground adds no such line.
  EXPECT_EQ(trace.Count("ads interstitial not ready"), 2U) << "every request is still recorded";
}

// Setting the flag twice is the same as setting it once; it is not a count.
TEST_F(HouseAdsTest, FlagStaysSetWhileSetAgainAndTheServiceAloneClearsIt) {
  ads->SetInterstitialShowing();
  ads->SetInterstitialShowing();
  EXPECT_TRUE(ads->interstitialShowing());
  ads->Advance(0.5);
  ads->ShowInterstitial();
  EXPECT_TRUE(ads->interstitialShowing()) << "showing does not clear it; the return does";
}

}  // namespace
}  // namespace toyroom::app
