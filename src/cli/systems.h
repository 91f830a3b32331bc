#pragma once

#include "runtime/content/content.h"
#include "runtime/core/game.h"

namespace toyroom::cli {

// Gives the game its per-scene systems (physics, animation, particles) and the pictures' masks
// for `content`.
void InstallSystems(runtime::Game& game, const runtime::Content& content);
// What the front end can tell of a content file beyond its existence: whether it decodes.
runtime::Content::FileCheck DecodeCheck();

}  // namespace toyroom::cli
