#include <cstdio>

#include "cli/commands.h"
#include "game/script_catalog.h"
#include "runtime/content.h"
#include "runtime/game.h"
#include "runtime/recording_ads.h"
#include "runtime/recording_device.h"

namespace toyroom::cli {

int Play(const PlayOptions& options) {
  const scene::ScriptRegistry registry = GameScripts();
  runtime::Content content;
  if (!LoadChecked(options.content, registry, content)) return 1;

  runtime::Trace trace;
  trace.SetKeep(false);
  runtime::RecordingAds ads(trace);
  runtime::RecordingDevice device(trace);
  runtime::Game game(content.Factory(registry), {ads, device, content.settings().store}, trace);
  if (!game.Start(content.settings().firstScene)) {
    std::fprintf(stderr, "app.json: -: firstScene: scene \"%s\" cannot be started\n",
                 content.settings().firstScene.c_str());
    return 1;
  }
  constexpr double kFrame = 1.0 / 60.0;
  const auto frames = static_cast<long>(options.seconds * 60.0 + 0.5);
  for (long i = 0; i < frames; ++i) game.Step(kFrame);
  std::printf("played \"%s\" headless for %.1f s of game time (%ld frames)\n",
              game.scene().name().c_str(), options.seconds, frames);
  return 0;
}

}  // namespace toyroom::cli
