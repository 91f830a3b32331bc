#include "scene/parts.h"

#include "scene/object.h"

namespace toyroom::scene {

void Image::SetEnabled(bool enabled) {
  enabled_ = enabled;
  owner_->Notify(Change::kImageEnabled);
}

void Image::SetEnabledForLook(bool enabled) {
  enabled_ = enabled;
  owner_->Notify(Change::kLook);
}

void Image::SetColor(Color color) {
  color_ = color;
  owner_->Notify(Change::kImageColor);
}

void Button::SetEnabled(bool enabled) {
  enabled_ = enabled;
  owner_->Notify(Change::kButtonEnabled);
}

void BoxCollider::SetEnabled(bool enabled) {
  enabled_ = enabled;
  owner_->Notify(Change::kColliderEnabled);
}

void Body::SetGravityScale(float scale) {
  gravityScale_ = scale;
  owner_->Notify(Change::kGravityScale);
}

void Body::SetType(BodyType type) {
  type_ = type;
  owner_->Notify(Change::kBodyType);
}

void Body::SetConstraints(std::int32_t constraints) {
  constraints_ = constraints;
  owner_->Notify(Change::kConstraints);
}

void Animator::SetEnabled(bool enabled) {
  enabled_ = enabled;
  owner_->Notify(Change::kAnimatorEnabled);
}

void Animator::Play(std::string_view state) {
  state_ = state;
  owner_->Notify(Change::kAnimatorPlay);
}

void Sound::Play() {
  playing_ = true;
  owner_->Notify(Change::kSoundPlay);
}

void Sound::Stop() {
  playing_ = false;
  owner_->Notify(Change::kSoundStop);
}

void ParticleEffect::Play() {
  emitting_ = true;
  ++plays_;
  owner_->Notify(Change::kParticlesPlay);
}

void ParticleEffect::Stop() {
  emitting_ = false;
  owner_->Notify(Change::kParticlesStop);
}

}  // namespace toyroom::scene
