#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "app/screen_rect.h"

namespace toyroom::app {

// The grown-up check in front of every link out of the game.
//
// Three round spots marked with one, two and three dots stand in a row in a shuffled order.
// The grown-up holds the one-dot spot until it lights up (1 s), then the two-dot spot, then
// the three-dot spot. Anything else refuses at once: a press anywhere but on the spot that
// comes next, letting go too early, sliding off the spot, a second finger (a palm), or 30 s
// without finishing. A child's taps are far too short and land on the wrong spots; a refusal
// simply closes the gate and the game goes on.
//
// Time is passed in; positions are logical screen pixels.
class ParentalGate {
 public:
  enum class Outcome : std::uint8_t { kNone, kPassed, kRefused };

  struct Spot {
    float x = 0.0F;
    float y = 0.0F;
    std::int32_t dots = 0;  // 1, 2 or 3: the place of the spot in the order
  };

  static constexpr std::int32_t kSteps = 3;
  static constexpr ScreenRect kPanel{240.0F, 160.0F, 800.0F, 400.0F};
  static constexpr float kSpotRadius = 64.0F;
  static constexpr double kHoldSeconds = 1.0;
  static constexpr double kTimeoutSeconds = 30.0;

  explicit ParentalGate(std::uint32_t seed);

  // Shows the gate with the spots in a fresh order.
  void Open();
  bool open() const { return open_; }

  void PointerDown(std::int32_t finger, float x, float y);
  void PointerMove(std::int32_t finger, float x, float y);
  void PointerUp(std::int32_t finger, float x, float y);
  void Advance(double seconds);

  // The outcome since the last call; the gate is closed once it is not kNone.
  Outcome TakeOutcome();

  const std::array<Spot, kSteps>& spots() const { return spots_; }
  // Spots done so far, and how far (0..1) the current hold has come.
  std::int32_t stepsDone() const { return step_; }
  float holdProgress() const;
  // The spot with `dots` dots.
  const Spot& SpotWithDots(std::int32_t dots) const;

 private:
  static constexpr std::int32_t kNoFinger = -1;

  bool OnSpot(const Spot& spot, float x, float y, float reach) const;
  void Finish(Outcome outcome);

  std::mt19937 random_;
  std::array<Spot, kSteps> spots_{};
  bool open_ = false;
  std::int32_t step_ = 0;
  std::int32_t holding_ = kNoFinger;
  // The finger whose step completed; its release is expected, not a fault.
  std::int32_t finishedFinger_ = kNoFinger;
  double held_ = 0.0;
  double openFor_ = 0.0;
  Outcome outcome_ = Outcome::kNone;
};

}  // namespace toyroom::app
