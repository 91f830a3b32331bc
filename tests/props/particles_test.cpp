// The plant burst and the four-look choice marker.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "props/particles.h"
#include "support/test_world.h"

namespace toyroom::testing {
namespace {

using Lines = std::vector<std::string>;

// Checks the two handlers of Particles: OnBtnCLick, which picks the marker's next look from the
// pressed control's name, and OnBtnPlant, which plays the burst. The four looks are themselves the
// controls, so pressing the one on show moves the marker along. Shown and Look turn the active
// flags into the control to press next, and Press returns the full trace of one click, "press"
// line included.
class ParticlesTest : public ::testing::Test {
 protected:
  ParticlesTest() {
    scene::Object& marker = world.Add("marker");
    particles = &world.Attach<Particles>(marker);
    particles->particle = &world.Add("burst", marker).AddParticles();
    particles->sound = &world.Add("sound", marker).AddSound();
    // Each look is the button of its own name, as in a scene.
    for (const char* name : {"empty", "tick", "cross", "zero"}) {
      // The order fixes the indices used below: 0 empty, 1 tick, 2 cross, 3 zero. The handler's
      // name has a capital L, unlike the "OnBtnClick" of the other props.
      looks.push_back(&world.Control(name, *particles, "OnBtnCLick"));
    }
    particles->empty = looks[0];
    particles->tick = looks[1];
    particles->cross = looks[2];
    particles->zero = looks[3];
    // Starts at 1 to leave "empty" as the single look on show.
    for (std::size_t i = 1; i < looks.size(); ++i)
      looks[i]->SetActive(false);
    world.TakeTrace();
  }

  // The name of the one look on show, "" for none, "many" for more than one.
  std::string Shown() const {
    std::string shown;
    for (const scene::Object* look : looks) {
      // A second active look turns the result into "many", and a third leaves it so.
      if (look->activeSelf()) shown = shown.empty() ? look->name() : "many";
    }
    return shown;
  }
  Lines Press(scene::Object& control) {
    world.TakeTrace();
    world.Click(control);
    return world.TakeTrace();
  }
  scene::Object& Look(const std::string& name) {
    for (scene::Object* look : looks) {
      if (look->name() == name) return *look;
    }
    // A result of "" or "many" from Shown ends up here: the test is marked failed, and a valid
    // look is still returned so that the caller can go on.
    ADD_FAILURE() << "no look \"" << name << "\" on show";
    return *looks[0];
  }

  TestWorld world;
  Particles* particles = nullptr;
  std::vector<scene::Object*> looks;
};

TEST_F(ParticlesTest, PressingTheLookOnShowCyclesTheMarker) {
  // Five presses go once round the four looks and one further, so the step from "zero" back to
  // "empty" is covered.
  for (const char* expected : {"tick", "cross", "zero", "empty", "tick"}) {
    SCOPED_TRACE(std::string("to ") + expected);
    scene::Object& onShow = Look(Shown());
    const Lines effects = Press(onShow);
    // One "press" line, four looks set and one sound.
    ASSERT_EQ(effects.size(), 6U);
    EXPECT_EQ(effects.back(), "sound /marker/sound play");
    EXPECT_EQ(Shown(), expected);
  }
}

TEST_F(ParticlesTest, EachRowSetsAllFourLooksInOrderWhateverWasOnShow) {
  // Sets up two looks at once with "empty" hidden, a state the cycle itself does not produce.
  looks[0]->SetActive(false);
  looks[3]->SetActive(true);
  looks[2]->SetActive(true);
  // "empty" is hidden, so its press comes from another control of the same name.
  scene::Object& other = world.Control("empty", *particles, "OnBtnCLick");
  // The pressed control and the hidden look share the path "/empty"; the "hide" line is the
  // look's.
  EXPECT_EQ(Press(other), (Lines{"press /empty", "hide /empty", "show /tick", "hide /cross",
                                 "hide /zero", "sound /marker/sound play"}));
  EXPECT_EQ(Shown(), "tick");
}

TEST_F(ParticlesTest, AnotherNameChangesNothing) {
  scene::Object& other = world.Control("Tick", *particles, "OnBtnCLick");
  // Names are case-sensitive, and without a match not even the sound plays.
  EXPECT_EQ(Press(other), Lines{"press /Tick"});
}

TEST_F(ParticlesTest, AnEmptyLookStopsThePressBeforeTheSound) {
  particles->cross = nullptr;
  // Looks are set in the order empty, tick, cross, zero, so the marker has already moved to "tick"
  // when the press stops. That is why the next press below uses looks[1].
  EXPECT_EQ(Press(*looks[0]),
            (Lines{"press /empty", "hide /empty", "show /tick",
                   "stopped /marker Particles: the reference \"cross\" is empty"}));
  particles->cross = looks[2];
  EXPECT_EQ(Press(*looks[1]).back(), "sound /marker/sound play") << "the next press works";
  EXPECT_EQ(Shown(), "cross");
}

TEST_F(ParticlesTest, ThePlantBurstsEveryPressEvenWhileBursting) {
  // This handler gives the same effects whatever the control is called.
  scene::Object& plant = world.Control("anything", *particles, "OnBtnPlant");
  for (int press = 1; press <= 2; ++press) {
    EXPECT_EQ(Press(plant), (Lines{"press /anything", "particles /marker/burst play",
                                   "sound /marker/sound play"}));
  }
  EXPECT_EQ(particles->particle->plays(), 2);
}

}  // namespace
}  // namespace toyroom::testing
