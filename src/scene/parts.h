#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "scene/change.h"
#include "scene/math.h"
#include "scene/platform_key.h"

namespace toyroom::scene {

class Object;

// Parts are owned by their object and report every change to it. Each setter records the
// call even when the value does not change, so the trace shows what the scripts asked for.

class Part {
 public:
  explicit Part(Object& owner) : owner_(&owner) {}
  Part(const Part&) = delete;
  Part& operator=(const Part&) = delete;

  Object& object() { return *owner_; }
  const Object& object() const { return *owner_; }

 protected:
  // Tells the owner's host of a change to this part.
  void Tell(Change change);

  Object* owner_;
};

// A picture drawn at `size` (local units) centred on the object. The pointer hits it where it
// is opaque (its picture's alpha times its colour's).
class Image : public Part {
 public:
  using Part::Part;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Platform only: shows or hides the picture for a look of the platform's (a member's face),
  // told as Change::kLook alone.
  void SetEnabledForLook(PlatformKey key, bool enabled);
  Color color() const { return color_; }
  void SetColor(Color color);

  float width = 0.0F;
  float height = 0.0F;
  std::string source;  // content path of the picture; empty draws a plain colour
  // A covering picture (a loading panel, a dialog) that keeps the pointer from reaching what
  // lies under it, although it takes no click or drag itself.
  bool blocksPointer = false;
  // Hit on its whole rectangle, see-through or not: a see-through button that must catch on
  // its area.
  bool pickRect = false;

 private:
  bool enabled_ = true;
  Color color_;
};

class Button : public Part {
 public:
  using Part::Part;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

 private:
  bool enabled_ = true;
};

// A box collider; the only collider shape the game uses, so it also stands for "a collider
// of any shape" where contacts between two objects are stopped.
class BoxCollider : public Part {
 public:
  using Part::Part;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  float width = 0.0F;  // local units
  float height = 0.0F;
  float offsetX = 0.0F;
  float offsetY = 0.0F;
  // A sensor reports what it touches but pushes nothing (a hand that takes a cup must not
  // shove the child standing next to it).
  bool sensor = false;

 private:
  bool enabled_ = true;
};
using Collider = BoxCollider;

enum class BodyType : std::uint8_t { kDynamic, kKinematic, kStatic };

// Constraint values as one number that each assignment replaces.
inline constexpr std::int32_t kFreezePositionX = 1;
inline constexpr std::int32_t kFreezePositionY = 2;
inline constexpr std::int32_t kFreezeRotation = 4;
inline constexpr std::int32_t kFreezeAll = 7;

class Body : public Part {
 public:
  using Part::Part;
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  BodyType type() const { return type_; }
  void SetType(BodyType type);
  std::int32_t constraints() const { return constraints_; }
  void SetConstraints(std::int32_t constraints);

  // Set by the platform, not by scripts: while a finger drags the object its body stays where
  // the object is and does not move on its own, whatever its type and settings, so a toy caught
  // in mid-fall stays at the finger. Each take is counted, so that the physics stops the body
  // even when it was taken and let go between two steps.
  bool held() const { return holders_ > 0; }
  std::uint32_t takes() const { return takes_; }
  void Hold(PlatformKey /*key*/) {
    ++holders_;
    ++takes_;
  }
  void Release(PlatformKey /*key*/) {
    if (holders_ > 0) --holders_;
  }

 private:
  float gravityScale_ = 1.0F;
  BodyType type_ = BodyType::kDynamic;
  std::int32_t constraints_ = 0;
  std::uint32_t holders_ = 0;
  std::uint32_t takes_ = 0;
};

// Plays the named states of its controller. Play starts the state from its beginning; a
// disabled animator holds its pose and resumes when enabled.
class Animator : public Part {
 public:
  using Part::Part;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  void Play(std::string_view state);
  const std::string& state() const { return state_; }
  // Platform only: a state ended and moved on to its next state.
  void EnterState(PlatformKey /*key*/, std::string_view state) { state_ = state; }

  std::string controller;  // content path of the controller

 private:
  bool enabled_ = true;
  std::string state_;
};

// A sound source with one clip. Play restarts it from the start; sources play over each other.
class Sound : public Part {
 public:
  using Part::Part;
  void Play();
  void Stop();
  // True from a play to a stop (the clip itself may have finished).
  bool playing() const { return playing_; }

  std::string clip;  // content path of the clip
  // Plays on from the start until stopped (music, running water), instead of once.
  bool loop = false;
  // The platform plays it whenever its object comes into the hierarchy (from the scene's
  // start) and stops it when the object leaves (a waiting panel's tune).
  bool whileShown = false;

 private:
  bool playing_ = false;
};

// A particle emitter. Play starts emitting (a play while emitting goes on); stop ends emission
// and lets live particles fade.
class ParticleEffect : public Part {
 public:
  using Part::Part;
  void Play();
  void Stop();
  bool emitting() const { return emitting_; }
  std::int32_t plays() const { return plays_; }

  std::string preset;  // content path of the preset

 private:
  bool emitting_ = false;
  std::int32_t plays_ = 0;
};

}  // namespace toyroom::scene
