/*
 * Changes the state of an object's parts and reports it: each setter stores the new value first
 * and then passes a Change to the owning object, so whoever is told already reads the new state.
 */
#include "scene/parts.h"

#include "scene/object.h"

namespace toyroom::scene {

// Part is the friend that may call the private Notify; friendship is not inherited, so derived
// parts must go through here.
void Part::Tell(Change change) {
  owner_->Notify(change);
}

void Image::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Tell(Change::kImageEnabled);
}

void Image::SetEnabledForLook(PlatformKey /*key*/, bool enabled) {
  enabled_ = enabled;
  Tell(Change::kLook);
}

void Image::SetColor(Color color) {
  color_ = color;
  Tell(Change::kImageColor);
}

void Button::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Tell(Change::kButtonEnabled);
}

void BoxCollider::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Tell(Change::kColliderEnabled);
}

void Body::SetGravityScale(float scale) {
  gravityScale_ = scale;
  Tell(Change::kGravityScale);
}

void Body::SetType(BodyType type) {
  type_ = type;
  Tell(Change::kBodyType);
}

void Body::SetConstraints(std::int32_t constraints) {
  // Flags do not add up over calls: 1 and then 4 leaves 4, while 5 keeps both.
  constraints_ = constraints;
  Tell(Change::kConstraints);
}

void Animator::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Tell(Change::kAnimatorEnabled);
}

void Animator::Play(std::string_view state) {
  state_ = state;
  Tell(Change::kAnimatorPlay);
}

void Sound::Play() {
  playing_ = true;
  Tell(Change::kSoundPlay);
}

void Sound::Stop() {
  playing_ = false;
  Tell(Change::kSoundStop);
}

void ParticleEffect::Play() {
  emitting_ = true;
  // Counts plays even while emitting, so two plays in a row give 2; Stop leaves the count alone.
  ++plays_;
  Tell(Change::kParticlesPlay);
}

void ParticleEffect::Stop() {
  emitting_ = false;
  Tell(Change::kParticlesStop);
}

}  // namespace toyroom::scene
