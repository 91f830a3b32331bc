#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scene/change.h"
#include "scene/math.h"
#include "scene/parts.h"
#include "scene/platform_key.h"
#include "scene/ref.h"

namespace toyroom::scene {

class ObjectHost;
class Script;

// A named, tagged node of a scene's tree with its optional parts and its scripts.
//
// Every scene has one root object with an empty name that is never shown to scripts; the
// objects of the scene's file are its children. Objects live as long as their scene and are
// neither moved nor copied, so references to them stay valid for the scene's life.
class Object {
 public:
  Object(ObjectHost& host, std::string name);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  const std::string& name() const { return name_; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  // Showing and hiding set the own flag; an object is active in the hierarchy when it and all
  // its ancestors are active. Hidden objects take part in no contacts, draw nothing and get no
  // pointer events.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // The tree is reached as the object is: a const object gives its parent and children const.
  Object* parent() { return parent_; }
  const Object* parent() const { return parent_; }
  std::span<Object* const> children() { return children_; }
  std::span<const Object* const> children() const { return children_; }
  std::int32_t childCount() const { return static_cast<std::int32_t>(children_.size()); }
  // The child at `index`; ends the handler when there is none.
  Object& child(std::size_t index) { return *children_[ChildIndex(index)]; }
  const Object& child(std::size_t index) const { return *children_[ChildIndex(index)]; }
  // Moves the object under `parent` as its last child. With keepWorld the world position,
  // rotation and scale stay as they were, so nothing jumps on screen; otherwise the local pose
  // is kept. Moving an object under itself or its own descendant is refused (nothing happens).
  void SetParent(Object& parent, bool keepWorld = true);
  // Makes the object the last of its siblings, so it draws over them.
  void BringToFront();
  bool IsAncestorOf(const Object& other) const;

  // The pose relative to the parent.
  const Pose& localPose() const { return local_; }
  Vec3 localPosition() const { return local_.position; }
  void SetLocalPosition(Vec3 position);
  float localRotation() const { return local_.rotation; }
  void SetLocalRotation(float degrees);
  Vec3 localScale() const { return local_.scale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float uniform) { SetLocalScale(Vec3{uniform, uniform, uniform}); }
  // The pose in world units.
  Pose worldPose() const;
  Vec3 position() const { return worldPose().position; }
  void SetPosition(Vec3 world);
  // Platform only: the physics step writing a body's pose back, unobserved.
  void SetWorldPoseQuietly(PlatformKey key, Vec3 world, float rotation);
  // The same with the parent's world pose already at hand (the parent's worldPose()).
  void SetWorldPoseQuietly(PlatformKey key, Vec3 world, float rotation, const Pose& parentWorld);
  // Platform only: a picture's own pose for a look of the platform's (a member breathing),
  // told as Change::kLook alone. Meant for objects that carry no collider or body below them,
  // which the physics would then not follow.
  void SetLookPose(PlatformKey key, Vec3 position, Vec3 scale);

  // Part accessors for scripts: a missing part ends the handler, as an empty reference does. A
  // const object hands out its parts to read only.
  Image& image() { return Need(image_, "image"); }
  const Image& image() const { return Need(image_, "image"); }
  Button& button() { return Need(button_, "button"); }
  const Button& button() const { return Need(button_, "button"); }
  BoxCollider& boxCollider() { return Need(collider_, "box collider"); }
  const BoxCollider& boxCollider() const { return Need(collider_, "box collider"); }
  Collider& collider() { return Need(collider_, "collider"); }
  const Collider& collider() const { return Need(collider_, "collider"); }
  Body& body() { return Need(body_, "body"); }
  const Body& body() const { return Need(body_, "body"); }
  Animator& animator() { return Need(animator_, "animator"); }
  const Animator& animator() const { return Need(animator_, "animator"); }
  Sound& sound() { return Need(sound_, "sound"); }
  const Sound& sound() const { return Need(sound_, "sound"); }
  ParticleEffect& particles() { return Need(particles_, "particle effect"); }
  const ParticleEffect& particles() const { return Need(particles_, "particle effect"); }

  // Unchecked access for the platform and for tests; null when the object has no such part.
  Image* findImage() { return Find(image_); }
  const Image* findImage() const { return Find(image_); }
  Button* findButton() { return Find(button_); }
  const Button* findButton() const { return Find(button_); }
  BoxCollider* findCollider() { return Find(collider_); }
  const BoxCollider* findCollider() const { return Find(collider_); }
  Body* findBody() { return Find(body_); }
  const Body* findBody() const { return Find(body_); }
  Animator* findAnimator() { return Find(animator_); }
  const Animator* findAnimator() const { return Find(animator_); }
  Sound* findSound() { return Find(sound_); }
  const Sound* findSound() const { return Find(sound_); }
  ParticleEffect* findParticles() { return Find(particles_); }
  const ParticleEffect* findParticles() const { return Find(particles_); }

  // Content and tests build objects with these; each returns the part, adding it once.
  Image& AddImage() { return Add(image_); }
  Button& AddButton() { return Add(button_); }
  BoxCollider& AddCollider() { return Add(collider_); }
  Body& AddBody() { return Add(body_); }
  Animator& AddAnimator() { return Add(animator_); }
  Sound& AddSound() { return Add(sound_); }
  ParticleEffect& AddParticles() { return Add(particles_); }

  std::span<const std::unique_ptr<Script>> scripts() const { return scripts_; }
  // Whether a child can carry it about: one of its scripts takes drags.
  bool takesDrags() const;
  // Platform only: takes ownership; the platform then attaches the script to this object and
  // its scene.
  Script& AddScript(PlatformKey key, std::unique_ptr<Script> script);

  // "/a/b/c" from the scene root; the root itself is "/".
  std::string Path() const;
  // The first child with this exact name, or null.
  Object* FindChild(std::string_view name);
  const Object* FindChild(std::string_view name) const;

 private:
  // `index` when there is such a child; ends the handler otherwise.
  std::size_t ChildIndex(std::size_t index) const {
    if (index >= children_.size()) StopHandler(Path() + " has no child " + std::to_string(index));
    return index;
  }
  std::vector<Object*>::const_iterator FirstNamed(std::string_view name) const;
  friend class Part;  // a part tells its object's host of each change to it
  void Notify(Change change);

  // Both take the part's slot as the object holds it, so a const object's part comes out const.
  template <class Slot>
  auto Need(Slot& part, const char* what) const -> decltype(*part) {
    if (!part) StopHandler(Path() + " has no " + what);
    return *part;
  }
  template <class Slot>
  static auto Find(Slot& part) -> decltype(&*part) {
    return part ? &*part : nullptr;
  }
  template <class P>
  P& Add(std::optional<P>& part) {
    if (!part) part.emplace(*this);
    return *part;
  }
  void Detach();

  ObjectHost* host_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  Pose local_;

  std::optional<Image> image_;
  std::optional<Button> button_;
  std::optional<BoxCollider> collider_;
  std::optional<Body> body_;
  std::optional<Animator> animator_;
  std::optional<Sound> sound_;
  std::optional<ParticleEffect> particles_;
  std::vector<std::unique_ptr<Script>> scripts_;
};

}  // namespace toyroom::scene
