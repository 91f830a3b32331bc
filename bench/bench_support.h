#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/content/content.h"
#include "runtime/core/game.h"
#include "runtime/core/recording_ads.h"
#include "runtime/core/recording_device.h"
#include "runtime/core/trace.h"
#include "scene/object.h"
#include "scene/script_registry.h"

// What the in-process benchmarks share: reading the content, a headless game, the offscreen
// video driver, and instruction regions for callgrind.
namespace toyroom::bench {

// Removes `--content DIR` from the arguments and returns DIR (the repository's content folder
// when it is not given), so Google Benchmark never sees it.
std::filesystem::path TakeContentFolder(int& argc, char** argv);
// Removes `flag` from the arguments; whether it was there.
bool TakeFlag(int& argc, char** argv, std::string_view flag);

// The content folder, read and its scenes built once with the game's scripts. A content set
// with problems ends the process with its lines, as `toyroom play` would refuse to start.
struct CheckedContent {
  scene::ScriptRegistry registry;
  runtime::Content content;
};
std::unique_ptr<CheckedContent> LoadContent(const std::filesystem::path& folder);

// The game as `toyroom play --headless` runs it: the real runtime with recording services,
// the per-scene simulation, no trace kept.
class HeadlessGame {
 public:
  explicit HeadlessGame(const CheckedContent& checked);
  // Building its scenes with `scenes` (which may build scenes the content does not hold).
  HeadlessGame(const CheckedContent& checked, runtime::SceneFactory scenes);

  runtime::Game& game() { return game_; }
  runtime::Trace& trace() { return trace_; }
  // A fresh library of controllers and presets, as on the first visit of a scene in a run.
  void ForgetAssets();

 private:
  const CheckedContent* checked_;
  runtime::Trace trace_;
  runtime::RecordingAds ads_;
  runtime::RecordingDevice device_;
  runtime::Game game_;
};

// Every scene of the content, in the content's (alphabetical) order.
std::vector<std::string> SceneNames(const runtime::Content& content);

// Starts `name`; ends the process with a sentence when it cannot be started.
void StartScene(runtime::Game& game, const std::string& name);

// The objects of the game's scene that a finger can drag now (family members, items).
std::vector<scene::Object*> Draggables(runtime::Game& game);
// The number of bodies in the physics of the game's scene.
std::size_t BodyCount(runtime::Game& game);
// The scene with the most objects a finger can drag; ties go to the most physics bodies.
std::string Busiest(HeadlessGame& headless, const CheckedContent& checked);

// Starts SDL's video on the offscreen driver with software drawing (unless the environment
// already names a driver), and SDL_image: no window, display or GPU needed.
void StartOffscreenVideo();

// Whether the process runs under valgrind (callgrind).
bool UnderCallgrind();

// Counts the instructions of `work` under callgrind (run with --collect-atstart=no) and dumps
// them labelled "FIGURE;SUBJECT;SIDE;COUNT"; tools/bench.sh reads the dumps. COUNT is how
// many events or frames the work holds: one label per (figure, subject, side) gives
// instructions / COUNT, two labels with different counts give the difference of the two over
// the difference of the counts, which leaves out whatever the work does once. Outside
// callgrind the work just runs.
void CountInstructions(std::string_view figure, std::string_view subject, std::string_view side,
                       std::int64_t count, const std::function<void()>& work);

// As CountInstructions, for `count` runs of `work`, each after a run of `setup` that is not
// counted (an event whose handlers change what the next one finds gets a fresh scene).
void CountEach(std::string_view figure, std::string_view subject, std::string_view side,
               std::int64_t count, const std::function<void()>& setup,
               const std::function<void()>& work);

// Prints one result row for tools/bench.sh: "ROW;FIGURE;SUBJECT;SIDE;VALUE;UNIT".
void PrintRow(std::string_view figure, std::string_view subject, std::string_view side,
              double value, std::string_view unit);

}  // namespace toyroom::bench
