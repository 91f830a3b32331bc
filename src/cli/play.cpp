#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

#include "app/picture_store.h"
#include "app/screenshot.h"
#include "app/sdl_content_files.h"
#include "app/shipped_pictures.h"
#include "cli/commands.h"
#include "cli/headless_game.h"
#include "cli/play_session.h"
#include "cli/systems.h"
#include "game/script_catalog.h"
#include "runtime/content/content.h"
#include "runtime/core/clock.h"
#include "runtime/core/game.h"
#include "runtime/core/recording_ads.h"
#include "runtime/core/recording_device.h"

namespace toyroom::cli {

namespace {

// Writes what the frame rasterises as the pictures the game ships, and remembers whether any
// did not reach the folder: a full disk or a folder it may not write in must fail the build
// step, not ship nothing. It finds nothing, so that every picture is rasterised afresh.
class ShippingStore final : public app::PictureStore {
 public:
  explicit ShippingStore(std::string folder) : folder_(std::move(folder)) {}
  Picture Find(const std::string& /*key*/) override { return {}; }
  void Keep(const std::string& key, SDL_Surface& pixels, bool opaque) override {
    if (!app::ShippedPictures::Write(folder_, key, pixels, opaque)) lost_ = true;
  }
  bool lost() const { return lost_; }

 private:
  std::string folder_;
  bool lost_ = false;
};

// The first frame as a 1280 x 720 window draws it (game time starts with that frame), so the
// pictures kept are exactly those the game asks for before anything is on screen.
bool KeepFirstFrame(runtime::Game& game, const runtime::Content& content,
                    const std::string& folder) {
  // Made even when the frame has no picture to keep, so that there is a folder to install.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  ShippingStore store(folder);
  if (error || !app::RenderOffscreen(game.scene(), content.folder(), {}, 1280, 720, &store) ||
      store.lost()) {
    std::fprintf(stderr, "toyroom play: cannot keep the first frame's pictures in %s\n",
                 folder.c_str());
    return false;
  }
  std::printf("kept the first frame's pictures in %s\n", folder.c_str());
  return true;
}

// The headless run: the real runtime on a fixed 60 Hz clock with recording services, so it
// behaves the same on every machine and reaches outside the process for nothing.
int PlayHeadless(const PlayOptions& options, const runtime::Content& content,
                 const scene::ScriptRegistry& registry) {
  HeadlessGame headless(content, registry);
  headless.trace.SetKeep(false);
  runtime::Game& game = headless.game;
  const std::string& first = options.scene.empty() ? content.settings().firstScene : options.scene;
  if (!game.Start(first)) {
    std::fprintf(stderr, "toyroom play: scene \"%s\" cannot be started\n", first.c_str());
    return 1;
  }
  if (!options.keepPictures.empty() && !KeepFirstFrame(game, content, options.keepPictures)) {
    return 1;
  }
  const auto frames = static_cast<long>(options.seconds * 60.0 + 0.5);
  for (long i = 0; i < frames; ++i)
    game.Step(runtime::kFrameSeconds);
  std::printf("played \"%s\" headless for %.1f s of game time (%ld frames)\n",
              game.scene().name().c_str(), options.seconds, frames);
  if (!options.screenshot.empty()) {
    if (!app::SaveScreenshot(game, content.folder(), options.screenshot)) {
      std::fprintf(stderr, "toyroom play: cannot write the screenshot %s\n",
                   options.screenshot.c_str());
      return 1;
    }
    std::printf("screenshot %s\n", options.screenshot.c_str());
  }
  return 0;
}

}  // namespace

int Play(PlayOptions options) {
  if (!options.headless) {
    // On the heap, as every host keeps it.
    const auto session = std::make_unique<PlaySession>(std::move(options));
    if (const int failed = session->Open()) return failed;
    return session->Run();
  }
  const scene::ScriptRegistry registry = GameScripts();
  runtime::Content content;
  // The game reads its content the way it will on a phone, through SDL.
  const auto files = std::make_shared<app::SdlContentFiles>(options.content);
  if (!LoadChecked(files, registry, content, Reading::kEverything)) return 1;
  if (!options.scene.empty() && !KnownScene(content, options.scene, "toyroom play")) return 1;
  return PlayHeadless(options, content, registry);
}

}  // namespace toyroom::cli
