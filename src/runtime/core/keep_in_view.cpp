#include "runtime/core/keep_in_view.h"

#include <algorithm>

#include "runtime/core/camera.h"
#include "scene/platform.h"

namespace toyroom::runtime {

namespace {

using scene::Object;

// How far inside the screen's edge a centre is put back, in world units (about 22 px), so that
// a good part of the picture shows and can be taken.
constexpr float kMargin = 0.3F;
// Less is float noise of the last move, not a push back: a quarter of a pixel.
constexpr float kPushedBack = 0.25F / Camera::kPixelsPerUnit;

bool MovesOnItsOwn(const Object& object) {
  const scene::Body* body = object.findBody();
  const std::int32_t both = scene::kFreezePositionX | scene::kFreezePositionY;
  return body != nullptr && body->type() == scene::BodyType::kDynamic &&
         (body->constraints() & both) != both && !body->held();
}

// The range of x that the centres of the shown objects under `object` take; `pose` is its world
// pose, handed down so that no pose is composed twice.
void Reach(const Object& object, const scene::Pose& pose, float& low, float& high) {
  for (const Object* child : object.children()) {
    if (!child->activeSelf()) continue;
    const scene::Pose below = pose.Compose(child->localPose());
    low = std::min(low, below.position.x);
    high = std::max(high, below.position.x);
    Reach(*child, below, low, high);
  }
}

}  // namespace

bool KeepInView::Correction::Squeezed(const Correction& now) const {
  // Pushed back no further out than it lay (give or take the margin): moving it again would only
  // be undone again.
  return now.right == right && now.past >= kPushedBack && now.past <= past + kMargin;
}

void KeepInView::Check(Scene& scene, const std::function<void(Object&)>& movedQuietly) {
  if (listedScripts_ != scene.scripts().size()) {
    // Scripts are added only while a scene is built (and by tests).
    toys_.clear();
    for (scene::Script* script : scene.scripts()) {
      Object& toy = script->object();
      if (script->type().takesDrags() && std::find(toys_.begin(), toys_.end(), &toy) == toys_.end())
        toys_.push_back(&toy);
    }
    listedScripts_ = scene.scripts().size();
  }
  const float edge = Camera::kScreenWidth / 2 / Camera::kPixelsPerUnit - kMargin;
  for (Object* toy : toys_) {
    Object& object = *toy;
    if (!object.activeInHierarchy() || !MovesOnItsOwn(object)) continue;
    const scene::Pose pose = object.worldPose();
    scene::Vec3 at = pose.position;
    float low = at.x;
    float high = at.x;
    Reach(object, pose, low, high);
    float shift = 0.0F;
    if (high > edge) shift = edge - high;
    if (low < -edge) shift = -edge - low;
    // Wider than the screen cannot all be inside; such a toy is left as it is.
    if (shift == 0.0F || high - low > 2 * edge) continue;
    const Correction now{shift < 0.0F, shift < 0.0F ? high - edge : -edge - low};
    at.x += shift;
    const auto before = corrected_.find(&object);
    if (before != corrected_.end() && before->second.Squeezed(now)) {
      object.SetWorldPoseQuietly(scene::kPlatform, at, pose.rotation);
      scene.MovedQuietly(object);
      if (movedQuietly) movedQuietly(object);
      continue;
    }
    corrected_[&object] = now;
    moving_ = true;
    object.SetPosition(at);
    moving_ = false;
  }
}

void KeepInView::OnChange(Object& object, scene::Change change) {
  if (corrected_.empty() || moving_) return;
  switch (change) {
    case scene::Change::kLocalPosition:
    case scene::Change::kLocalRotation:
    case scene::Change::kLocalScale:
    case scene::Change::kParent:
    case scene::Change::kActive:
      break;
    default:
      return;
  }
  // Whatever moved the toy, its toys or what carries it may have freed it: it is looked at
  // afresh.
  std::erase_if(corrected_, [&](const auto& entry) {
    const Object& toy = *entry.first;
    return &toy == &object || toy.IsAncestorOf(object) || object.IsAncestorOf(toy);
  });
}

}  // namespace toyroom::runtime
