// The tapped prop that plays the state named as its control, and a sound.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "props/tap_to_play.h"
#include "support/test_world.h"

namespace toyroom::testing {
namespace {

using Lines = std::vector<std::string>;

// Presses controls of chosen names on a TapToPlay and checks that the name is passed on as the
// animator state, followed by the sound. Each Press makes a new control bound to the same prop,
// and the returned effects leave out the "press" line.
class TapToPlayTest : public ::testing::Test {
 protected:
  TapToPlayTest() {
    scene::Object& group = world.Add("pinwheels");
    prop = &world.Attach<TapToPlay>(group);
    // The field holds the object that carries the animator, not the animator itself.
    prop->animator = &world.Add("blades", group);
    prop->animator->AddAnimator();
    prop->sound = &world.Add("whirr", group).AddSound();
    world.TakeTrace();
  }

  Lines Press(const std::string& name) {
    world.Click(world.Control(name, *prop, "OnBtnClick"));
    return world.TakeEffects();
  }

  TestWorld world;
  TapToPlay* prop = nullptr;
};

TEST_F(TapToPlayTest, EachControlPlaysTheStateOfItsOwnNameThenTheSound) {
  EXPECT_EQ(Press("pinwheel"),
            (Lines{"play /pinwheels/blades \"pinwheel\"", "sound /pinwheels/whirr play"}));
  EXPECT_EQ(Press("pinwheel 2"),
            (Lines{"play /pinwheels/blades \"pinwheel 2\"", "sound /pinwheels/whirr play"}));
}

TEST_F(TapToPlayTest, AnEmptyFieldEndsThePressBeforeAnythingPlays) {
  prop->sound = nullptr;
  // No "play" line comes first: the sound reference is needed before the state is played, even
  // though the animator is set.
  EXPECT_EQ(Press("pinwheel"),
            Lines{"stopped /pinwheels TapToPlay: the reference \"sound\" is empty"});
}

}  // namespace
}  // namespace toyroom::testing
