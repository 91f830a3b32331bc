/*
 * Builds a new registry on each call by passing it through the four script groups; a further group
 * needs its call here.
 */
#include "game/script_catalog.h"

#include "characters/characters_scripts.h"
#include "items/items_scripts.h"
#include "props/props_scripts.h"
#include "shell/shell_scripts.h"

namespace toyroom {

scene::ScriptRegistry GameScripts() {
  scene::ScriptRegistry registry;
  RegisterShellScripts(registry);
  RegisterPropsScripts(registry);
  RegisterCharactersScripts(registry);
  RegisterItemsScripts(registry);
  return registry;
}

}  // namespace toyroom
