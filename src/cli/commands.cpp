#include "cli/commands.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#include "app/frame_renderer.h"
#include "app/texture_cache.h"
#include "cli/headless_game.h"
#include "cli/systems.h"
#include "game/script_catalog.h"
#include "runtime/content/content.h"
#include "runtime/content/content_search.h"
#include "runtime/core/clock.h"
#include "runtime/core/game.h"
#include "runtime/core/recording_ads.h"
#include "runtime/core/recording_device.h"
#include "runtime/tools/coverage.h"
#include "runtime/tools/endless_sounds.h"
#include "runtime/tools/reach.h"

namespace toyroom::cli {

std::string DefaultContentFolder() {
  runtime::ContentSearch search;
  if (const char* environment = std::getenv("TOYROOM_CONTENT")) search.environment = environment;
  if (char* base = SDL_GetBasePath()) {
    search.binaryFolder = base;
    SDL_free(base);
  }
  search.installed = TOYROOM_INSTALLED_CONTENT;
  search.sourceContentFromBuild = TOYROOM_SOURCE_CONTENT_FROM_BUILD;
  return runtime::FindContent(search).string();
}

std::string ShippedPictureFolder() {
  char* base = SDL_GetBasePath();
  if (base == nullptr) return {};
  const std::filesystem::path binary(base);
  SDL_free(base);
  std::error_code error;
  for (const std::filesystem::path& folder :
       {binary / TOYROOM_INSTALLED_PICTURES, binary / "pictures"}) {
    // The overload with an error code makes a folder that cannot be examined count as absent
    // instead of throwing, so the next candidate still gets its turn.
    if (std::filesystem::is_directory(folder, error)) return folder.string();
  }
  return {};
}

// Loads and checks content; prints its faults and returns false when there are any. The
// scripts, handlers and files of whatever could be read are checked even when some file has
// faults, so an author sees every mistake from one run.
bool LoadChecked(const std::string& folder, const scene::ScriptRegistry& registry,
                 runtime::Content& content, Reading reading) {
  return LoadChecked(std::make_shared<runtime::FolderFiles>(folder), registry, content, reading);
}

namespace {

// Where a content folder without app.json came from, and how to name another: a newcomer
// whose game finds no content learns where it looked and what to do.
std::string WhereFrom(const std::string& folder) {
  const char* environment = std::getenv("TOYROOM_CONTENT");
  std::string from;
  if (environment != nullptr && folder == environment) {
    from = "TOYROOM_CONTENT names this folder";
  } else if (folder == DefaultContentFolder()) {
    from = "the game looked where an install keeps its content, beside the binary";
  } else {
    from = "--content names this folder";
  }
  return " (" + from + "; name another with --content DIR or TOYROOM_CONTENT=DIR)";
}

}  // namespace

bool LoadChecked(std::shared_ptr<const runtime::ContentFiles> files,
                 const scene::ScriptRegistry& registry, runtime::Content& content,
                 Reading reading) {
  content = runtime::Content::Load(std::move(files), reading == Reading::kFirstScene);
  content.CheckScenes(registry);
  content.CheckFiles(reading == Reading::kEverythingDecoded ? DecodeCheck()
                                                            : runtime::Content::FileCheck{});
  constexpr std::string_view kNoAppJson = "/app.json: cannot read the file";
  for (const std::string& problem : content.problems()) {
    if (problem.ends_with(kNoAppJson)) {
      const std::string folder = problem.substr(0, problem.size() - kNoAppJson.size());
      std::fprintf(stderr, "%s%s\n", problem.c_str(), WhereFrom(folder).c_str());
    } else {
      std::fprintf(stderr, "%s\n", problem.c_str());
    }
  }
  return content.problems().empty();
}

namespace {

// "house" for "scenes/house.json": what a person calls a place.
std::string PlainName(const runtime::SceneDef& def) {
  return std::filesystem::path(def.file).stem().string();
}

}  // namespace

bool KnownScene(const runtime::Content& content, std::string& name, const char* command) {
  if (content.Find(name) != nullptr) return true;
  for (const auto& [known, def] : content.scenes()) {
    if (PlainName(def) == name) {
      name = known;
      return true;
    }
  }
  std::string scenes;
  for (const auto& [known, def] : content.scenes())
    scenes += (scenes.empty() ? "" : ", ") + PlainName(def) + " (\"" + known + "\")";
  std::fprintf(stderr, "%s: no scene named \"%s\"; the scenes are %s\n", command, name.c_str(),
               scenes.c_str());
  return false;
}

std::string SceneList(const std::string& folder) {
  const runtime::Content content = runtime::Content::Load(folder);
  if (content.scenes().empty()) return "No scenes: " + folder + "/app.json cannot be read.\n";
  // The game's own folder goes unnamed, so the manual page names no folder of the build.
  std::string list = folder == DefaultContentFolder()
                         ? std::string("Scenes (--scene takes either name):\n")
                         : "Scenes of " + folder + " (--scene takes either name):\n";
  for (const auto& [name, def] : content.scenes()) {
    std::string plain = PlainName(def);
    plain.resize(std::max<std::size_t>(plain.size(), 12), ' ');
    list += "  " + plain + "\"" + name + "\"\n";
  }
  return list;
}

namespace {

std::string Describe(const scene::TestedName& name) {
  // Indexed by the numeric value of kind: the words must keep the order of its enumerators, and a
  // new enumerator needs a word here or the index runs past the end.
  static constexpr const char* kKinds[] = {"pressed", "name", "tag"};
  return std::string(kKinds[static_cast<int>(name.kind)]) + " \"" + name.text + "\"";
}

void PrintCoverage(const runtime::Coverage& coverage) {
  std::printf("coverage: %d of %d tested names can happen in the content (%.1f%%)\n",
              coverage.reachedCount(), coverage.testedCount(), coverage.percent());
  for (const runtime::Coverage::Script& script : coverage.scripts) {
    // Reached and missed together make up the total, so 7 reached and 3 missed print as 7 of 10.
    std::printf("  %s: %d instances, %zu of %zu names\n", script.type.c_str(), script.instances,
                script.reached.size(), script.reached.size() + script.missed.size());
    for (const scene::TestedName& name : script.missed) {
      std::printf("    never: %s\n", Describe(name).c_str());
    }
  }
  std::printf("silent presses: %zu buttons answer a press with no sound\n",
              coverage.silentPresses.size());
  for (const std::string& button : coverage.silentPresses)
    std::printf("  silent: %s\n", button.c_str());
}

// Screen pixels between the taps of the reach grid: a fingertip is several times wider.
constexpr float kReachStep = 4.0F;
// Game time before measuring: toys come to rest and covering panels lift.
constexpr double kReachSettle = 6.0;

// One line a scene, then each object whose picture a tap reaches at under kReachShare; false
// when there is any.
bool PrintReach(const runtime::Content& content, const scene::ScriptRegistry& registry) {
  bool allReached = true;
  for (const auto& [name, def] : content.scenes()) {
    HeadlessGame headless(content, registry);
    runtime::Game& game = headless.game;
    if (!game.Start(name)) continue;
    for (int frame = 0; frame < static_cast<int>(kReachSettle * 60); ++frame)
      game.Step(runtime::kFrameSeconds);
    // Anything the settling wait loaded, it is the first scene's figures that count.
    if (game.scene().name() != name) continue;
    const std::vector<runtime::Reach> figures =
        runtime::MeasureSceneReach(game.scene(), game.masks(), kReachStep);
    const runtime::Reach* least = nullptr;
    for (const runtime::Reach& reach : figures) {
      if (least == nullptr || reach.share() < least->share()) least = &reach;
    }
    std::printf("reach: %s: %zu objects", name.c_str(), figures.size());
    if (least != nullptr)
      std::printf(", least %s at %.0f %%", least->object->Path().c_str(), least->share() * 100);
    std::printf("\n");
    for (const runtime::Reach& reach : figures) {
      if (reach.seenShare() < runtime::kSeenShare) {
        allReached = false;
        std::printf("  %s: %s: %.0f %% of its picture is covered by pictures drawn over it\n",
                    name.c_str(), reach.object->Path().c_str(), (1 - reach.seenShare()) * 100);
      }
      if (reach.share() >= runtime::kReachShare) continue;
      allReached = false;
      if (reach.shown == 0) {
        std::printf("  %s: %s: nothing of it takes a tap (no opaque picture on the screen)\n",
                    name.c_str(), reach.object->Path().c_str());
        continue;
      }
      std::printf("  %s: %s: a tap reaches %.0f %% of its picture (%d of %d points)\n",
                  name.c_str(), reach.object->Path().c_str(), reach.share() * 100, reach.picked,
                  reach.shown);
    }
  }
  return allReached;
}

// Game time a scene runs before its controls are pressed for endless sounds.
constexpr double kLoopSettle = 0.5;

// One warning line a press whose looping clip nothing stops.
void WarnOfEndlessSounds(const runtime::Content& content, const scene::ScriptRegistry& registry) {
  for (const auto& entry : content.scenes()) {
    // Named apart: the clang the build checks with cannot capture a structured binding.
    const std::string& name = entry.first;
    std::unique_ptr<HeadlessGame> headless;
    const auto fresh = [&]() -> runtime::Game& {
      headless = std::make_unique<HeadlessGame>(content, registry);
      headless->game.Start(name);
      for (int frame = 0; frame < static_cast<int>(kLoopSettle * 60); ++frame)
        headless->game.Step(runtime::kFrameSeconds);
      return headless->game;
    };
    for (const runtime::EndlessSound& sound : runtime::FindEndlessSounds(fresh)) {
      std::fprintf(stderr,
                   "warning: %s: %s: a press starts the looping clip \"%s\" of %s, which neither "
                   "a second press nor %.0f s of waiting stops\n",
                   name.c_str(), sound.control.c_str(), sound.clip.c_str(), sound.sound.c_str(),
                   runtime::kLoopPatience);
    }
  }
}

// A warning for each scene whose first frame asks for more pictures than a frame holds, so
// that some are drawn blurred from smaller rasters.
void WarnOfCrowdedFirstFrames(const runtime::Content& content,
                              const scene::ScriptRegistry& registry) {
  constexpr std::size_t kMegabyte = std::size_t{1} << 20;
  for (const auto& [name, def] : content.scenes()) {
    HeadlessGame headless(content, registry);
    if (!headless.game.Start(name)) continue;
    const std::size_t bytes = app::FrameRenderer::RasterBytes(headless.game.scene());
    if (bytes <= app::TextureCache::kFrameBudget) continue;
    std::fprintf(stderr,
                 "warning: %s: the first frame asks for %zu MB of pictures, past the %zu MB a "
                 "frame holds, so some are drawn blurred\n",
                 def.file.c_str(), bytes / kMegabyte, app::TextureCache::kFrameBudget / kMegabyte);
  }
}

}  // namespace

int Check(const CheckOptions& options) {
  const scene::ScriptRegistry registry = GameScripts();
  runtime::Content content;
  if (!LoadChecked(options.content, registry, content)) return 1;
  for (const std::string& warning : content.warnings())
    std::fprintf(stderr, "warning: %s\n", warning.c_str());
  WarnOfEndlessSounds(content, registry);
  WarnOfCrowdedFirstFrames(content, registry);
  std::printf("content ok: %zu scenes\n", content.scenes().size());
  if (options.coverage) PrintCoverage(runtime::MeasureCoverage(content, registry));
  if (options.reach && !PrintReach(content, registry)) return 1;
  return 0;
}

}  // namespace toyroom::cli
