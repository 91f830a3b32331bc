/*
 * Puts a world-aligned box around the collider of each active dynamic body, counts the pairs of
 * boxes that overlap, and turns totals over the content limits into fault lines. CheckPhysicsLoad
 * hands its overlap limit to MeasurePhysicsLoad as the stopping point, so the pair count is exact
 * up to that limit and one more once past it. This is why the body fault quotes its number while
 * the pair fault says only "more than".
 */
#include "runtime/content/physics_load.h"

#include <algorithm>
#include <cmath>

#include "runtime/content/content_error.h"

namespace toyroom::runtime {

namespace {

struct Box {
  float left, right, bottom, top;
};

// The world rectangle around an object's collider, turned and scaled as the object is.
Box BoundsOf(const scene::Object& object, const scene::BoxCollider& collider) {
  const scene::Pose pose = object.worldPose();
  // Starts inside out, so the first corner sets all four sides. A turned collider gets a larger
  // box: a 2 by 2 one at 45 degrees spans about 2.83 each way, so two boxes can overlap where
  // their colliders do not.
  Box box{INFINITY, -INFINITY, INFINITY, -INFINITY};
  for (const float x : {-0.5F, 0.5F}) {
    for (const float y : {-0.5F, 0.5F}) {
      const scene::Vec3 corner = pose.Apply(
          {collider.offsetX + x * collider.width, collider.offsetY + y * collider.height, 0.0F});
      box = {std::min(box.left, corner.x), std::max(box.right, corner.x),
             std::min(box.bottom, corner.y), std::max(box.top, corner.y)};
    }
  }
  return box;
}

}  // namespace

PhysicsLoad MeasurePhysicsLoad(const Scene& scene, int stopAt) {
  PhysicsLoad load;
  std::vector<Box> pushing;
  for (const scene::Object* object : scene.DrawOrder()) {
    const scene::Body* body = object->findBody();
    if (body == nullptr || body->type() != scene::BodyType::kDynamic) continue;
    // Counted before the collider and activity tests, so a body that is inactive or has no
    // collider still uses up the body limit.
    ++load.dynamicBodies;
    const scene::BoxCollider* collider = object->findCollider();
    if (collider == nullptr || !collider->enabled() || collider->sensor ||
        !object->activeInHierarchy()) {
      continue;
    }
    pushing.push_back(BoundsOf(*object, *collider));
  }
  // Swept along x: only boxes that share some of x are compared, so spread-out bodies cost
  // next to nothing and a pile stops being counted once it is known to be too many.
  std::sort(pushing.begin(), pushing.end(),
            [](const Box& a, const Box& b) { return a.left < b.left; });
  for (std::size_t i = 0; i < pushing.size() && load.overlappingPairs <= stopAt; ++i) {
    // With the boxes sorted by left side, the first one starting at or past this right side ends
    // the scan. Touching edges do not count. With stopAt 3, four boxes on one spot give 3 pairs
    // for i = 0, then a fourth for i = 1 ends both loops.
    for (std::size_t j = i + 1; j < pushing.size() && pushing[j].left < pushing[i].right; ++j) {
      const bool overlap = pushing[j].bottom < pushing[i].top && pushing[i].bottom < pushing[j].top;
      if (overlap && ++load.overlappingPairs > stopAt) break;
    }
  }
  return load;
}

void CheckPhysicsLoad(const Scene& scene, const std::string& file, const ContentLimits& limits,
                      std::vector<std::string>& problems) {
  const PhysicsLoad load = MeasurePhysicsLoad(scene, limits.overlappingBodies);
  if (load.dynamicBodies > limits.dynamicBodies) {
    problems.push_back(FaultLine(file, {}, "", "",
                                 "the scene has " + std::to_string(load.dynamicBodies) +
                                     " dynamic bodies; the physics takes at most " +
                                     std::to_string(limits.dynamicBodies) + " in one scene"));
  }
  if (load.overlappingPairs > limits.overlappingBodies) {
    problems.push_back(FaultLine(
        file, {}, "", "",
        "more than " + std::to_string(limits.overlappingBodies) +
            " pairs of dynamic bodies overlap where the scene starts them; lay them apart"));
  }
}

}  // namespace toyroom::runtime
