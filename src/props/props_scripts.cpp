/*
 * Hands the registry the type of each prop script, TapToPlay included; a new script needs its own
 * line here.
 */
#include "props/props_scripts.h"

#include "props/buttons.h"
#include "props/machine.h"
#include "props/particles.h"
#include "props/tap_to_play.h"

namespace toyroom {

void RegisterPropsScripts(scene::ScriptRegistry& registry) {
  registry.Add(Buttons::Type());
  registry.Add(Machine::Type());
  registry.Add(Particles::Type());
  registry.Add(TapToPlay::Type());
}

}  // namespace toyroom
