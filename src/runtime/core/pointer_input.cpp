#include "runtime/core/pointer_input.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "runtime/core/camera.h"
#include "runtime/core/scene.h"

namespace toyroom::runtime {

using scene::Object;

namespace {

// A covering panel keeps the pointer off everything under it, see-through parts and all.
bool WholeRectangle(const scene::Image& image) {
  return image.pickRect || image.blocksPointer;
}

// Whether the point lies on the image's rectangle; its place there in `local`.
bool OnRectangle(const scene::Image& image, const scene::Pose& pose, scene::Vec3 world,
                 scene::Vec3& local) {
  if (image.width <= 0 || image.height <= 0) return false;
  local = pose.Unapply(world);
  return std::abs(local.x) <= image.width / 2 && std::abs(local.y) <= image.height / 2;
}

// Where the picture is opaque: its mask's alpha (fully opaque without one) times its colour's.
// A picture with no file is its plain colour. As the pointer sees it (`asDrawn` false) an image
// may catch on its whole rectangle.
bool ImageHits(const scene::Image& image, const scene::Pose& pose, scene::Vec3 world,
               PictureMasks* masks, bool asDrawn = false) {
  scene::Vec3 local;
  if (!OnRectangle(image, pose, world, local)) return false;
  if (!asDrawn && WholeRectangle(image)) return true;
  float alpha = 255.0F;
  if (masks != nullptr && !image.source.empty()) {
    if (const AlphaMask* mask = masks->Find(image.source)) {
      alpha = mask->At(local.x / image.width + 0.5F, 0.5F - local.y / image.height);
    }
  }
  return alpha * image.color().a >= PictureMasks::kOpaque;
}

bool Receives(const Scene& scene, const Object& object) {
  // Cheapest first: the scripts' test is a call through each script's type.
  return object.findButton() != nullptr ||
         (object.findImage() != nullptr && object.findImage()->blocksPointer) ||
         scene.TakesDrags(object);
}

// The pose of a child whose local pose is `local`: many a group sits where its parent does.
// Told by its bits, one wide compare rather than seven float ones: the walk asks it of every
// object it passes. (A -0 is not still and is composed, to the same pose.)
scene::Pose Below(const scene::Pose& above, const scene::Pose& local) {
  static constexpr scene::Pose kStill{};
  static_assert(sizeof(scene::Pose) == 7 * sizeof(float), "a pose is its seven floats");
  const bool still = std::memcmp(&local, &kStill, sizeof(scene::Pose)) == 0;
  return still ? above : above.Compose(local);
}

// An image a child can see somewhere, or one that catches on its rectangle anyway.
bool Counts(const scene::Image& image) {
  return image.enabled() &&
         (WholeRectangle(image) || image.color().a * 255.0F >= PictureMasks::kOpaque);
}

// The object's own picture; while that is switched off, a picture of a shown descendant that
// is no receiver itself: a book that shows its open pages as a child picture is still taken by
// them. A see-through picture is the box within which those pictures count: a family member
// is taken by the pose it shows. (A picture that can be seen decides alone, so decorations on
// a button do not widen it.) `pose` is the object's world pose, handed down the walk so no
// pose is composed twice.
bool Hits(const Scene& scene, const Object& object, const scene::Pose& pose, scene::Vec3 world,
          PictureMasks* masks) {
  const scene::Image* own = object.findImage();
  if (own != nullptr && Counts(*own)) return ImageHits(*own, pose, world, masks);
  scene::Vec3 local;
  if (own != nullptr && own->enabled() && !OnRectangle(*own, pose, world, local)) return false;
  for (const Object* child : object.children()) {
    // Cheapest first: a child with no picture and nothing under it cannot show one.
    if (!child->activeSelf() || (child->findImage() == nullptr && child->childCount() == 0) ||
        Receives(scene, *child)) {
      continue;
    }
    if (Hits(scene, *child, Below(pose, child->localPose()), world, masks)) return true;
  }
  return false;
}

// The topmost receiver under `world` among `object` and its descendants: the children (drawn
// over their parent, the last one on top) before the object itself. A hidden object hides its
// whole subtree, which is skipped without a look. `above` is the parent's world pose.
Object* PickIn(const Scene& scene, Object& object, const scene::Pose& above, scene::Vec3 world,
               PictureMasks* masks) {
  if (!object.activeSelf()) return nullptr;
  const std::span<Object* const> children = object.children();
  const bool receives = Receives(scene, object);
  // A leaf that takes nothing needs no pose (most of a scene's decoration).
  if (children.empty() && !receives) return nullptr;
  const scene::Pose pose = Below(above, object.localPose());
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (Object* found = PickIn(scene, **it, pose, world, masks)) return found;
  }
  return receives && Hits(scene, object, pose, world, masks) ? &object : nullptr;
}

// The topmost object under `world` among `object` and its descendants whose own picture is
// drawn opaque there, receiver or not.
const Object* TopPictureIn(const Object& object, const scene::Pose& above, scene::Vec3 world,
                           PictureMasks* masks) {
  if (!object.activeSelf()) return nullptr;
  const scene::Pose pose = Below(above, object.localPose());
  const std::span<Object* const> children = object.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (const Object* found = TopPictureIn(**it, pose, world, masks)) return found;
  }
  const scene::Image* image = object.findImage();
  return image != nullptr && image->enabled() && ImageHits(*image, pose, world, masks, true)
             ? &object
             : nullptr;
}

}  // namespace

