/*
 * Checks the mapping from keys to actions and where the back action leads from a given scene.
 */
#include "app/keys.h"

#include <gtest/gtest.h>

namespace toyroom::app {
namespace {

// No key quits: a small child at a keyboard stays in the game.
TEST(KeysTest, F11TogglesEscapeLeavesFullScreenAndNoKeyQuits) {
  EXPECT_EQ(ActionOf(SDL_SCANCODE_F11), KeyAction::kToggleFullScreen);
  EXPECT_EQ(ActionOf(SDL_SCANCODE_ESCAPE), KeyAction::kLeaveFullScreen);
  EXPECT_EQ(ActionOf(SDL_SCANCODE_AC_BACK), KeyAction::kGoHome);
  for (const SDL_Scancode key : {SDL_SCANCODE_Q, SDL_SCANCODE_F4, SDL_SCANCODE_AC_HOME}) {
    EXPECT_EQ(ActionOf(key), KeyAction::kNone);
  }
}

TEST(KeysTest, BackGoesHomeFromAPlaceAndNowhereFromTheMenuOrTheFirstScene) {
  struct Case {
    std::string_view current;
    // An empty target means that back leads nowhere.
    std::string_view target;
  };
  const Case cases[] = {
      {"park-scene", "menu"},
      {"menu", ""},
      {"title", ""},
  };
  for (const Case& c : cases) {
    // The first scene and the menu are passed in by name, so the rule does not depend on fixed
    // scene names.
    EXPECT_EQ(BackTarget(c.current, "title", "menu"), c.target) << c.current;
  }
}

}  // namespace
}  // namespace toyroom::app
