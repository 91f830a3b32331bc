#pragma once

#include "scene/script_registry.h"

namespace toyroom {

// Adds `Buttons`, `Machine` and `Particles`.
void RegisterPropsScripts(scene::ScriptRegistry& registry);

}  // namespace toyroom
