/*
 * Drives a script that asks for an interstitial about a second after its object becomes shown, and
 * checks what starts, cancels or repeats that wait. The tests advance time with Step and read the
 * outcome from the recording ad service's request count and showing flag, and from the order of
 * lines in the trace. The fixture only defines scenes, so a test has to load one before it reaches
 * for the object or its script.
 */
#include "shell/ad_caller.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace toyroom {
namespace {

using testing::TestWorld;

class AdCallerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Define("Menu",
                 [](runtime::Scene& scene) { scene.AddScript<AdCaller>(scene.Create("Ads")); });
    world.Define("Other", nullptr);
  }
  // Looked up again on each call, because a Load replaces the scene and a reference kept from
  // before would belong to the old one.
  scene::Object& ads() { return *world.scene().FindNamed("Ads"); }
  AdCaller& caller() { return static_cast<AdCaller&>(*ads().scripts().front()); }
  std::size_t requests() const {
    return static_cast<std::size_t>(world.ads.interstitialRequests());
  }

  TestWorld world;
};

TEST_F(AdCallerTest, OneRequestAboutASecondAfterEachShowingWithTheFlagSetFirst) {
  world.Load("Menu");
  // 0.98 s stops just short of the one-second wait. The further 0.05 s brings the total to 1.03 s,
  // more than one 1/60 s frame past it, so frame rounding does not decide the result.
  world.Step(0.98);
  EXPECT_EQ(requests(), 0U);
  world.Step(0.05);
  EXPECT_EQ(requests(), 1U);
  const std::size_t flag = world.trace.Find("ads flag set");
  ASSERT_NE(flag, std::string::npos);
  // Searching backwards from position 0 can match only at the start of the text, so the line
  // directly after the flag has to begin with the interstitial.
  EXPECT_EQ(world.trace.lines()[flag + 1].text.rfind("ads interstitial", 0), 0U);

  world.Step(30.0);
  EXPECT_EQ(requests(), 1U) << "staying shown makes no further request";

  ads().SetActive(false);
  ads().SetActive(true);
  world.Step(1.02);
  EXPECT_EQ(requests(), 2U) << "shown again, it asks again";
}

TEST_F(AdCallerTest, HiddenWithinTheSecondMakesNoRequestForThatShowing) {
  world.Load("Menu");
  world.Step(0.5);
  ads().SetActive(false);
  world.Step(2.0);
  EXPECT_EQ(requests(), 0U);

  ads().SetActive(true);
  world.Step(0.98);
  EXPECT_EQ(requests(), 0U) << "the new showing waits its own full second";
  world.Step(0.05);
  EXPECT_EQ(requests(), 1U);
}

TEST_F(AdCallerTest, HidingAnAncestorEndsTheWaitToo) {
  world.Define("Nested", [](runtime::Scene& scene) {
    scene::Object& panel = scene.Create("panel");
    scene.AddScript<AdCaller>(scene.Create("Ads", &panel));
  });
  world.Load("Nested");
  world.Step(0.5);
  world.scene().FindNamed("panel")->SetActive(false);
  world.Step(2.0);
  EXPECT_EQ(requests(), 0U);
  world.scene().FindNamed("panel")->SetActive(true);
  world.Step(1.02);
  EXPECT_EQ(requests(), 1U) << "showing the parent shows the trigger again";
}

TEST_F(AdCallerTest, ReachabilityIsReadOnceWhenShown) {
  world.SetOnline(false);
  world.Load("Menu");
  world.Step(3.0);
  EXPECT_EQ(requests(), 0U) << "offline at the showing: nothing";
  EXPECT_FALSE(world.ads.interstitialShowing());

  world.SetOnline(true);
  // A second load makes a new showing, which reads reachability while online. The connection drops
  // at 0.5 s, yet the request still falls due within the 1.5 s stepped.
  world.Load("Menu");
  world.Step(0.5);
  world.SetOnline(false);
  world.Step(1.0);
  EXPECT_EQ(requests(), 1U) << "losing the internet during the wait changes nothing";
}

TEST_F(AdCallerTest, ShowAdAsksAtOnceOnlyWhenOnline) {
  world.Load("Menu");
  world.SetOnline(false);
  world.trace.Clear();
  caller().ShowAd();
  EXPECT_TRUE(world.trace.lines().empty());
  EXPECT_FALSE(world.ads.interstitialShowing()) << "offline, not even the flag is set";

  world.SetOnline(true);
  caller().ShowAd();
  EXPECT_EQ(world.TakeTrace(),
            (std::vector<std::string>{"ads flag set", "ads interstitial shown"}));
  caller().ShowAd();
  EXPECT_TRUE(world.ads.interstitialShowing()) << "setting it again leaves it set";
}

TEST_F(AdCallerTest, InstanceIsTheLatestStartAndNeverOutlivesItsScene) {
  world.Load("Menu");
  EXPECT_EQ(AdCaller::instance, &caller());
  // "Other" is empty, so no new script starts there to overwrite the pointer; it can read null
  // only because the old script's end cleared it.
  world.Load("Other");
  EXPECT_EQ(AdCaller::instance, nullptr) << "a trigger gone with its scene reads as empty";
  world.Load("Menu");
  EXPECT_EQ(AdCaller::instance, &caller());
}

TEST_F(AdCallerTest, TheFlagAndTheServiceSurviveSceneLoads) {
  world.Load("Menu");
  world.Step(1.1);
  ASSERT_TRUE(world.ads.interstitialShowing());
  world.Load("Other");
  EXPECT_TRUE(world.ads.interstitialShowing());
  // The ad service belongs to the world and not to a scene, so the load leaves its flag set; here
  // the return to the foreground is what clears it.
  world.ads.ReturnToForeground();
  EXPECT_FALSE(world.ads.interstitialShowing());
}

}  // namespace
}  // namespace toyroom
