/*
 * Keeps the scene tree: parent and child links, local poses, the active flag and lookup by name.
 * An object stores only its local pose, so world poses are worked out through the chain of parents
 * whenever they are needed. Setters write the new state first and then call Notify, so the host
 * sees the object as it has become. The quiet world-pose setters skip that call.
 */
#include "scene/object.h"

#include <algorithm>

#include "scene/platform.h"
#include "scene/script.h"
#include "scene/script_type.h"

namespace toyroom::scene {

void StopHandler(std::string why) {
  throw HandlerStopped{std::move(why)};
}

Object::Object(ObjectHost& host, std::string name) : host_(&host), name_(std::move(name)) {}

bool Object::takesDrags() const {
  return std::any_of(scripts_.begin(), scripts_.end(),
                     [](const auto& script) { return script->type().takesDrags(); });
}

Object::~Object() = default;

void Object::Notify(Change change) {
  host_->OnChange(*this, change);
}

bool Object::activeInHierarchy() const {
  for (const Object* at = this; at != nullptr; at = at->parent_) {
    if (!at->active_) return false;
  }
  return true;
}

// Setting the value already held still notifies, as kActiveUnchanged.
void Object::SetActive(bool active) {
  const bool changed = active_ != active;
  active_ = active;
  Notify(changed ? Change::kActive : Change::kActiveUnchanged);
}

bool Object::IsAncestorOf(const Object& other) const {
  for (const Object* at = other.parent_; at != nullptr; at = at->parent_) {
    if (at == this) return true;
  }
  return false;
}

void Object::Detach() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  // Needs this object to be in its parent's list, since erase must get a real element; SetParent
  // keeps both links in step.
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

// Refuses itself or a descendant as parent, without notifying: a cycle would make every walk up
// the tree endless. The world pose is read before Detach, while the old parent still counts. With
// keepWorld, x 6 under an unturned parent at x 2 with scale 2 becomes local x 2.
void Object::SetParent(Object& parent, bool keepWorld) {
  if (&parent == this || IsAncestorOf(parent)) return;
  const Pose world = worldPose();
  Detach();
  parent_ = &parent;
  parent.children_.push_back(this);
  if (keepWorld) {
    const Pose above = parent.worldPose();
    local_.position = above.Unapply(world.position);
    local_.rotation = world.rotation - above.rotation;
    // A zero parent scale cannot be divided out, so the world scale is kept as the local one.
    auto ratio = [](float value, float by) { return by == 0.0F ? value : value / by; };
    local_.scale = {ratio(world.scale.x, above.scale.x), ratio(world.scale.y, above.scale.y),
                    ratio(world.scale.z, above.scale.z)};
  }
  Notify(Change::kParent);
}

void Object::BringToFront() {
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    const auto at = std::find(siblings.begin(), siblings.end(), this);
    // Moves this object last and keeps the others in order: A B C D with B brought forward gives A
    // C D B.
    std::rotate(at, std::next(at), siblings.end());
  }
  Notify(Change::kSiblingOrder);
}

void Object::SetLocalPosition(Vec3 position) {
  local_.position = position;
  Notify(Change::kLocalPosition);
}

void Object::SetLocalRotation(float degrees) {
  local_.rotation = degrees;
  Notify(Change::kLocalRotation);
}

void Object::SetLocalScale(Vec3 scale) {
  local_.scale = scale;
  Notify(Change::kLocalScale);
}

void Object::SetLookPose(PlatformKey /*key*/, Vec3 position, Vec3 scale) {
  local_.position = position;
  local_.scale = scale;
  Notify(Change::kLook);
}

Pose Object::worldPose() const {
  return parent_ == nullptr ? local_ : parent_->worldPose().Compose(local_);
}

void Object::SetPosition(Vec3 world) {
  local_.position = parent_ == nullptr ? world : parent_->worldPose().Unapply(world);
  Notify(Change::kLocalPosition);
}

void Object::SetWorldPoseQuietly(PlatformKey key, Vec3 world, float rotation) {
  if (parent_ == nullptr) {
    local_.position = world;
    local_.rotation = rotation;
    return;
  }
  SetWorldPoseQuietly(key, world, rotation, parent_->worldPose());
}

// `parentWorld` must be the parent's current world pose; passing it in saves walking up the tree
// again. World rotation 90 under a parent at 30 is stored as 60.
void Object::SetWorldPoseQuietly(PlatformKey /*key*/, Vec3 world, float rotation,
                                 const Pose& parentWorld) {
  if (parent_ == nullptr) {
    local_.position = world;
    local_.rotation = rotation;
    return;
  }
  local_.position = parentWorld.Unapply(world);
  local_.rotation = rotation - parentWorld.rotation;
}

Script& Object::AddScript(PlatformKey /*key*/, std::unique_ptr<Script> script) {
  scripts_.push_back(std::move(script));
  return *scripts_.back();
}

// The root's own name is left out: Bed in Room under the root gives "/Room/Bed".
std::string Object::Path() const {
  if (parent_ == nullptr) return "/";
  std::string path;
  for (const Object* at = this; at->parent_ != nullptr; at = at->parent_) {
    path.insert(0, "/" + at->name_);
  }
  return path;
}

Object* Object::FindChild(std::string_view name) {
  const auto at = FirstNamed(name);
  return at == children_.end() ? nullptr : *at;
}

const Object* Object::FindChild(std::string_view name) const {
  const auto at = FirstNamed(name);
  return at == children_.end() ? nullptr : *at;
}

// Looks at direct children only. Among equal names the earliest sibling wins, so BringToFront can
// change which one is found.
std::vector<Object*>::const_iterator Object::FirstNamed(std::string_view name) const {
  return std::find_if(children_.begin(), children_.end(),
                      [name](const Object* child) { return child->name_ == name; });
}

}  // namespace toyroom::scene
