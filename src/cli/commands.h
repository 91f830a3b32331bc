#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/content/content.h"
#include "runtime/core/game.h"
#include "scene/script_registry.h"

namespace toyroom::cli {

std::string DefaultContentFolder();
// The pictures rasterised when the game was built: beside an install, else in the build
// folder; empty when there are none.
std::string ShippedPictureFolder();

// How much of the content LoadChecked reads and checks. Every file that the scenes read name
// must be there; the checker also decodes each picture and sound (decoding them all would cost
// `play` most of its start-up, and a picture that does not decode in play only goes undrawn).
enum class Reading : std::uint8_t {
  kEverythingDecoded,
  kEverything,
  // app.json and the first scene: what the first frame needs.
  kFirstScene,
};

// Loads `folder` into `content` and builds every scene read once; prints each fault on stderr
// and returns false when there is any.
bool LoadChecked(const std::string& folder, const scene::ScriptRegistry& registry,
                 runtime::Content& content, Reading reading = Reading::kEverythingDecoded);
// The same through `files` (the game's own backend).
bool LoadChecked(std::shared_ptr<const runtime::ContentFiles> files,
                 const scene::ScriptRegistry& registry, runtime::Content& content,
                 Reading reading = Reading::kEverythingDecoded);

// Whether `content` has a scene named `name`, or by the plain name of its file ("house" for
// scenes/house.json), in which case `name` becomes the scene's own name; otherwise prints one
// line, led by `command`, that lists the scenes there are.
bool KnownScene(const runtime::Content& content, std::string& name, const char* command);
// The scenes of the content folder `folder`, a line each with its plain name, for --help; a
// line saying why when app.json cannot be read.
std::string SceneList(const std::string& folder);

struct PlayOptions {
  std::string content = DefaultContentFolder();
  std::string scene;  // empty: app.json's first scene
  bool headless = false;
  double seconds = 6.0;
  // Keep a desktop window when the game asks for full screen.
  bool windowed = false;
  // Headless: a PNG of the last frame, written after the run.
  std::string screenshot;
  // Headless: the folder to rasterise the first frame's pictures into (the pictures the game
  // ships, so that its first run on a machine does not rasterise its loading panel).
  std::string keepPictures;
  bool noAds = false;
  // "online" and "offline" force the answer; "system" (or nothing) keeps app.json's setting.
  std::string network;
};
// Plays the first scene. Returns the process exit code.
int Play(PlayOptions options);

struct ReplayOptions {
  std::string script;
  std::string content = DefaultContentFolder();
  bool trace = false;
  bool invariants = false;
  std::string screenshotDir;
};
// Runs an event script headless; 1 when an expectation fails, 2 when the script is malformed.
int Replay(const ReplayOptions& options);

struct MonkeyOptions {
  std::string content = DefaultContentFolder();
  std::string scene;  // empty: every scene
  long long events = 1000;
  unsigned long long seed = 1;
  std::string repro;  // where to write the reproducing script
};
// Plays random events headless; 1 at the first broken invariant, with a reproducing script.
int Monkey(const MonkeyOptions& options);

struct CheckOptions {
  std::string content = DefaultContentFolder();
  bool coverage = false;
  // Also measure how much of each pressable and draggable object's picture a tap reaches at
  // its starting place; 1 when one is under runtime::kReachShare.
  bool reach = false;
};
// Loads and builds every scene; prints each fault on its own line. 0 when there is none.
int Check(const CheckOptions& options);

}  // namespace toyroom::cli
