#pragma once

#include "scene/script_registry.h"

namespace toyroom {

// Adds `ItemInHand1`, `Eat` and `peanting`.
void RegisterItemsScripts(scene::ScriptRegistry& registry);

}  // namespace toyroom
