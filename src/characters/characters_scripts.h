#pragma once

#include "scene/script_registry.h"

namespace toyroom {

// Adds the characters scripts.
void RegisterCharactersScripts(scene::ScriptRegistry& registry);

}  // namespace toyroom
