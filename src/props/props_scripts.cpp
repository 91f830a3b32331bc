/*
 * Hands the script types of the toyroom props over to the registry that the caller passes in.
 */
#include "props/props_scripts.h"

#include "props/buttons.h"
#include "props/machine.h"
#include "props/particles.h"

namespace toyroom {

void RegisterPropsScripts(scene::ScriptRegistry& registry) {
  registry.Add(Buttons::Type());
  registry.Add(Machine::Type());
  registry.Add(Particles::Type());
}

}  // namespace toyroom
