#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "runtime/content/content_limits.h"

namespace toyroom::runtime {

// Reads a content file's text by its content-relative path; nothing when it cannot (missing,
// unreadable, or outside the content folder).
using ContentReader = std::function<std::optional<std::string>(const std::string& path)>;

// Replaces every object of the form {"prefab": FILE, ...} in `objects` (an array of object
// JSON, expanded in place, children included) by the prefab's object with the instance's keys
// laid over it:
//  - plain keys (name, id, tag, active, position, rotation, scale) replace the prefab's;
//  - part keys (image, button, ...) are merged key by key into the prefab's part;
//  - "children" are added after the prefab's children;
//  - "scripts" given as an array are added; given as an object {TYPE: {"fields": {...}}} they
//    set fields of the prefab's first script of that type;
//  - "overrides" {"CHILD/PATH": {...}} lays the same kind of patch over a descendant, by the
//    names on the path below the prefab's root.
// Prefabs may hold prefabs; a prefab that comes back to itself is an error, and so is a tree
// beyond the limits' object count or depth. Faults throw ContentError naming `file` and the
// spot. The work is linear in the objects made.
void ExpandPrefabs(nlohmann::json& objects, const std::string& file, const ContentReader& read,
                   const ContentLimits& limits = {});

}  // namespace toyroom::runtime
