/*
 * Plays seeded random events on a headless game and turns the outcome into an exit code: 0 for no
 * violation, 1 for content that does not load or a violation, 2 for an unknown scene. The content
 * and registry are loaded first because the game is built on them, and the scene list is settled
 * before the run starts. A violation comes back with the event script that led to it, which is
 * printed and, on request, written to a file for `replay`.
 */
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/headless_game.h"
#include "game/script_catalog.h"
#include "runtime/tools/monkey.h"

namespace toyroom::cli {

int Monkey(const MonkeyOptions& given) {
  MonkeyOptions options = given;
  const scene::ScriptRegistry registry = GameScripts();
  runtime::Content content;
  if (!LoadChecked(options.content, registry, content)) return 1;

  HeadlessGame headless(content, registry);
  headless.trace.SetKeep(false);

  runtime::Monkey::Options run;
  run.seed = options.seed;
  run.events = options.events;
  if (!options.scene.empty()) {
    if (!KnownScene(content, options.scene, "monkey")) {
      return 2;
    }
    run.scenes.push_back(options.scene);
  } else {
    // The first scene leads and the loop skips it, so it is listed once: with scenes a, b, c and b
    // first, the list is b, a, c.
    run.scenes.push_back(content.settings().firstScene);
    for (const auto& [name, scene] : content.scenes()) {
      if (name != content.settings().firstScene) run.scenes.push_back(name);
    }
  }
  runtime::Monkey monkey(headless.game, headless.ads, headless.device, run);
  if (const auto failure = monkey.Run()) {
    std::printf("monkey: seed %llu, event %lld: %s\n",
                static_cast<unsigned long long>(options.seed),
                static_cast<long long>(failure->event), failure->violation.c_str());
    std::string script = "# seed " + std::to_string(options.seed) + ", event " +
                         std::to_string(failure->event) + ": " + failure->violation +
                         "\n# toyroom replay --invariants FILE reproduces it.\n";
    for (const std::string& line : failure->script)
      script += line + "\n";
    std::printf("%s", script.c_str());
    // The script is already on stdout, so a file that cannot be written costs only a message; the
    // exit code stays 1 for the violation.
    if (!options.repro.empty()) {
      std::FILE* file = std::fopen(options.repro.c_str(), "w");
      if (file == nullptr || std::fputs(script.c_str(), file) < 0) {
        std::fprintf(stderr, "monkey: cannot write %s\n", options.repro.c_str());
      }
      if (file != nullptr) std::fclose(file);
    }
    return 1;
  }
  std::printf("monkey: seed %llu, %lld events over %zu scenes, no violation\n",
              static_cast<unsigned long long>(options.seed), static_cast<long long>(options.events),
              run.scenes.size());
  return 0;
}

}  // namespace toyroom::cli
