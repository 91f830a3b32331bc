#include "cli/commands.h"

#include <cstdio>

#include "game/script_catalog.h"
#include "runtime/content.h"
#include "runtime/game.h"
#include "runtime/recording_ads.h"
#include "runtime/recording_device.h"

namespace toyroom::cli {

std::string DefaultContentFolder() { return TOYROOM_CONTENT_DIR; }

// Loads and checks content; prints its faults and returns false when there are any.
bool LoadChecked(const std::string& folder, const scene::ScriptRegistry& registry,
                 runtime::Content& content) {
  content = runtime::Content::Load(folder);
  if (content.problems().empty()) {
    content.CheckScenes(registry);
    content.CheckFiles(DecodeCheck());
  }
  for (const std::string& problem : content.problems()) std::fprintf(stderr, "%s\n", problem.c_str());
  return content.problems().empty();
}

int Check(const CheckOptions& options) {
  const scene::ScriptRegistry registry = GameScripts();
  runtime::Content content;
  if (!LoadChecked(options.content, registry, content)) return 1;
  std::printf("content ok: %zu scenes\n", content.scenes().size());
  return 0;
}

}  // namespace toyroom::cli
