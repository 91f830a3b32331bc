#include "cli/commands.h"
#include "runtime/content.h"
#include "runtime/game.h"
#include "runtime/scene_simulation.h"

namespace toyroom::cli {

void InstallSystems(runtime::Game& game, const runtime::Content& content) {
  game.SetSystemsFactory(runtime::SceneSystemsFactory(content.folder()));
}

// The offscreen renderer of the front end draws here once it exists.
bool SaveScreenshot(runtime::Game& /*game*/, const std::string& /*file*/) { return false; }

// Decoding checks join here with the front end; until then existence is all that is checked.
runtime::Content::FileCheck DecodeCheck() { return {}; }

}  // namespace toyroom::cli
