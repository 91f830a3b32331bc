// The whole front end on SDL's offscreen driver, through what mobile systems and impatient
// hands do to it: the render device lost, the window closed while an interstitial is up, and
// no audio device at all.

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "app/app.h"
#include "app/offscreen_front.h"
#include "runtime/simulation/scene_simulation.h"

namespace toyroom {
namespace {

class AppFaultsTest : public testing::OffscreenFront {
 protected:
  AppFaultsTest() : OffscreenFront("no-such-driver") {}  // the machine has no sound at all
  app::AppOptions Options() const {
    app::AppOptions options;
    options.windowed = true;
    options.ads = content.settings().ads;
    options.ads.firstAdSeconds = 0.0;
    options.ads.loadSeconds = 0.0;  // an interstitial is ready from the first frame
    options.device.network = runtime::NetworkMode::kOnline;
    return options;
  }
  static void Push(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
  }
};

TEST_F(AppFaultsTest, ARenderDeviceResetMakesThePicturesAgainAndPlayGoesOn) {
  app::App front(content, registry, Options());
  std::string message;
  ASSERT_EQ(front.Open(message), app::App::Opened::kOk) << message;
  ASSERT_TRUE(front.Frame());
  Push(SDL_RENDER_DEVICE_RESET);
  Push(SDL_RENDER_TARGETS_RESET);
  EXPECT_TRUE(front.Frame());
  EXPECT_TRUE(front.Frame());
  EXPECT_EQ(front.game().scene().name(), content.settings().firstScene);
}

TEST_F(AppFaultsTest, ClosingTheWindowUnderAnInterstitialEndsCleanly) {
  app::App front(content, registry, Options());
  std::string message;
  ASSERT_EQ(front.Open(message), app::App::Opened::kOk) << message;
  ASSERT_TRUE(front.Frame());
  front.ads().ShowInterstitial();
  ASSERT_TRUE(front.Frame());
  ASSERT_TRUE(front.ads().interstitialUp());
  Push(SDL_QUIT);
  EXPECT_FALSE(front.Frame()) << "the close is honoured while the interstitial is up";
}

TEST_F(AppFaultsTest, TheFirstFrameShowsTheSceneAsItStarts) {
  // However long the window and the renderer took to open, no game time has passed on the
  // first frame: the loading ring stands upright, where a turned one would cost the software
  // renderer a rotated copy before anything is on screen.
  app::AppOptions options = Options();
  options.ads.enabled = false;  // no interstitial to hold game time
  app::App front(content, registry, options);
  // The animators turn the ring.
  front.game().SetSystemsFactory(
      runtime::SceneSystemsFactory(std::make_shared<runtime::AssetLibrary>(
          runtime::ReaderOf(content.files(), runtime::ContentKind::kJson))));
  std::string message;
  ASSERT_EQ(front.Open(message), app::App::Opened::kOk) << message;
  SDL_Delay(20);
  ASSERT_TRUE(front.Frame());
  const scene::Object* ring = front.game().scene().FindNamed("ring");
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->localRotation(), 0.0F);
  SDL_Delay(20);
  ASSERT_TRUE(front.Frame());
  EXPECT_NE(ring->localRotation(), 0.0F) << "from the second frame on, it turns";
}

}  // namespace
}  // namespace toyroom
