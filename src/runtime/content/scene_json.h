#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/content/prefabs.h"
#include "runtime/content/scene_def.h"

namespace toyroom::runtime {

// Reads a scene file. `file` is the content-relative name used in messages; `read` gives the
// prefab files it instances (none when left empty). Every fault (bad JSON, an unknown key, a
// value of the wrong kind or out of its range, a prefab cycle) is added to `problems` as one
// line with its line and column, and reading goes on: what comes back is what could be read,
// with defaults where a value was wrong.
SceneDef ReadScene(std::string_view text, const std::string& file, const std::string& name,
                   const ContentReader& read, std::vector<std::string>& problems);

// ReadScene for callers that take a faulty file as an exception: throws ContentError holding
// every fault line.
SceneDef ParseScene(std::string_view text, const std::string& file, const std::string& name,
                    const ContentReader& read = {});

}  // namespace toyroom::runtime
