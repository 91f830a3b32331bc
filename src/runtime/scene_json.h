#pragma once

#include <string>
#include <string_view>

#include "runtime/scene_def.h"

namespace toyroom::runtime {

// Reads a scene file. `file` is the content-relative name used in messages. Any fault (bad
// JSON, an unknown key, a value of the wrong kind) throws ContentError naming the spot.
SceneDef ParseScene(std::string_view text, const std::string& file, const std::string& name);

}  // namespace toyroom::runtime
