#include "characters/characters_scripts.h"

namespace toyroom {

void RegisterCharactersScripts(scene::ScriptRegistry& /*registry*/) {}

}  // namespace toyroom
