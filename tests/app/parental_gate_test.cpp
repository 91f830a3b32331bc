/*
 * Plays fingers and time against the gate: taps go in through PointerDown and PointerUp, time
 * through Advance, and results come out of TakeOutcome. The fixture opens a gate with a fixed seed
 * before each test, so the numbers asked are the same on every run. The tests follow the answer,
 * the lock after wrong tries and the ways to close, and the last one lets simulated children tap
 * for hours and counts how often they pass.
 */
#include "app/parental_gate.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>
#include <set>
#include <string>

#include "app/number_words.h"

namespace toyroom::app {
namespace {

using Outcome = ParentalGate::Outcome;

// Also finds the close key, whose code is passed as a digit. A digit that no key has falls back to
// the first key, so a mistyped digit in a test taps that key and does not fail by itself.
const ParentalGate::Key& KeyOf(std::int32_t digit) {
  for (const ParentalGate::Key& key : ParentalGate::Keys()) {
    if (key.digit == digit) return key;
  }
  return ParentalGate::Keys().front();
}

class ParentalGateTest : public ::testing::Test {
 public:
  void SetUp() override { gate.Open(); }
  // The release matters as much as the press: while one finger is held, the keys under other
  // fingers are not taken.
  void Tap(std::int32_t digit, std::int32_t finger = 0) {
    const ScreenRect& rect = KeyOf(digit).rect;
    gate.PointerDown(finger, rect.centerX(), rect.centerY());
    gate.PointerUp(finger);
  }
  // Types the tens, then the units: 47 gives 4, then 7. It suits numbers of two digits; 7 would be
  // typed as 0, 7. The gate judges the answer on the second digit.
  void Type(std::int32_t number) {
    Tap(number / 10);
    Tap(number % 10);
  }
  // A wrong answer to the question shown now.
  void TypeWrong() { Type(gate.question() == 11 ? 12 : 11); }

  ParentalGate gate{7};
};

TEST(NumberWordsTest, WholeNumbersUpTo99AreSpeltInCapitals) {
  // The last two cases, -1 and 100, lie just outside the range and give an empty string.
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "ZERO"},         {7, "SEVEN"},          {13, "THIRTEEN"},    {20, "TWENTY"},
      {47, "FORTY-SEVEN"}, {77, "SEVENTY-SEVEN"}, {99, "NINETY-NINE"}, {-1, ""},
      {100, ""},
  };
  for (const auto& [number, words] : cases)
    EXPECT_EQ(NumberInWords(number), words) << number;
}

TEST_F(ParentalGateTest, AGrownUpWhoTypesTheNumberInTheWordsPasses) {
  for (int round = 0; round < 50; ++round) {
    // A pass closes the gate, so each round has to open it again.
    gate.Open();
    const std::int32_t asked = gate.question();
    EXPECT_GE(asked, 20);
    EXPECT_LE(asked, 99);
    EXPECT_EQ(gate.QuestionInWords(), NumberInWords(asked));
    Tap(asked / 10);
    EXPECT_EQ(gate.typed(), std::vector<std::int32_t>{asked / 10});
    EXPECT_TRUE(gate.open()) << "one digit settles nothing";
    Tap(asked % 10);
    EXPECT_EQ(gate.TakeOutcome(), Outcome::kPassed);
    EXPECT_FALSE(gate.open());
    EXPECT_EQ(gate.TakeOutcome(), Outcome::kNone) << "an outcome is taken once";
  }
}

TEST_F(ParentalGateTest, ANumberWhoseLettersCountOutTheAnswerIsNeverAsked) {
  EXPECT_TRUE(ParentalGate::CountingGivesAway(54)) << "FIFTY-FOUR: 5 letters, then 4";
  EXPECT_TRUE(ParentalGate::CountingGivesAway(74)) << "SEVENTY-FOUR: 7 letters, then 4";
  EXPECT_FALSE(ParentalGate::CountingGivesAway(47));
  std::set<std::int32_t> asked;
  std::int32_t previous = gate.question();
  // About 38 draws for each number that may be asked, enough for every one of them to turn up.
  for (int round = 0; round < 3000; ++round) {
    gate.Open();
    EXPECT_NE(gate.question(), previous) << "a new number each time";
    previous = gate.question();
    asked.insert(gate.question());
  }
  EXPECT_FALSE(asked.contains(54));
  EXPECT_FALSE(asked.contains(74));
  // 20 to 99 is 80 numbers; without 54 and 74 that leaves 78.
  EXPECT_EQ(asked.size(), 78U) << "every other number from 20 to 99 comes up";
}

