#pragma once

#include "scene/script_registry.h"

namespace toyroom {

// Adds `Character` and `CharacterSelection`.
void RegisterCharactersScripts(scene::ScriptRegistry& registry);

}  // namespace toyroom