Object* PointerInput::Pick(const Scene& scene, float x, float y, PictureMasks* masks) {
  const scene::Vec3 world = Camera::ScreenToWorld({x, y, 0.0F});
  const Object& root = scene.root();
  if (!root.activeSelf()) return nullptr;
  const scene::Pose& pose = root.localPose();
  const std::span<Object* const> children = root.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (Object* found = PickIn(scene, **it, pose, world, masks)) return found;
  }
  return nullptr;
}

bool PointerInput::Shows(const Scene& scene, const Object& object, float x, float y,
                         PictureMasks* masks) {
  return Hits(scene, object, object.worldPose(), Camera::ScreenToWorld({x, y, 0.0F}), masks);
}

bool PointerInput::Seen(const Scene& scene, const Object& object, float x, float y,
                        PictureMasks* masks) {
  const Object& root = scene.root();
  if (!root.activeSelf()) return false;
  const scene::Vec3 world = Camera::ScreenToWorld({x, y, 0.0F});
  const Object* top = nullptr;
  const std::span<Object* const> children = root.children();
  for (auto it = children.rbegin(); it != children.rend() && top == nullptr; ++it) {
    top = TopPictureIn(**it, root.localPose(), world, masks);
  }
  // The object's own picture, or one its plain children show for it (a member's pose), not a
  // toy or control of its own such as a cup in a member's hand.
  for (const Object* at = top; at != nullptr; at = at->parent()) {
    if (at == &object) return true;
    if (Receives(scene, *at)) return false;
  }
  return false;
}

bool PointerInput::Draws(const Scene& scene, const Object& object, float x, float y,
                         PictureMasks* masks) {
  if (!object.activeInHierarchy()) return false;
  const scene::Vec3 world = Camera::ScreenToWorld({x, y, 0.0F});
  const Object* parent = object.parent();
  const scene::Pose above = parent != nullptr ? parent->worldPose() : scene::Pose{};
  const Object* top = TopPictureIn(object, above, world, masks);
  for (const Object* at = top; at != nullptr; at = at->parent()) {
    if (at == &object) return true;
    if (Receives(scene, *at)) return false;
  }
  return false;
}

bool PointerInput::dragging(std::int32_t finger) const {
  const auto at = fingers_.find(finger);
  return at != fingers_.end() && at->second.dragging;
}

std::vector<Object*> PointerInput::dragTargets() const {
  std::vector<Object*> targets;
  for (const auto& [finger, state] : fingers_) {
    if (state.dragging && state.target != nullptr) targets.push_back(state.target);
  }
  return targets;
}

void PointerInput::Dispatch(PointerReceiver& game) {
  while (!queue_.empty()) {
    const Event event = queue_.front();
    queue_.pop_front();
    Handle(game, event);
  }
}

void PointerInput::Handle(PointerReceiver& game, const Event& raw) {
  // A finger cannot leave the screen; a mouse can. Held to the screen's edge, a dragged toy is
  // let go where the child can still see and reach it.
  Event event = raw;
  event.x = std::clamp(event.x, 0.0F, Camera::kScreenWidth);
  event.y = std::clamp(event.y, 0.0F, Camera::kScreenHeight);
  const scene::PointerEvent pointer{event.x, event.y, event.finger};
  switch (event.kind) {
    case Kind::kDown: {
      Object* target = Pick(game.scene(), event.x, event.y, game.masks());
      fingers_[event.finger] = Finger{target, event.x, event.y, false};
      if (target != nullptr && !game.scene().TakesDrags(*target)) game.Click(*target);
      break;
    }
    case Kind::kMove: {
      const auto at = fingers_.find(event.finger);
      if (at == fingers_.end() || at->second.target == nullptr) break;
      Finger& finger = at->second;
      if (!finger.dragging) {
        if (!game.scene().TakesDrags(*finger.target)) break;
        if (std::hypot(event.x - finger.downX, event.y - finger.downY) < kDragThreshold) break;
        finger.dragging = true;
        game.DragStart(*finger.target, pointer);
      }
      game.Drag(*finger.target, pointer);
      break;
    }
    case Kind::kUp: {
      const auto at = fingers_.find(event.finger);
      if (at == fingers_.end()) break;
      const Finger finger = at->second;
      fingers_.erase(at);
      if (finger.target == nullptr) break;
      if (finger.dragging) {
        game.DragEnd(*finger.target, pointer);
      } else if (game.scene().TakesDrags(*finger.target) &&
                 Pick(game.scene(), event.x, event.y, game.masks()) == finger.target) {
        game.Click(*finger.target);
      }
      break;
    }
  }
}

}  // namespace toyroom::runtime