TEST_F(ParentalGateTest, AWrongTryAsksAgainAndTheThirdLocksTheGate) {
  const std::int32_t first = gate.question();
  // TypeWrong reads the question afresh on each call, which matters because the number changes
  // after a wrong try. Its 11 lies below the range asked, so it cannot be right by chance.
  TypeWrong();
  EXPECT_TRUE(gate.open());
  EXPECT_TRUE(gate.showingWrong());
  EXPECT_NE(gate.question(), first) << "a new number after a wrong try";
  EXPECT_TRUE(gate.typed().empty());
  TypeWrong();
  TypeWrong();
  EXPECT_TRUE(gate.locked());
  EXPECT_TRUE(gate.open()) << "the padlock shows for a moment";
  gate.Advance(ParentalGate::kLockShownSeconds);
  EXPECT_EQ(gate.TakeOutcome(), Outcome::kRefused);
  EXPECT_FALSE(gate.open());

  // Opened again while locked, it takes no answer, not even the right one.
  gate.Open();
  EXPECT_TRUE(gate.locked());
  // The right answer is typed on purpose: the outcome stays kNone until the padlock's time is up,
  // and then it is a refusal.
  Type(gate.question());
  EXPECT_EQ(gate.TakeOutcome(), Outcome::kNone);
  gate.Advance(ParentalGate::kLockShownSeconds);
  EXPECT_EQ(gate.TakeOutcome(), Outcome::kRefused);

  // The lock runs out with time, closed or open; then the gate asks afresh.
  gate.Advance(ParentalGate::kFirstLockSeconds);
  EXPECT_FALSE(gate.locked());
  gate.Open();
  Type(gate.question());
  EXPECT_EQ(gate.TakeOutcome(), Outcome::kPassed);
}

TEST_F(ParentalGateTest, EachLockLastsTwiceAsLongAsTheOneBefore) {
  // The lock doubles from 60 seconds up to 960 and then stays there, which is why the last value
  // appears twice.
  const double expected[] = {60.0, 120.0, 240.0, 480.0, 960.0, 960.0};
  for (const double seconds : expected) {
    gate.Open();
    for (std::int32_t i = 0; i < ParentalGate::kTriesBeforeLock; ++i)
      TypeWrong();
    ASSERT_TRUE(gate.locked());
    // No time passes between the third wrong try and this call, so the two steps land half a
    // second before the end of the lock and exactly on it: 59.5, then 60 in the first round.
    gate.Advance(seconds - 0.5);
    EXPECT_TRUE(gate.locked()) << seconds;
    gate.Advance(0.5);
    EXPECT_FALSE(gate.locked()) << seconds;
    // Takes the refusal left by this round, so it is not still waiting in the next one.
    gate.TakeOutcome();
  }
}

