#include <cstdio>

#include "cli/commands.h"
#include "game/script_catalog.h"
#include "runtime/monkey.h"

namespace toyroom::cli {

int Monkey(const MonkeyOptions& options) {
  const scene::ScriptRegistry registry = GameScripts();
  runtime::Content content;
  if (!LoadChecked(options.content, registry, content)) return 1;

  runtime::Trace trace;
  trace.SetKeep(false);
  runtime::RecordingAds ads(trace);
  runtime::RecordingDevice device(trace);
  runtime::Game game(content.Factory(registry), {ads, device, content.settings().store}, trace);
  InstallSystems(game, content);

  runtime::Monkey::Options run;
  run.seed = options.seed;
  run.events = options.events;
  if (!options.scene.empty()) {
    if (content.Find(options.scene) == nullptr) {
      std::fprintf(stderr, "monkey: no scene named \"%s\"\n", options.scene.c_str());
      return 2;
    }
    run.scenes.push_back(options.scene);
  } else {
    run.scenes.push_back(content.settings().firstScene);
    for (const auto& [name, scene] : content.scenes()) {
      if (name != content.settings().firstScene) run.scenes.push_back(name);
    }
  }
  runtime::Monkey monkey(game, ads, device, run);
  if (const auto failure = monkey.Run()) {
    std::printf("monkey: seed %llu, event %lld: %s\n", static_cast<unsigned long long>(options.seed),
                static_cast<long long>(failure->event), failure->violation.c_str());
    std::printf("# An event script that reproduces it (toyroom replay FILE):\n");
    for (const std::string& line : failure->script) std::printf("%s\n", line.c_str());
    return 1;
  }
  std::printf("monkey: seed %llu, %lld events over %zu scenes, no violation\n",
              static_cast<unsigned long long>(options.seed), static_cast<long long>(options.events),
              run.scenes.size());
  return 0;
}

}  // namespace toyroom::cli
