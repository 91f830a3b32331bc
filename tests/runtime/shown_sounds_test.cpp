// Sounds that content marks to play while their objects are shown, with no script behind them.

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace toyroom::testing {
namespace {

TEST(ShownSoundsTest, PlaysFromTheStartWhileShownAndStopsWithAHiddenAncestor) {
  TestWorld world;
  world.Define("room", [](runtime::Scene& scene) {
    scene::Object& panel = scene.Create("panel");
    scene::Object& tune = scene.Create("tune", &panel);
    // The sound sits on the child while the test hides only the panel, so the stop and restart
    // below must come from the ancestor's state.
    tune.AddSound().whileShown = true;
    scene::Object& hidden = scene.Create("hidden");
    // Hidden while the room is still being built, so its sound has to stay silent through loading
    // and start only when the object is first shown, at the end of the test.
    hidden.SetActive(false);
    hidden.AddSound().whileShown = true;
    scene.Create("plain").AddSound();
  });
  world.Load("room");
  runtime::Scene& scene = world.scene();
  scene::Sound& tune = scene.FindNamed("tune")->sound();
  EXPECT_TRUE(tune.playing()) << "shown at the start";
  EXPECT_FALSE(scene.FindNamed("hidden")->sound().playing());
  EXPECT_FALSE(scene.FindNamed("plain")->sound().playing())
      << "an ordinary sound waits for a script";

  scene.FindNamed("panel")->SetActive(false);
  EXPECT_FALSE(tune.playing()) << "its parent was hidden";
  scene.FindNamed("panel")->SetActive(true);
  EXPECT_TRUE(tune.playing());
  // Unlike the tune, this sound has not played before, so this covers a first start after loading.
  scene.FindNamed("hidden")->SetActive(true);
  EXPECT_TRUE(scene.FindNamed("hidden")->sound().playing());
}

}  // namespace
}  // namespace toyroom::testing
