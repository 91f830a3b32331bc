/*
 * Runs an event script against a headless game. The script is read and parsed before any content
 * is loaded, so a bad one is refused early with exit code 2; content that does not load, a failing
 * step or a broken invariant gives 1. The trace sink, the invariant watch and the screenshot
 * callback are all attached before the runner starts.
 */
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/screenshot.h"
#include "cli/commands.h"
#include "cli/headless_game.h"
#include "game/script_catalog.h"
#include "runtime/content/content.h"
#include "runtime/core/game.h"
#include "runtime/core/recording_ads.h"
#include "runtime/core/recording_device.h"
#include "runtime/tools/invariants.h"
#include "runtime/tools/replay.h"

namespace toyroom::cli {

int Replay(const ReplayOptions& options) {
  const runtime::ContentBytes read = runtime::ReadFile(options.script);
  const std::optional<std::string>& text = read.bytes;
  if (!text) {
    const std::string why = read.refusal == runtime::Refusal::kTooLarge
                                ? read.fault
                                : std::string("cannot read the event script");
    std::fprintf(stderr, "%s: %s\n", options.script.c_str(), why.c_str());
    return 2;
  }
  std::vector<runtime::ReplayLine> lines;
  try {
    lines = runtime::ParseReplay(*text, options.script);
  } catch (const runtime::ReplayError& error) {
    std::fprintf(stderr, "%s\n", error.message.c_str());
    return 2;
  }

  const scene::ScriptRegistry registry = GameScripts();
  runtime::Content content;
  if (!LoadChecked(options.content, registry, content)) return 1;

  HeadlessGame headless(content, registry);
  // Set before the game starts, so that effects of starting the first scene can reach the sink
  // too.
  if (options.trace) {
    headless.trace.SetSink([](const runtime::Trace::Line& line) {
      std::printf("%s\n", runtime::Trace::Format(line).c_str());
    });
  }
  runtime::Game& game = headless.game;
  // A script that does not begin with its own scene starts where the app starts.
  if (lines.empty() || lines.front().words.front() != "scene") {
    game.Start(content.settings().firstScene);
  }

  // Declared after the headless game, so it is destroyed before the game it watches.
  std::optional<runtime::InvariantWatch> watch;
  if (options.invariants) watch.emplace(game);
  runtime::ReplayRunner runner(game, headless.ads, headless.device, std::cout);
  const std::filesystem::path shots = options.screenshotDir;
  runner.SetScreenshot([shots, &content](runtime::Game& g, const std::string& file) {
    // With the folder "out", "a.png" becomes out/a.png; without one, it is relative to the working
    // directory. An absolute file name replaces the folder.
    const std::filesystem::path path = shots.empty() ? std::filesystem::path(file) : shots / file;
    return app::SaveScreenshot(g, content.folder(), path.string());
  });
  if (const auto failure = runner.Run(lines, options.script)) {
    // Pushes out buffered trace lines first, so that the failure follows them when both streams
    // share a terminal or log.
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", failure->c_str());
    return 1;
  }
  // Reached only when the script ran through: a failing step has already returned, so its message
  // is the one reported.
  if (watch) {
    watch->CheckRest();
    if (watch->violation()) {
      std::fprintf(stderr, "%s: invariant broken: %s\n", options.script.c_str(),
                   watch->violation()->c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace toyroom::cli
