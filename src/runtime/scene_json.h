#pragma once

#include <string>
#include <string_view>

#include "runtime/prefabs.h"
#include "runtime/scene_def.h"

namespace toyroom::runtime {

// Reads a scene file. `file` is the content-relative name used in messages; `read` gives the
// prefab files it instances (none when left empty). Any fault (bad JSON, an unknown key, a
// value of the wrong kind, a prefab cycle) throws ContentError naming the spot.
SceneDef ParseScene(std::string_view text, const std::string& file, const std::string& name,
                    const ContentReader& read = {});

}  // namespace toyroom::runtime
