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
  // Most pictures a pick passes lie elsewhere on the screen: a point beyond the circle round
  // the drawn rectangle is off it however it is turned, told without a turn or a division. The
  // circle is wider by far more than rounding could move the exact test below, so that test
  // alone decides every point near the edge. (A zero scale, which the exact test treats as a
  // line that catches along it, goes to the exact test.)
  const float dx = world.x - pose.position.x;
  const float dy = world.y - pose.position.y;
  const float wide = image.width * pose.scale.x;
  const float high = image.height * pose.scale.y;
  if (wide != 0.0F && high != 0.0F && dx * dx + dy * dy > (wide * wide + high * high) * 0.2505F) {
    return false;
  }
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

// The topmost receiver under `world` among the node's object and its descendants: the children
// (drawn over their parent, the last one on top) before the object itself. A hidden object
// hides its whole subtree, which is skipped without a look, as is all that holds no receiver
// (the pick tree leaves it out). `above` is the parent's world pose.
Object* PickIn(const Scene& scene, const PickTree& tree, std::uint32_t index,
               const scene::Pose& above, scene::Vec3 world, PictureMasks* masks) {
  const PickTree::Node& node = tree.node(index);
  Object& object = *node.object;
  if (!object.activeSelf()) return nullptr;
  const scene::Pose pose = Below(above, object.localPose());
  for (std::uint32_t i = node.childCount; i-- > 0;) {
    const std::uint32_t at = tree.link(node.firstChild + i);
    const PickTree::Node& child = tree.node(at);
    if (!child.Covers(world.x, world.y)) continue;
    // A leaf of the tree always receives (one that did not would not be there), and is tested
    // here rather than in a call of its own: most receivers are leaves.
    if (child.childCount == 0) {
      Object& leaf = *child.object;
      if (!leaf.activeSelf()) continue;
      const scene::Pose at = Below(pose, leaf.localPose());
      // A shown picture of its own bounds what the leaf can take, whatever else Hits asks: off
      // it, the leaf is passed over at the cost of one transform.
      const scene::Image* own = leaf.findImage();
      scene::Vec3 local;
      if (own != nullptr && own->enabled() && !OnRectangle(*own, at, world, local)) continue;
      if (Hits(scene, leaf, at, world, masks)) return &leaf;
    } else if (Object* found = PickIn(scene, tree, at, pose, world, masks)) {
      return found;
    }
  }
  return node.receives && Hits(scene, object, pose, world, masks) ? &object : nullptr;
}

// The topmost object under `world` among `object` and its descendants whose own picture is
// drawn opaque there, receiver or not.
const Object* TopPictureIn(const Object& object, const scene::Pose& above, scene::Vec3 world,
                           PictureMasks* masks) {
  if (!object.activeSelf()) return nullptr;
  const scene::Pose pose = Below(above, object.localPose());
  const std::span<const Object* const> children = object.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (const Object* found = TopPictureIn(**it, pose, world, masks)) return found;
  }
  const scene::Image* image = object.findImage();
  return image != nullptr && image->enabled() && ImageHits(*image, pose, world, masks, true)
             ? &object
             : nullptr;
}

}  // namespace

void PointerInput::Prepare(const Scene& scene) {
  PickTree& tree = scene.pickTree();
  tree.Refresh(scene, scene.root(), scene.pickChanges(), Receives);
  tree.Bound();
}

Object* PointerInput::Pick(const Scene& scene, float x, float y, PictureMasks* masks) {
  const scene::Vec3 world = Camera::ScreenToWorld({x, y, 0.0F});
  const Object& root = scene.root();
  if (!root.activeSelf()) return nullptr;
  Prepare(scene);
  const PickTree& tree = scene.pickTree();
  const PickTree::Node& top = tree.node(PickTree::kRoot);
  const scene::Pose& pose = root.localPose();
  for (std::uint32_t i = top.childCount; i-- > 0;) {
    const std::uint32_t at = tree.link(top.firstChild + i);
    if (!tree.node(at).Covers(world.x, world.y)) continue;
    if (Object* found = PickIn(scene, tree, at, pose, world, masks)) {
      return found;
    }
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
  const std::span<const Object* const> children = root.children();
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
