/*
 * Drives a ParentalGate with made-up finger events and checks the outcome it reports. A pass takes
 * the spots with one, two and three dots, held in that order for kHoldSeconds each; the other
 * moves tried here must end in kRefused with the gate closed. The tests find spots by their dots
 * because the positions are shuffled on Open. Time passes only through Advance, so nothing waits
 * on a real clock.
 */
#include "app/parental_gate.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>

namespace toyroom::app {
namespace {

using Outcome = ParentalGate::Outcome;

class ParentalGateTest : public ::testing::Test {
 public:
  void SetUp() override { gate.Open(); }
  // Looks the spot up on each call, since another Open() may have put these dots elsewhere.
  const ParentalGate::Spot& spot(std::int32_t dots) const { return gate.SpotWithDots(dots); }
  // Holds the spot with `dots` dots with `finger` for `seconds`, then lets go.
  void Hold(std::int32_t dots, double seconds, std::int32_t finger = 0) {
    // Down and up use the same point, so only the length of the hold decides the result.
    gate.PointerDown(finger, spot(dots).x, spot(dots).y);
    gate.Advance(seconds);
    gate.PointerUp(finger, spot(dots).x, spot(dots).y);
  }

  ParentalGate gate{7};
};

TEST_F(ParentalGateTest, HoldingTheSpotsInTheOrderOfTheirDotsPasses) {
  Hold(1, ParentalGate::kHoldSeconds);
  EXPECT_EQ(gate.stepsDone(), 1);
  Hold(2, ParentalGate::kHoldSeconds);
  EXPECT_EQ(gate.stepsDone(), 2);
  EXPECT_EQ(gate.TakeOutcome(), Outcome::kNone);
  // About 28 units from the centre (20 across and 20 up), so a press need not be exact to count.
  gate.PointerDown(0, spot(3).x + 20.0F, spot(3).y - 20.0F);
  // Two halves must add up to one full hold; progress is read between them, while it is 0.5.
  gate.Advance(ParentalGate::kHoldSeconds / 2);
  EXPECT_NEAR(gate.holdProgress(), 0.5F, 1e-6);
  gate.Advance(ParentalGate::kHoldSeconds / 2);
  // No PointerUp has been sent yet: the pass comes from Advance, not from lifting the finger.
  EXPECT_EQ(gate.TakeOutcome(), Outcome::kPassed) << "passes as the last spot lights up";
  EXPECT_FALSE(gate.open());
  EXPECT_EQ(gate.TakeOutcome(), Outcome::kNone) << "an outcome is taken once";
}

TEST_F(ParentalGateTest, AHoldThatKeepsGoingAfterTheSpotLitUpIsFine) {
  gate.PointerDown(0, spot(1).x, spot(1).y);
  // Well past the hold time: 1.0 is enough elsewhere in these tests, and 0.6 is too short.
  gate.Advance(2.5);
  gate.PointerUp(0, spot(1).x, spot(1).y);
  EXPECT_TRUE(gate.open());
  // The next finger may already be on its way while the last one lets go.
  gate.PointerDown(1, spot(2).x, spot(2).y);
  gate.Advance(1.0);
  gate.PointerUp(1, spot(2).x, spot(2).y);
  Hold(3, 1.0);
  EXPECT_EQ(gate.TakeOutcome(), Outcome::kPassed);
}

TEST_F(ParentalGateTest, EveryOtherMoveRefusesAtOnce) {
  struct Case {
    const char* name;
    std::function<void(ParentalGateTest&)> act;
  };
  // Each act starts on a newly opened gate. Some go on pressing after the gate has closed, and
  // those presses must not change the refusal.
  const Case cases[] = {
      {"a tap outside the panel", [](ParentalGateTest& t) { t.gate.PointerDown(0, 60, 60); }},
      {"a tap on the panel beside the spots",
       [](ParentalGateTest& t) { t.gate.PointerDown(0, 640, 200); }},
      {"the two-dot spot first",
       [](ParentalGateTest& t) { t.gate.PointerDown(0, t.spot(2).x, t.spot(2).y); }},
      {"the spots left to right whatever their dots",
       [](ParentalGateTest& t) {
         // The order is never 1, 2, 3, so a wrong spot is reached at some point. With 1, 3, 2 the
         // first hold counts and the second press refuses.
         for (const auto& s : t.gate.spots()) {
           t.gate.PointerDown(0, s.x, s.y);
           t.gate.Advance(1.0);
           t.gate.PointerUp(0, s.x, s.y);
         }
       }},
      {"letting go too early", [](ParentalGateTest& t) { t.Hold(1, 0.6); }},
      {"the right spots as quick taps",
       [](ParentalGateTest& t) {
         // The first tap of 0.05 already refuses; the other two fall on a closed gate.
         for (std::int32_t dots = 1; dots <= 3; ++dots)
           t.Hold(dots, 0.05);
       }},
      {"a second finger while holding (a palm)",
       [](ParentalGateTest& t) {
         t.gate.PointerDown(0, t.spot(1).x, t.spot(1).y);
         t.gate.PointerDown(1, t.spot(1).x + 30, t.spot(1).y);
       }},
      {"sliding off the spot",
       [](ParentalGateTest& t) {
         t.gate.PointerDown(0, t.spot(1).x, t.spot(1).y);
         // Two radii from the centre is off the spot, while the wobble test below allows 1.1
         // radii.
         t.gate.PointerMove(0, t.spot(1).x + 2 * ParentalGate::kSpotRadius, t.spot(1).y);
       }},
      {"waiting too long",
       [](ParentalGateTest& t) { t.gate.Advance(ParentalGate::kTimeoutSeconds); }},
      {"two spots right, then the wrong one",
       [](ParentalGateTest& t) {
         t.Hold(1, 1.0);
         t.Hold(2, 1.0);
         // Spot 3 is due here, so going back to spot 1 refuses even after two good steps.
         t.gate.PointerDown(0, t.spot(1).x, t.spot(1).y);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case reopens a gate that SetUp left open, the later ones a gate that was refused.
    gate.Open();
    c.act(*this);
    // Taking the outcome also clears it, so one case cannot pass on the result of another.
    EXPECT_EQ(gate.TakeOutcome(), Outcome::kRefused);
    EXPECT_FALSE(gate.open());
  }
}

TEST_F(ParentalGateTest, SmallWobblesOnASpotDoNotRefuse) {
  gate.PointerDown(0, spot(1).x, spot(1).y);
  // A tenth of a radius past the edge is still taken as holding the spot.
  gate.PointerMove(0, spot(1).x + ParentalGate::kSpotRadius * 1.1F, spot(1).y);
  gate.Advance(1.0);
  EXPECT_TRUE(gate.open());
  EXPECT_EQ(gate.stepsDone(), 1);
}

TEST_F(ParentalGateTest, TheOrderIsShuffledAndNeverPlainLeftToRight) {
  // Three spots have six orders; without 1, 2, 3 five are left, and the set counts each of them
  // once.
  std::set<std::array<std::int32_t, 3>> orders;
  for (int i = 0; i < 200; ++i) {
    gate.Open();
    std::array<std::int32_t, 3> order{};
    for (std::size_t s = 0; s < order.size(); ++s)
      order[s] = gate.spots()[s].dots;
    EXPECT_NE(order, (std::array<std::int32_t, 3>{1, 2, 3}));
    orders.insert(order);
  }
  EXPECT_EQ(orders.size(), 5U) << "every other order comes up";
}

// A child at the gate: taps and presses of any length anywhere, one after another, and the
// gate opened again each time it closes (the child presses the link button again).
TEST_F(ParentalGateTest, TenThousandRandomTapsAndPressesNeverPass) {
  // A fixed seed gives the same taps on every run, so a failure can be repeated.
  std::mt19937 random(20240611);
  std::uniform_real_distribution<float> x(0.0F, 1280.0F);
  std::uniform_real_distribution<float> y(0.0F, 720.0F);
  // Many presses are long enough to light a spot, so it is the order and the aim that must stop
  // them.
  std::uniform_real_distribution<double> press(0.0, 2.5);
  std::uniform_real_distribution<double> pause(0.0, 1.0);
  std::int32_t passed = 0;
  std::int32_t refused = 0;
  std::int32_t mostSteps = 0;
  for (int tap = 0; tap < 10000; ++tap) {
    if (!gate.open()) gate.Open();
    const float tx = x(random);
    const float ty = y(random);
    gate.PointerDown(0, tx, ty);
    gate.Advance(press(random));
    gate.PointerUp(0, tx, ty);
    gate.Advance(pause(random));
    // The highest step count seen must stay below kSteps, which shows that no run lit the last
    // spot.
    mostSteps = std::max(mostSteps, gate.stepsDone());
    const Outcome outcome = gate.TakeOutcome();
    if (outcome == Outcome::kPassed) ++passed;
    if (outcome == Outcome::kRefused) ++refused;
  }
  EXPECT_EQ(passed, 0);
  EXPECT_GT(refused, 9000) << "almost every tap closes the gate at once";
  EXPECT_LT(mostSteps, ParentalGate::kSteps);
}

}  // namespace
}  // namespace toyroom::app
