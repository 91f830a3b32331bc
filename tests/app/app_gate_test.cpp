// The front end on SDL's offscreen driver, with a child's taps at the picture menu's padlock:
// the parental gate takes every tap while it is up, the one that closes it included.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>

#include "app/app.h"
#include "app/offscreen_front.h"

namespace toyroom {
namespace {

class AppGateTest : public testing::OffscreenFront {
 protected:
  // A left click at a logical point, mapped into the window as it is now.
  static void Click(float x, float y) {
    SDL_Window* window = SDL_GetWindowFromID(1);
    for (Uint32 id = 2; SDL_GetWindowFromID(id) != nullptr; ++id)
      window = SDL_GetWindowFromID(id);
    int width = 1280;
    int height = 720;
    if (window != nullptr) SDL_GetWindowSize(window, &width, &height);
    const float scale = std::min(width / 1280.0F, height / 720.0F);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = static_cast<int>((width - 1280.0F * scale) / 2 + x * scale);
      event.button.y = static_cast<int>((height - 720.0F * scale) / 2 + y * scale);
      SDL_PushEvent(&event);
    }
  }
};

TEST_F(AppGateTest, TheTapThatClosesTheGateNeverReachesTheMenuUnderIt) {
  app::AppOptions options;
  options.windowed = true;
  options.ads.enabled = false;
  options.firstScene = "Selection_Scene 1";
  app::App front(content, registry, options);
  std::string message;
  ASSERT_EQ(front.Open(message), app::App::Opened::kOk) << message;
  ASSERT_TRUE(front.Frame());

  Click(app::ParentsCorner::kEntry.centerX(), app::ParentsCorner::kEntry.centerY());
  ASSERT_TRUE(front.Frame());
  ASSERT_TRUE(front.device().gate().open()) << "the menu's padlock asks the gate";
  // The café's card lies outside the panel: the tap closes the gate and goes no further.
  const float cafeX = 190.0F;
  const float cafeY = 270.0F;
  ASSERT_FALSE(app::ParentalGate::kPanel.Contains(cafeX, cafeY));
  Click(cafeX, cafeY);
  for (int frame = 0; frame < 3; ++frame)
    ASSERT_TRUE(front.Frame());
  EXPECT_FALSE(front.device().gate().open());
  EXPECT_EQ(front.game().scene().name(), "Selection_Scene 1");
  // With the gate gone, the next tap is the game's.
  Click(cafeX, cafeY);
  for (int frame = 0; frame < 3; ++frame)
    ASSERT_TRUE(front.Frame());
  EXPECT_EQ(front.game().scene().name(), "Cafe-scene");
}

}  // namespace
}  // namespace toyroom