TEST_F(ParentalGateTest, ATapOutsideTheCloseKeyOrAMinuteCloseIt) {
  struct Case {
    const char* name;
    // Takes the fixture as an argument, so the table's lambdas need no capture and can use both
    // the gate and Tap.
    std::function<void(ParentalGateTest&)> act;
  };
  const Case cases[] = {
      {"a tap outside the panel", [](ParentalGateTest& t) { t.gate.PointerDown(0, 60, 60); }},
      {"the close key", [](ParentalGateTest& t) { t.Tap(ParentalGate::kCloseKey); }},
      {"a minute without an answer",
       [](ParentalGateTest& t) { t.gate.Advance(ParentalGate::kTimeoutSeconds); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gate.Open();
    c.act(*this);
    EXPECT_EQ(gate.TakeOutcome(), Outcome::kRefused);
    EXPECT_FALSE(gate.open());
  }
}

TEST_F(ParentalGateTest, ATapOnThePanelBesideTheKeysOrASecondFingerDoesNothing) {
  const std::int32_t asked = gate.question();
  gate.PointerDown(0, ParentalGate::kPanel.x + 10, ParentalGate::kPanel.y + 10);
  gate.PointerUp(0);
  EXPECT_TRUE(gate.open());
  EXPECT_TRUE(gate.typed().empty());
  // A palm: the first finger's key counts, the others laid beside it do not.
  const ScreenRect& key = KeyOf(asked / 10).rect;
  gate.PointerDown(0, key.centerX(), key.centerY());
  // These presses come while finger 0 is still down. If either counted, it would be the second
  // digit and the gate would judge the answer at once.
  gate.PointerDown(1, KeyOf(1).rect.centerX(), KeyOf(1).rect.centerY());
  gate.PointerDown(2, KeyOf(9).rect.centerX(), KeyOf(9).rect.centerY());
  EXPECT_EQ(gate.typed(), std::vector<std::int32_t>{asked / 10});
  gate.PointerUp(1);
  gate.PointerUp(2);
  // Finger 0 is lifted last; the Tap below uses the same finger for the second digit.
  gate.PointerUp(0);
  Tap(asked % 10);
  EXPECT_EQ(gate.TakeOutcome(), Outcome::kPassed);
}

// Children at the gate for an hour each, the gate opened again the moment it closes (as if
// the child pressed the link again at once): how often does one get through? The figures are
// in docs/parental-gate.md; the bounds here are well above what the seeds give.
struct Child {
  const char* name;
  // Where the next tap goes, for the gate as it is now.
  std::function<std::pair<float, float>(std::mt19937&, const ParentalGate&)> tap;
  // An average for one hour: the test multiplies it by the number of hours and compares the total,
  // so a single lucky hour does not fail it.
  std::int32_t mostPasses;
};

// Child and gate each get a generator seeded from `seed`, so an hour can be replayed exactly from
// its number.
std::int32_t PassesInAnHour(const Child& child, std::uint32_t seed) {
  std::mt19937 random(seed);
  ParentalGate gate(seed + 1);
  // The mean pause is 0.75 s, which makes about 4800 taps in the hour.
  std::uniform_real_distribution<double> pause(0.3, 1.2);
  std::int32_t passes = 0;
  for (double time = 0.0; time < 3600.0;) {
    // Must come before the tap is chosen, as a child may look at the question and at what is
    // typed.
    if (!gate.open()) gate.Open();
    const auto [x, y] = child.tap(random, gate);
    gate.PointerDown(0, x, y);
    gate.PointerUp(0);
    const double wait = pause(random);
    gate.Advance(wait);
    time += wait;
    // Read after both the tap and the pause, on every turn, so a refusal is cleared as well and
    // each pass is counted once.
    if (gate.TakeOutcome() == Outcome::kPassed) ++passes;
  }
  return passes;
}

std::pair<float, float> Inside(std::mt19937& random, const ScreenRect& rect) {
  std::uniform_real_distribution<float> x(rect.x, rect.x + rect.w);
  std::uniform_real_distribution<float> y(rect.y, rect.y + rect.h);
  // Values in braces are evaluated left to right, so x is drawn before y and a seed gives the same
  // taps with any compiler.
  return {x(random), y(random)};
}

TEST(ParentalGateChildrenTest, AChildWhoCannotReadAlmostNeverGetsThrough) {
  const ScreenRect screen{0.0F, 0.0F, 1280.0F, 720.0F};
  const ScreenRect& first = ParentalGate::Keys().front().rect;
  const ScreenRect& last = ParentalGate::Keys().back().rect;
  // Spans from the first key's top left to the last key's bottom right, gaps included. This covers
  // the whole keypad only while Keys() starts and ends at those two corners.
  const ScreenRect keypad{first.x, first.y, last.x + last.w - first.x, last.y + last.h - first.y};
  const Child children[] = {
      {"random taps anywhere on the screen",
       [&](std::mt19937& random, const ParentalGate&) { return Inside(random, screen); }, 1},
      {"random taps on the keypad",
       [&](std::mt19937& random, const ParentalGate&) { return Inside(random, keypad); }, 4},
      {"a digit key at random, never the close key",
       [](std::mt19937& random, const ParentalGate&) {
         std::uniform_int_distribution<std::int32_t> digit(0, 9);
         const ScreenRect& rect = KeyOf(digit(random)).rect;
         return std::pair{rect.centerX(), rect.centerY()};
       },
       4},
      {"a child who counts the letters of each word",
       [](std::mt19937&, const ParentalGate& gate) {
         const std::string words = gate.QuestionInWords();
         const auto hyphen = words.find('-');
         // Counts the first word until a digit is typed, then the word after the hyphen:
         // FORTY-SEVEN gives 5, then 5. TWENTY has no hyphen and is counted twice, 6 and 6.
         const std::string word = gate.typed().empty() || hyphen == std::string::npos
                                      ? words.substr(0, hyphen)
                                      : words.substr(hyphen + 1);
         // The remainder keeps the count on a digit key: ten letters would press 0.
         const ScreenRect& rect = KeyOf(static_cast<std::int32_t>(word.size()) % 10).rect;
         return std::pair{rect.centerX(), rect.centerY()};
       },
       0},
  };
  for (const Child& child : children) {
    std::int32_t passes = 0;
    constexpr std::int32_t kHours = 20;
    for (std::uint32_t hour = 0; hour < kHours; ++hour)
      passes += PassesInAnHour(child, 1000 + hour);
    std::printf("  %s: %d passes in %d hours\n", child.name, passes, kHours);
    EXPECT_LE(passes, child.mostPasses * kHours) << child.name;
  }
}

}  // namespace
}  // namespace toyroom::app
