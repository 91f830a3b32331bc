#pragma once

#include <functional>
#include <string_view>

namespace toyroom::runtime {

class Scene;

// Fills an empty scene with the named scene's objects and scripts (bound, not started).
// Returns false when there is no scene of that name. The frame loop loads scenes through one;
// content makes them, so neither needs the other.
using SceneFactory = std::function<bool(std::string_view name, Scene& scene)>;

}  // namespace toyroom::runtime
