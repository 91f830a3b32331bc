#pragma once

#include "scene/script_registry.h"

namespace toyroom {

// Every script type of the game.
scene::ScriptRegistry GameScripts();

}  // namespace toyroom
