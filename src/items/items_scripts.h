#pragma once

#include "scene/script_registry.h"

namespace toyroom {

// Adds the items scripts.
void RegisterItemsScripts(scene::ScriptRegistry& registry);

}  // namespace toyroom
