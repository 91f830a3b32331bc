/*
 * Prepares the in-process benchmarks' input and game, then reports their figures. A caller strips
 * its own arguments, loads checked content, and builds a headless game that keeps pointing at that
 * content, so the content must outlive it. Scene helpers work on whichever scene the game is in,
 * and starting another one changes what they return. The counting functions mark callgrind
 * regions, while rows go to standard output. Content that has problems or a scene that won't start
 * ends the process, so callers need no error path.
 */
#include "bench_support.h"

#include <SDL.h>
#include <SDL_image.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

#include "game/script_catalog.h"
#include "runtime/simulation/scene_simulation.h"

namespace toyroom::bench {

namespace {

// The bound lets the last copy take argv[argc], so the list stays null-terminated. With argc 4, at
// 1 and count 2, argv[3] moves to slot 1, the null to slot 2, and argc becomes 2.
void RemoveArguments(int& argc, char** argv, int at, int count) {
  for (int i = at; i + count <= argc; ++i)
    argv[i] = argv[i + count];
  argc -= count;
}

}  // namespace

// A trailing `--content` without a value is left in the arguments, and only the first pair is
// taken.
std::filesystem::path TakeContentFolder(int& argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) == "--content") {
      std::filesystem::path folder = argv[i + 1];
      RemoveArguments(argc, argv, i, 2);
      return folder;
    }
  }
  return TOYROOM_CONTENT_DIR;
}

bool TakeFlag(int& argc, char** argv, std::string_view flag) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == flag) {
      RemoveArguments(argc, argv, i, 1);
      return true;
    }
  }
  return false;
}

std::unique_ptr<CheckedContent> LoadContent(const std::filesystem::path& folder) {
  auto checked = std::make_unique<CheckedContent>(
      CheckedContent{GameScripts(), runtime::Content::Load(folder)});
  // Scenes are checked only when reading found no problems; the list is then read again to catch
  // what the check adds.
  if (checked->content.problems().empty()) checked->content.CheckScenes(checked->registry);
  if (!checked->content.problems().empty()) {
    for (const std::string& problem : checked->content.problems())
      std::fprintf(stderr, "%s\n", problem.c_str());
    std::exit(1);
  }
  return checked;
}

HeadlessGame::HeadlessGame(const CheckedContent& checked)
    : HeadlessGame(checked, checked.content.Factory(checked.registry)) {}

// Members are built in declaration order, so the trace exists before the services and the game
// that take it.
HeadlessGame::HeadlessGame(const CheckedContent& checked, runtime::SceneFactory scenes)
    : checked_(&checked),
      ads_(trace_),
      device_(trace_),
      game_(std::move(scenes),
            {ads_, device_, checked.content.settings().store, checked.content.settings().menu},
            trace_) {
  trace_.SetKeep(false);
  ForgetAssets();
}

void HeadlessGame::ForgetAssets() {
  game_.SetSystemsFactory(runtime::SceneSystemsFactory(checked_->content.folder()));
}

std::vector<std::string> SceneNames(const runtime::Content& content) {
  std::vector<std::string> names;
  for (const auto& [name, def] : content.scenes())
    names.push_back(name);
  return names;
}

void StartScene(runtime::Game& game, const std::string& name) {
  if (!game.Start(name)) {
    std::fprintf(stderr, "scene \"%s\" cannot be started\n", name.c_str());
    std::exit(1);
  }
}

// The pointers belong to the current scene; to refer to an object across a restart, keep its path
// and find it again.
std::vector<scene::Object*> Draggables(runtime::Game& game) {
  std::vector<scene::Object*> found;
  for (scene::Object* object : game.scene().DrawOrder()) {
    if (object->activeInHierarchy() && game.scene().TakesDrags(*object)) found.push_back(object);
  }
  return found;
}

std::size_t BodyCount(runtime::Game& game) {
  runtime::SceneSimulation* simulation = runtime::SimulationOf(game);
  return simulation == nullptr ? 0 : simulation->physics().bodyCount();
}

// Pairs compare by draggables first, then bodies: (3, 10) beats (2, 50), and a full tie keeps the
// earlier name. The first scene is taken even at (0, 0), so the result is empty only without
// scenes. The game is left in the last scene, not the busiest.
std::string Busiest(HeadlessGame& headless, const CheckedContent& checked) {
  std::string busiest;
  std::pair<std::size_t, std::size_t> most{0, 0};
  for (const std::string& name : SceneNames(checked.content)) {
    StartScene(headless.game(), name);
    const std::pair size{Draggables(headless.game()).size(), BodyCount(headless.game())};
    if (busiest.empty() || size > most) {
      busiest = name;
      most = size;
    }
  }
  return busiest;
}

void StartOffscreenVideo() {
  // Without SDL_RENDER_DRIVER the offscreen driver builds a GL renderer on EGL (llvmpipe on a
  // machine without a GPU), which is not the software path these figures are about.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // The final 0 keeps a value already in the environment. All of these must be set before
  // SDL_Init, which picks the video driver.
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL cannot start its video: %s\n", SDL_GetError());
    std::exit(1);
  }
  IMG_Init(IMG_INIT_PNG);
}

// True under any valgrind tool, not just callgrind.
bool UnderCallgrind() {
  return RUNNING_ON_VALGRIND != 0;
}

void CountInstructions(std::string_view figure, std::string_view subject, std::string_view side,
                       std::int64_t count, const std::function<void()>& work) {
  const std::string label = std::string(figure) + ";" + std::string(subject) + ";" +
                            std::string(side) + ";" + std::to_string(count);
  // The label is built beforehand to stay out of the count. Collection starts off, so the first
  // toggle turns it on and the second off; `work` must not toggle it itself. It runs once, and
  // `count` only goes into the label.
  CALLGRIND_ZERO_STATS;
  CALLGRIND_TOGGLE_COLLECT;
  work();
  CALLGRIND_TOGGLE_COLLECT;
  CALLGRIND_DUMP_STATS_AT(label.c_str());
}

void CountEach(std::string_view figure, std::string_view subject, std::string_view side,
               std::int64_t count, const std::function<void()>& setup,
               const std::function<void()>& work) {
  const std::string label = std::string(figure) + ";" + std::string(subject) + ";" +
                            std::string(side) + ";" + std::to_string(count);
  // Zeroed once, so the costs of all runs add up into a single dump: a count of 20 gives 20
  // uncounted setups and the sum of 20 works.
  CALLGRIND_ZERO_STATS;
  for (std::int64_t i = 0; i < count; ++i) {
    setup();
    CALLGRIND_TOGGLE_COLLECT;
    work();
    CALLGRIND_TOGGLE_COLLECT;
  }
  CALLGRIND_DUMP_STATS_AT(label.c_str());
}

// A string_view need not end in a null, hence the explicit lengths. Flushing sends each row out at
// once, even into a pipe.
void PrintRow(std::string_view figure, std::string_view subject, std::string_view side,
              double value, std::string_view unit) {
  std::printf("ROW;%.*s;%.*s;%.*s;%.6g;%.*s\n", static_cast<int>(figure.size()), figure.data(),
              static_cast<int>(subject.size()), subject.data(), static_cast<int>(side.size()),
              side.data(), value, static_cast<int>(unit.size()), unit.data());
  std::fflush(stdout);
}

}  // namespace toyroom::bench
