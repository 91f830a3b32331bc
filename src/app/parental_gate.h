#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/screen_rect.h"

namespace toyroom::app {

// The grown-up check in front of every link out of the game and the parents' corner.
//
// It asks for a two-digit number written in words ("FORTY-SEVEN") to be typed on a keypad of
// the ten digits. A child who cannot read has nothing to go by: counting is no help, and the
// numbers whose letters a child could count into the answer are never asked. The second digit
// settles the try; a wrong one brings a new number, and the third wrong try in a row locks the
// gate: it shows a padlock for a moment, closes, and opens locked, whatever is typed, until
// the lock runs out (one minute, twice as long after each lock, up to sixteen). A tap outside
// the panel closes the gate, and so does a minute without an answer. The gate consumes every
// tap while it is open: nothing reaches the game under it.
//
// Time is passed in; positions are logical screen pixels.
class ParentalGate {
 public:
  enum class Outcome : std::uint8_t { kNone, kPassed, kRefused };

  // A key of the pad: a digit 0 to 9, or the key that closes the gate.
  struct Key {
    ScreenRect rect;
    std::int32_t digit;  // kCloseKey for the close key
  };

  static constexpr std::int32_t kCloseKey = -1;
  static constexpr std::int32_t kAnswerDigits = 2;
  static constexpr std::int32_t kTriesBeforeLock = 3;
  static constexpr double kFirstLockSeconds = 60.0;
  static constexpr double kLongestLockSeconds = 960.0;
  // How long the padlock shows before a locked gate closes itself.
  static constexpr double kLockShownSeconds = 2.5;
  static constexpr double kTimeoutSeconds = 60.0;
  // How long a wrong try shows as wrong.
  static constexpr double kWrongShownSeconds = 0.6;

  static constexpr ScreenRect kPanel{340.0F, 30.0F, 600.0F, 660.0F};
  // Where the grown-up's line, the number in words and the typed digits go.
  static constexpr ScreenRect kHintLine{360.0F, 58.0F, 560.0F, 19.0F};
  static constexpr ScreenRect kQuestionLine{360.0F, 104.0F, 560.0F, 44.0F};
  static constexpr ScreenRect kAnswerBox{545.0F, 182.0F, 90.0F, 90.0F};
  static constexpr float kAnswerGap = 10.0F;
  // Three columns of keys, 1 2 3 / 4 5 6 / 7 8 9 / close 0.
  static const std::array<Key, 11>& Keys();

  explicit ParentalGate(std::uint32_t seed);

  // Shows the gate: a fresh number to type, or the padlock while the gate is locked.
  void Open();
  bool open() const { return open_; }

  // Keys act as the finger goes down; a finger put down while another is on the gate (a palm)
  // does nothing.
  void PointerDown(std::int32_t finger, float x, float y);
  void PointerUp(std::int32_t finger);
  void Advance(double seconds);

  // The outcome since the last call; the gate is closed once it is not kNone.
  Outcome TakeOutcome();

  // What the gate shows.
  std::int32_t question() const { return question_; }
  std::string QuestionInWords() const;
  const std::vector<std::int32_t>& typed() const { return typed_; }
  bool locked() const { return lockLeft_ > 0.0; }
  // 1 when a lock has just begun, falling to 0 as it runs out.
  float lockShare() const;
  // True for a moment after a wrong try.
  bool showingWrong() const { return wrongLeft_ > 0.0; }
  std::int32_t wrongTries() const { return wrongTries_; }

  // True when typing `digits` would be the answer a child gets by counting the letters of
  // the words (FIFTY-FOUR: five letters, then four).
  static bool CountingGivesAway(std::int32_t number);

 private:
  static constexpr std::int32_t kNoFinger = -1;

  void Ask();
  void Type(std::int32_t digit);
  void Finish(Outcome outcome);

  std::mt19937 random_;
  bool open_ = false;
  std::int32_t question_ = 0;
  std::vector<std::int32_t> typed_;
  std::int32_t wrongTries_ = 0;
  std::int32_t locks_ = 0;
  double lockLeft_ = 0.0;
  double lockLength_ = 0.0;
  double lockShownLeft_ = 0.0;
  double wrongLeft_ = 0.0;
  double openFor_ = 0.0;
  std::int32_t finger_ = kNoFinger;
  Outcome outcome_ = Outcome::kNone;
};

}  // namespace toyroom::app
