/*
 * Boils the change notices of one event down to flags and object pointers. OnChange fills them
 * while a window is open, and ContactTouch ranks them. End leaves them readable; the next Begin
 * clears them.
 */
#include "runtime/core/touch_watch.h"

namespace toyroom::runtime {

using scene::Change;
using scene::Object;

void TouchWatch::Begin(const Scene& scene) {
  scene_ = &scene;
  soundPlayed_ = false;
  seated_ = nullptr;
  rode_ = nullptr;
  painted_ = false;
  motion_ = false;
  figure_ = nullptr;
}

// Both out parameters are written only when this returns true; after false they keep the caller's
// values.
bool TouchWatch::ContactTouch(Object* dragged, Touch& touch, Object*& subject) const {
  // An object both frozen and hidden in one window counts as a seat, since that is tested first.
  if (seated_ != nullptr) {
    touch = Touch::kSit;
    subject = seated_;
  } else if (rode_ != nullptr) {
    touch = Touch::kRide;
    subject = rode_;
  } else if (painted_ && dragged != nullptr) {
    touch = Touch::kPaint;
    subject = dragged;
  } else {
    return false;
  }
  return true;
}

void TouchWatch::OnChange(Object& object, Change change) {
  if (scene_ == nullptr) return;
  switch (change) {
    case Change::kSoundPlay:
      soundPlayed_ = true;
      break;
    case Change::kConstraints:
      // Frozen in every axis, a body follows its object: the toy now sits where it was put.
      if (object.findBody() != nullptr && object.findBody()->constraints() == scene::kFreezeAll &&
          scene_->TakesDrags(object)) {
        seated_ = &object;
      }
      break;
    case Change::kActive:
      // Showing the object again does not clear this, so a hide followed by a show in one window
      // still reads as a ride.
      if (!object.activeSelf() && scene_->TakesDrags(object)) rode_ = &object;
      if (object.activeSelf() && object.findAnimator() != nullptr) figure_ = &object;
      break;
    case Change::kImageColor:
      painted_ = true;
      break;
    case Change::kAnimatorPlay:
      motion_ = true;
      break;
    case Change::kAnimatorEnabled:
      if (object.findAnimator() != nullptr && object.findAnimator()->enabled()) motion_ = true;
      break;
    default:
      break;
  }
}

}  // namespace toyroom::runtime
