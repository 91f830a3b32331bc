/*
 * Wires a game to recording services, then installs the systems.
 */
#include "cli/headless_game.h"

#include "cli/systems.h"

namespace toyroom::cli {

// Members initialise in declaration order, so `game` must stay declared after `trace`, `ads` and
// `device`.
HeadlessGame::HeadlessGame(const runtime::Content& content, const scene::ScriptRegistry& registry)
    : game(content.Factory(registry),
           {ads, device, content.settings().store, content.settings().menu}, trace) {
  InstallSystems(game, content);
}

}  // namespace toyroom::cli
