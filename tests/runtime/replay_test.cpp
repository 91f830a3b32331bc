// Event scripts: how a line splits into words, and the checks that look at bodies, sounds,
// particles, the banner and the trace, each run on a small room with the real runtime.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/simulation/scene_simulation.h"
#include "runtime/tools/replay.h"
#include "support/test_world.h"

namespace toyroom::testing {
namespace {

using scene::Object;

TEST(ReplayWords, QuotesKeepSpacesAndABackslashTakesTheNextCharacter) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {R"(press "Train-scene 1")", {"press", "Train-scene 1"}},
      {R"(expect trace "press \"Play\"")", {"expect", "trace", R"(press "Play")"}},
      {R"(expect trace "a\\b")", {"expect", "trace", R"(a\b)"}},
      {R"(expect trace "")", {"expect", "trace", ""}},
      // Outside quotes a backslash is an ordinary character.
      {R"(press a\b)", {"press", R"(a\b)"}},
  };
  for (const Case& c : cases) {
    const std::vector<runtime::ReplayLine> lines = runtime::ParseReplay(c.line, "s.replay");
    ASSERT_EQ(lines.size(), 1U) << c.line;
    EXPECT_EQ(lines[0].words, c.words) << c.line;
  }
}

TEST(ReplayWords, AnEscapedQuoteDoesNotCloseTheWord) {
  try {
    runtime::ParseReplay("wait 1\nexpect trace \"end\\\"\n", "s.replay");
    FAIL() << "an unclosed quote was accepted";
  } catch (const runtime::ReplayError& error) {
    EXPECT_EQ(error.message, "s.replay:2: a quote is not closed");
  }
}

// A room with a ball that falls onto nothing, a pinned crate, a radio and a fountain.
class ReplayChecks : public ::testing::Test {
 protected:
  ReplayChecks() {
    world.game.SetSystemsFactory(
        runtime::SceneSystemsFactory(std::make_shared<runtime::AssetLibrary>(
            [](const std::string&) -> std::optional<std::string> { return std::nullopt; })));
    world.Define("room", [](runtime::Scene& scene) {
      Object& ball = scene.Create("ball");
      ball.AddBody();
      scene::BoxCollider& collider = ball.AddCollider();
      collider.width = 1.0F;
      collider.height = 1.0F;
      Object& crate = scene.Create("crate");
      crate.AddBody().SetType(scene::BodyType::kKinematic);
      scene.Create("radio").AddSound();
      scene.Create("fountain").AddParticles();
    });
    world.Load("room");
  }

  // The first failure of the script, or nothing when every line passed.
  std::optional<std::string> Run(const std::string& script) {
    std::ostringstream out;
    runtime::ReplayRunner runner(world.game, world.ads, world.device, out);
    return runner.Run(runtime::ParseReplay(script, "s.replay"), "s.replay");
  }

  Object& Named(const char* name) { return *world.scene().FindNamed(name); }

  TestWorld world;
};

TEST_F(ReplayChecks, BodyTypeAndVelocity) {
  // Falling freely for one second: about 9.81 down, nothing sideways.
  EXPECT_EQ(Run("wait 1\n"
                "expect ball body dynamic\n"
                "expect crate body kinematic\n"
                "expect ball velocity 0 -9.81 within 0.2\n"),
            std::nullopt);
  EXPECT_EQ(Run("expect crate body dynamic\n"), "s.replay:1: \"crate\" body is kinematic");
  const std::optional<std::string> still = Run("expect ball velocity 0 0\n");
  ASSERT_TRUE(still);
  EXPECT_TRUE(still->starts_with("s.replay:1: \"ball\" velocity is 0 -")) << *still;
  EXPECT_EQ(Run("expect radio velocity 0 0\n"),
            "s.replay:1: \"radio\" has no body in the physics world");
  EXPECT_EQ(Run("expect ball body floating\n"),
            "s.replay:1: expected dynamic, kinematic or static for the body");
}

TEST_F(ReplayChecks, SoundAndParticlesPlayingOrStopped) {
  EXPECT_EQ(Run("expect radio sound stopped\nexpect fountain particles stopped\n"), std::nullopt);
  Named("radio").sound().Play();
  Named("fountain").particles().Play();
  EXPECT_EQ(Run("expect radio sound playing\nexpect fountain particles playing\n"), std::nullopt);
  EXPECT_EQ(Run("expect radio sound stopped\n"), "s.replay:1: \"radio\" sound is playing");
  Named("fountain").particles().Stop();
  EXPECT_EQ(Run("expect fountain particles playing\n"),
            "s.replay:1: \"fountain\" particles is stopped");
  EXPECT_EQ(Run("expect ball sound playing\n"), "s.replay:1: \"ball\" has no sound");
}

TEST_F(ReplayChecks, DrawnOver) {
  // Siblings draw in order, and bringing one to the front puts it over the rest.
  EXPECT_EQ(Run("expect crate over ball\n"), std::nullopt);
  EXPECT_EQ(Run("expect ball over crate\n"), "s.replay:1: \"ball\" is drawn under \"crate\"");
  Named("ball").BringToFront();
  EXPECT_EQ(Run("expect ball over fountain\n"), std::nullopt);
}

TEST_F(ReplayChecks, BannerShownOrHidden) {
  EXPECT_EQ(Run("expect banner hidden\n"), std::nullopt);
  world.ads.ShowBanner();
  EXPECT_EQ(Run("expect banner shown\n"), std::nullopt);
  EXPECT_EQ(Run("expect banner hidden\n"), "s.replay:1: the banner is shown");
}

TEST_F(ReplayChecks, NoTraceLooksOnlySinceTheLastTraceCheck) {
  Named("radio").sound().Play();
  // The play happened before this script: a first check sees it, and then it is behind.
  EXPECT_EQ(Run("expect no trace \"sound /radio play\"\n"),
            "s.replay:1: found the trace line \"sound /radio play\" since the last check");
  EXPECT_EQ(Run("expect trace \"sound /radio play\"\n"
                "expect no trace \"sound /radio play\"\n"),
            std::nullopt);
  // A passing "no trace" check is a check too: the lines before it are behind the next one.
  EXPECT_EQ(Run("expect no trace \"sound /radio stop\"\n"
                "expect no trace \"sound /radio play\"\n"),
            std::nullopt);
}

}  // namespace
}  // namespace toyroom::testing
