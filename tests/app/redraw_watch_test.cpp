#include "app/redraw_watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "scene/platform.h"
#include "support/test_world.h"
#include "temp_content.h"

namespace toyroom::app {
namespace {

using scene::Object;
using testing::TestWorld;

// A place with a still picture, a box on a floor, an animated clock and a radio whose notes
// fly only once it plays.
class RedrawWatchTest : public ::testing::Test {
 public:
  RedrawWatchTest() {
    content.Write("anim/clock.json", R"({"defaultState": "still", "states": {
      "still": {"tracks": []},
      "tick": {"loop": true, "tracks": [
        {"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}]},
      "once": {"tracks": [
        {"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 0.2, "value": 9}]}]},
      "tock": {"loop": true, "tracks": [
        {"property": "rotation", "keys": [{"time": 0, "value": -7}, {"time": 1, "value": -7},
          {"time": 1, "value": 7}, {"time": 2, "value": 7}]}]},
      "sway": {"loop": true, "rate": 10, "tracks": [
        {"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 10},
          {"time": 2, "value": 0}]}]}}})");
    content.Write("fx/notes.json", R"({"rate": 10, "lifetime": 0.5, "speed": 1,
      "direction": 0, "startSize": 0.4, "endSize": 0.2, "image": ""})");
    world.EnableSimulation(content.folder().string());
    world.Define("place", [](runtime::Scene& scene) {
      scene::Image& picture = scene.Create("picture").AddImage();
      picture.width = picture.height = 1;
      Object& floor = scene.Create("floor");
      floor.SetLocalPosition({0, -3, 0});
      scene::BoxCollider& ground = floor.AddCollider();
      ground.width = 10;
      ground.height = 1;
      Object& box = scene.Create("box");
      box.SetLocalPosition({0, -2, 0});
      box.AddBody().SetGravityScale(1.0F);
      scene::BoxCollider& collider = box.AddCollider();
      collider.width = collider.height = 1;
      box.AddButton();
      scene.Create("clock").AddAnimator().controller = "anim/clock.json";
      scene.Create("radio").AddParticles().preset = "fx/notes.json";
    });
    world.Load("place");
    Settle();
  }
  Object& Find(const char* path) { return *world.scene().FindPath(path); }
  // One frame of the loop: step, then ask.
  bool Frame(const OverlayLook& look = {}) {
    world.game.Step(1.0 / 60);
    const bool due = watch.Due(world.game, look);
    if (due) watch.Drawn(look);
    return due;
  }
  // Frames until the box rests and nothing is due; false if that never comes.
  bool Settle() {
    for (int frame = 0; frame < 600; ++frame) {
      if (!Frame()) return true;
    }
    return false;
  }

  testing::TempContent content;
  TestWorld world;
  RedrawWatch watch;
};

TEST_F(RedrawWatchTest, AStillPlaceIsDrawnOnceAndThenWaits) {
  ASSERT_TRUE(Settle()) << "the box comes to rest";
  for (int frame = 0; frame < 120; ++frame)
    ASSERT_FALSE(Frame()) << "frame " << frame;
}

TEST_F(RedrawWatchTest, WhatChangesThePictureMakesOneFrameDue) {
  ASSERT_TRUE(Settle());
  struct Case {
    const char* name;
    std::function<void(RedrawWatchTest&)> change;
    bool shows;
  };
  const Case cases[] = {
      {"moved",
       [](auto& t) {
         t.Find("/picture").SetLocalPosition({1, 0, 0});
       },
       true},
      {"turned", [](auto& t) { t.Find("/picture").SetLocalRotation(10); }, true},
      {"scaled", [](auto& t) { t.Find("/picture").SetLocalScale(2.0F); }, true},
      {"hidden", [](auto& t) { t.Find("/picture").SetActive(false); }, true},
      {"tinted",
       [](auto& t) {
         t.Find("/picture").findImage()->SetColor({1, 0, 0, 1});
       },
       true},
      {"image off", [](auto& t) { t.Find("/picture").findImage()->SetEnabled(false); }, true},
      {"brought to the front", [](auto& t) { t.Find("/picture").BringToFront(); }, true},
      // The platform's own looks (a member's face and breathing) are drawn like the rest.
      {"a look's picture off",
       [](auto& t) { t.Find("/picture").findImage()->SetEnabledForLook(scene::kPlatform, false); },
       true},
      {"a look's pose",
       [](auto& t) {
         t.Find("/picture").SetLookPose(scene::kPlatform, {0, 0.1F, 0}, {1, 1.02F, 1});
       },
       true},
      {"re-parented", [](auto& t) { t.Find("/picture").SetParent(t.Find("/clock")); }, true},
      {"a button switched off", [](auto& t) { t.Find("/box").findButton()->SetEnabled(false); },
       false},
      {"a collider switched off",
       [](auto& t) { t.Find("/floor").findCollider()->SetEnabled(false); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change(*this);
    EXPECT_EQ(Frame(), c.shows);
    // A collider off lets the box fall: frames are due until it is gone from the floor.
    if (std::string(c.name) != "a collider switched off") {
      EXPECT_FALSE(Frame()) << "then still";
    }
  }
  int due = 0;
  for (int frame = 0; frame < 30; ++frame)
    due += Frame() ? 1 : 0;
  EXPECT_GE(due, 24) << "the box falls: five frames in six have a physics step";
}

TEST_F(RedrawWatchTest, AnimatorsAndParticlesKeepFramesDueWhileTheyMove) {
  ASSERT_TRUE(Settle());
  // 90 frames are one and a half seconds, so the check runs past the point where the clip starts
  // again.
  Find("/clock").findAnimator()->Play("tick");
  for (int frame = 0; frame < 90; ++frame)
    ASSERT_TRUE(Frame()) << "a looping clip, frame " << frame;
  Find("/clock").findAnimator()->Play("once");
  ASSERT_TRUE(Settle()) << "a clip that ends holds its pose";

  Find("/radio").findParticles()->Play();
  for (int frame = 0; frame < 60; ++frame)
    ASSERT_TRUE(Frame()) << "notes fly, frame " << frame;
  // No new notes come, but those in the air still move, so frames stay due until they are gone.
  Find("/radio").findParticles()->Stop();
  EXPECT_TRUE(Settle()) << "the last notes fade";
}

TEST_F(RedrawWatchTest, ALoopIsDrawnOnlyWhenItsSampledPoseChanges) {
  ASSERT_TRUE(Settle());
  struct Case {
    const char* state;
    int frames;  // at 60 a second
    int due;     // frames that show a new pose
  };
  const Case cases[] = {
      // A tick that holds each side for a second: one frame as it starts, then one a second.
      {"tock", 240, 4},
      // Ten poses a second from its start, the first of them as it starts.
      {"sway", 120, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Find("/clock").findAnimator()->Play(c.state);
    int due = 0;
    for (int frame = 0; frame < c.frames; ++frame)
      due += Frame() ? 1 : 0;
    // Frame times do not fall on whole steps exactly: a step may land a frame late.
    EXPECT_NEAR(due, c.due, 1);
  }
}

TEST_F(RedrawWatchTest, ANewSceneTheOverlaysAndTheWindowMakeAFrameDue) {
  ASSERT_TRUE(Settle());
  // An empty scene has nothing to show, but the old picture must still be cleared away.
  world.Define("next", [](runtime::Scene&) {});
  world.Load("next");
  EXPECT_TRUE(Frame()) << "a new scene";
  EXPECT_FALSE(Frame());

  OverlayLook banner;
  banner.banner = true;
  // A change of the overlay look makes one frame due; the same look again does not, since Drawn
  // has recorded it.
  EXPECT_TRUE(Frame(banner)) << "the banner comes";
  EXPECT_FALSE(Frame(banner));
  EXPECT_TRUE(Frame()) << "the banner goes";

  OverlayLook gate;
  gate.gateOpen = true;
  EXPECT_TRUE(Frame(gate));
  // Unlike the banner, an open gate keeps frames due although the look is the same as before.
  EXPECT_TRUE(Frame(gate)) << "the gate fills as a finger is held, with no event";

  watch.Invalidate();
  EXPECT_TRUE(Frame()) << "the window was uncovered";
  EXPECT_FALSE(Frame());
}

}  // namespace
}  // namespace toyroom::app
