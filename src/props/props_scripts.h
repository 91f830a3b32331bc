#pragma once

#include "scene/script_registry.h"

namespace toyroom {

// Adds the props scripts.
void RegisterPropsScripts(scene::ScriptRegistry& registry);

}  // namespace toyroom
