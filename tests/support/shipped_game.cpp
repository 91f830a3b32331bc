/*
 * Joins loaded content, recording services and scene systems into one game, ready for its first
 * start.
 */
#include "support/shipped_game.h"

#include "runtime/simulation/scene_simulation.h"

namespace toyroom::testing {

ShippedGame::ShippedGame(const runtime::Content& content, const scene::ScriptRegistry& registry,
                         bool keepTrace)
    : ads(trace),
      device(trace),
      game(content.Factory(registry),
           {ads, device, content.settings().store, content.settings().menu}, trace) {
  trace.SetKeep(keepTrace);
  // Set before any scene starts, so that the first one already gets its systems.
  game.SetSystemsFactory(runtime::SceneSystemsFactory(content.folder()));
}

}  // namespace toyroom::testing
