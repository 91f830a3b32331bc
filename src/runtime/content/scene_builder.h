#pragma once

#include <string>
#include <vector>

#include "runtime/content/scene_def.h"
#include "runtime/core/scene.h"
#include "scene/script_registry.h"

namespace toyroom::runtime {

// Builds `def` into the empty `scene`: objects with their parts, scripts, fields and click
// bindings. Every fault found is added to `problems` as one line (FILE: OBJECT-PATH: FIELD:
// what); building goes on past a fault so that one pass reports them all. The scene is only
// fit to run when no problem was added.
void BuildScene(const SceneDef& def, const scene::ScriptRegistry& registry, Scene& scene,
                std::vector<std::string>& problems);

}  // namespace toyroom::runtime
