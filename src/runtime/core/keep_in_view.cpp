#include "runtime/core/keep_in_view.h"

#include <algorithm>
#include <vector>

#include "runtime/core/camera.h"

namespace toyroom::runtime {

namespace {

using scene::Object;

// How far inside the screen's edge a centre is put back, in world units (about 22 px), so that
// a good part of the picture shows and can be taken.
constexpr float kMargin = 0.3F;

bool MovesOnItsOwn(const Object& object) {
  const scene::Body* body = object.findBody();
  const std::int32_t both = scene::kFreezePositionX | scene::kFreezePositionY;
  return body != nullptr && body->type() == scene::BodyType::kDynamic &&
         (body->constraints() & both) != both && !body->held();
}

// The range of x that the centres of `object` and of the toys under it take.
void Reach(const Scene& scene, const Object& object, float& low, float& high) {
  const float x = object.position().x;
  low = std::min(low, x);
  high = std::max(high, x);
  for (const Object* child : object.children()) {
    if (!child->activeInHierarchy()) continue;
    if (scene.TakesDrags(*child)) {
      const float at = child->position().x;
      low = std::min(low, at);
      high = std::max(high, at);
    }
    Reach(scene, *child, low, high);
  }
}

}  // namespace

void KeepToysInView(Scene& scene) {
  const float edge = Camera::kScreenWidth / 2 / Camera::kPixelsPerUnit - kMargin;
  std::vector<Object*> toys;
  for (scene::Script* script : scene.scripts()) {
    Object& toy = script->object();
    if (!script->type().takesDrags() || !toy.activeInHierarchy() || !MovesOnItsOwn(toy)) continue;
    if (std::find(toys.begin(), toys.end(), &toy) == toys.end()) toys.push_back(&toy);
  }
  for (Object* toy : toys) {
    float low = toy->position().x;
    float high = low;
    Reach(scene, *toy, low, high);
    float shift = 0.0F;
    if (high > edge) shift = edge - high;
    if (low < -edge) shift = -edge - low;
    // Wider than the screen cannot all be inside; such a toy is left as it is.
    if (shift == 0.0F || high - low > 2 * edge) continue;
    scene::Vec3 at = toy->position();
    at.x += shift;
    toy->SetPosition(at);
  }
}

}  // namespace toyroom::runtime
