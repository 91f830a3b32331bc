#include "cli/commands.h"
#include "runtime/content.h"
#include "runtime/game.h"

namespace toyroom::cli {

// Physics, animation and particles join here once they exist; until then scenes run with the
// tree and the scheduler alone.
void InstallSystems(runtime::Game& /*game*/, const runtime::Content& /*content*/) {}

// The offscreen renderer of the front end draws here once it exists.
bool SaveScreenshot(runtime::Game& /*game*/, const std::string& /*file*/) { return false; }

// Decoding checks join here with the front end; until then existence is all that is checked.
runtime::Content::FileCheck DecodeCheck() { return {}; }

}  // namespace toyroom::cli
