/*
 * Runs a gesture in which three spots must be held one after another, in order of their dots. Open
 * deals a fresh order and resets all progress; pointer calls start or break a hold, and Advance,
 * which alone measures time, completes it. Either ending goes through Finish, which closes the
 * gate and leaves the result for TakeOutcome.
 */
#include "app/parental_gate.h"

#include <algorithm>
#include <cmath>

namespace toyroom::app {

namespace {

// The three places in the panel's row, left to right.
constexpr std::array<float, ParentalGate::kSteps> kSlotX{440.0F, 640.0F, 840.0F};
constexpr float kSlotY = 380.0F;
// A finger may wander a little off a spot while it holds it.
constexpr float kHoldReach = 1.25F;

}  // namespace

ParentalGate::ParentalGate(std::uint32_t seed) : random_(seed) {}

void ParentalGate::Open() {
  std::array<std::int32_t, kSteps> order{1, 2, 3};
  // Reshuffle until the order is not plain left-to-right, so the gesture is never "tap the
  // row in turn".
  do {
    std::shuffle(order.begin(), order.end(), random_);
  } while (order == std::array<std::int32_t, kSteps>{1, 2, 3});
  for (std::size_t i = 0; i < spots_.size(); ++i)
    spots_[i] = {kSlotX[i], kSlotY, order[i]};
  open_ = true;
  step_ = 0;
  holding_ = kNoFinger;
  finishedFinger_ = kNoFinger;
  held_ = 0.0;
  openFor_ = 0.0;
  outcome_ = Outcome::kNone;
}

// Open deals the dots 1, 2 and 3 once each, so asking for step_ + 1 finds its spot while steps
// remain.
const ParentalGate::Spot& ParentalGate::SpotWithDots(std::int32_t dots) const {
  for (const Spot& spot : spots_) {
    if (spot.dots == dots) return spot;
  }
  return spots_.front();
}

float ParentalGate::holdProgress() const {
  if (holding_ == kNoFinger) return 0.0F;
  return static_cast<float>(std::min(held_ / kHoldSeconds, 1.0));
}

bool ParentalGate::OnSpot(const Spot& spot, float x, float y, float reach) const {
  return std::hypot(x - spot.x, y - spot.y) <= kSpotRadius * reach;
}

void ParentalGate::PointerDown(std::int32_t finger, float x, float y) {
  if (!open_) return;
  // A second finger during a hold ends the attempt, wherever it lands.
  if (holding_ != kNoFinger || step_ >= kSteps) {
    Finish(Outcome::kRefused);
    return;
  }
  if (!OnSpot(SpotWithDots(step_ + 1), x, y, 1.0F)) {
    Finish(Outcome::kRefused);
    return;
  }
  holding_ = finger;
  held_ = 0.0;
}

// Only the holding finger is checked, against a wider circle than the press had to hit.
void ParentalGate::PointerMove(std::int32_t finger, float x, float y) {
  if (!open_ || finger != holding_) return;
  if (!OnSpot(SpotWithDots(step_ + 1), x, y, kHoldReach)) Finish(Outcome::kRefused);
}

void ParentalGate::PointerUp(std::int32_t finger, float /*x*/, float /*y*/) {
  if (!open_) return;
  // This finger's hold already counted, so lifting it is expected and must not refuse the attempt.
  if (finger == finishedFinger_) {
    finishedFinger_ = kNoFinger;
    return;
  }
  // Letting go before the spot lit up.
  if (finger == holding_) Finish(Outcome::kRefused);
}

void ParentalGate::Advance(double seconds) {
  if (!open_) return;
  openFor_ += seconds;
  if (holding_ != kNoFinger) {
    held_ += seconds;
    if (held_ >= kHoldSeconds) {
      // The finger is still down when its hold completes. Remembering it lets PointerUp tell this
      // lift from an early one, and the next spot needs a new press.
      finishedFinger_ = holding_;
      holding_ = kNoFinger;
      held_ = 0.0;
      if (++step_ == kSteps) {
        Finish(Outcome::kPassed);
        // Returning here lets a pass stand even when the same step also reaches the timeout.
        return;
      }
    }
  }
  if (openFor_ >= kTimeoutSeconds) Finish(Outcome::kRefused);
}

// Hands the result over once; further calls give kNone until the gate finishes again.
ParentalGate::Outcome ParentalGate::TakeOutcome() {
  const Outcome outcome = outcome_;
  outcome_ = Outcome::kNone;
  return outcome;
}

void ParentalGate::Finish(Outcome outcome) {
  open_ = false;
  holding_ = kNoFinger;
  outcome_ = outcome;
}

}  // namespace toyroom::app
