#include "cli/play_session.h"

#include <SDL.h>

#include <cstdio>
#include <utility>

#include "cli/systems.h"
#include "game/script_catalog.h"
#include "runtime/core/content_words.h"

namespace toyroom::cli {

namespace {

// The settings shipped in app.json, with the command line's on top.
app::AppOptions WindowOptions(const PlayOptions& options, const runtime::Content& content) {
  app::AppOptions settings;
  settings.ads = content.settings().ads;
  settings.device = content.settings().device;
  settings.windowed = options.windowed;
  settings.firstScene = options.scene;
  settings.shippedPictures = ShippedPictureFolder();
  if (options.noAds) settings.ads.enabled = false;
  if (const auto mode = runtime::ValueOf(runtime::kNetworkModeWords, options.network)) {
    settings.device.network = *mode;
  }
  return settings;
}

}  // namespace

PlaySession::PlaySession(PlayOptions options)
    : options_(std::move(options)),
      registry_(GameScripts()),
      // The game reads its content the way it will on a phone, through SDL.
      files_(std::make_shared<app::SdlContentFiles>(options_.content)) {}

int PlaySession::Open() {
  const Reading beforeFirstFrame =
      options_.scene.empty() ? Reading::kFirstScene : Reading::kEverything;
  if (!LoadChecked(files_, registry_, content_, beforeFirstFrame)) return 1;
  if (!options_.scene.empty() && !KnownScene(content_, options_.scene, "toyroom play")) return 1;
  restToRead_ = beforeFirstFrame == Reading::kFirstScene;

  app_ = std::make_unique<app::App>(content_, registry_, WindowOptions(options_, content_));
  InstallSystems(app_->game(), content_);
  std::string message;
  switch (app_->Open(message)) {
    case app::App::Opened::kOk:
      return 0;
    case app::App::Opened::kNoDisplay:
      std::fprintf(stderr,
                   "toyroom play: %s; play headless with `toyroom play --headless`, or on a "
                   "virtual display with `xvfb-run toyroom play`\n",
                   message.c_str());
      return 2;
    case app::App::Opened::kFailed:
      break;
  }
  std::fprintf(stderr, "toyroom play: %s\n", message.c_str());
  return 1;
}

app::App::FrameOutcome PlaySession::Frame() {
  if (restToRead_ && framed_) {
    restToRead_ = false;
    runtime::Content whole;
    if (!LoadChecked(files_, registry_, whole, Reading::kEverything)) {
      exitCode_ = 1;
      return {false, 0};
    }
    // In place: the game's scene factory reads this object. The first scene, already built,
    // keeps nothing of what it was read from.
    content_ = std::move(whole);
  }
  app::App::FrameOutcome outcome = app_->Frame();
  framed_ = true;
  // The rest of the content is read at the start of the next frame, once this one is shown
  // (a browser shows a frame only when its call returns): no rest before it.
  if (restToRead_) outcome.restMs = 0;
  return outcome;
}

int PlaySession::Run() {
  for (;;) {
    const std::uint64_t start = SDL_GetPerformanceCounter();
    const app::App::FrameOutcome outcome = Frame();
    if (!outcome.running) return exitCode_;
    app::App::Rest(outcome, start);
  }
}

}  // namespace toyroom::cli
