#pragma once

#include "scene/script_registry.h"

namespace toyroom {

// Adds `loading`, `Next` and `AdCaller`.
void RegisterShellScripts(scene::ScriptRegistry& registry);

}  // namespace toyroom
