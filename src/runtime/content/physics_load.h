#pragma once

#include <string>
#include <vector>

#include "runtime/content/content_limits.h"
#include "runtime/core/scene.h"

namespace toyroom::runtime {

// What a scene asks of the physics as it starts: its dynamic bodies, and the pairs of them
// whose colliders overlap where the content puts them. Bodies laid on one spot all push each
// other at once, so their cost grows with the square of their number.
struct PhysicsLoad {
  int dynamicBodies = 0;
  int overlappingPairs = 0;
};

// Call on a built scene. Counting overlaps stops once past `stopAt`: the answer is then only
// known to be over it.
PhysicsLoad MeasurePhysicsLoad(const Scene& scene, int stopAt);

// Adds a problem (FILE: -: -: ...) when the scene passes the limits' dynamic bodies or
// overlapping pairs.
void CheckPhysicsLoad(const Scene& scene, const std::string& file, const ContentLimits& limits,
                      std::vector<std::string>& problems);

}  // namespace toyroom::runtime
