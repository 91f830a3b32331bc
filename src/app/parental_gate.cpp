/*
 * Runs the grown-up check as a small state machine fed by taps and passing time. Open starts a
 * round, PointerDown turns taps into digits, and Type judges the second digit: it passes, asks
 * anew or starts a lock. Closing goes through Finish, which leaves the result for TakeOutcome.
 * Wrong tries and the lock outlive a closing, so reopening wins no fresh tries, and Advance has to
 * run while the gate is closed too.
 */
#include "app/parental_gate.h"

#include <algorithm>

#include "app/number_words.h"

namespace toyroom::app {

namespace {

// The asked numbers: two words (or one for the tens) a grown-up reads at a glance.
constexpr std::int32_t kLowest = 20;
constexpr std::int32_t kHighest = 99;

constexpr float kKeyWidth = 150.0F;
constexpr float kKeyHeight = 80.0F;
constexpr float kKeyGap = 14.0F;
// Centres the three columns on x = 640, the panel's middle: they span 3 * 150 + 2 * 14 = 478, so
// they start at 401.
constexpr float kKeysLeft = 640.0F - (3 * kKeyWidth + 2 * kKeyGap) / 2;
constexpr float kKeysTop = 300.0F;

constexpr ScreenRect KeyAt(std::int32_t column, std::int32_t row) {
  return {kKeysLeft + static_cast<float>(column) * (kKeyWidth + kKeyGap),
          kKeysTop + static_cast<float>(row) * (kKeyHeight + kKeyGap), kKeyWidth, kKeyHeight};
}

constexpr std::array<ParentalGate::Key, 11> kKeys{{
    {KeyAt(0, 0), 1},
    {KeyAt(1, 0), 2},
    {KeyAt(2, 0), 3},
    {KeyAt(0, 1), 4},
    {KeyAt(1, 1), 5},
    {KeyAt(2, 1), 6},
    {KeyAt(0, 2), 7},
    {KeyAt(1, 2), 8},
    {KeyAt(2, 2), 9},
    {KeyAt(0, 3), ParentalGate::kCloseKey},
    {KeyAt(1, 3), 0},
}};
static_assert(KeyAt(2, 3).y + kKeyHeight <= ParentalGate::kPanel.y + ParentalGate::kPanel.h,
              "the keypad fits the panel");

std::int32_t Letters(const std::string& word) {
  return static_cast<std::int32_t>(
      std::count_if(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
}

}  // namespace

const std::array<ParentalGate::Key, 11>& ParentalGate::Keys() {
  return kKeys;
}

ParentalGate::ParentalGate(std::uint32_t seed) : random_(seed) {}

// Both halves must match for a number to be dropped: FORTY-SEVEN counts as 5 and 5, not 4 and 7,
// so 47 may be asked. A single word has no second count to give away.
bool ParentalGate::CountingGivesAway(std::int32_t number) {
  const std::string words = NumberInWords(number);
  const auto hyphen = words.find('-');
  if (hyphen == std::string::npos) return false;
  return Letters(words.substr(0, hyphen)) == number / 10 &&
         Letters(words.substr(hyphen + 1)) == number % 10;
}

void ParentalGate::Ask() {
  std::uniform_int_distribution<std::int32_t> pick(kLowest, kHighest);
  const std::int32_t last = question_;
  // Draws again until the number is new and cannot be counted out. The initial question_ of 0 lies
  // outside the range, so it rules out nothing.
  do {
    question_ = pick(random_);
  } while (question_ == last || CountingGivesAway(question_));
  typed_.clear();
}

void ParentalGate::Open() {
  open_ = true;
  outcome_ = Outcome::kNone;
  openFor_ = 0.0;
  finger_ = kNoFinger;
  wrongLeft_ = 0.0;
  lockShownLeft_ = locked() ? kLockShownSeconds : 0.0;
  Ask();
}

std::string ParentalGate::QuestionInWords() const {
  return NumberInWords(question_);
}

float ParentalGate::lockShare() const {
  if (lockLength_ <= 0.0) return 0.0F;
  return static_cast<float>(std::clamp(lockLeft_ / lockLength_, 0.0, 1.0));
}

void ParentalGate::PointerDown(std::int32_t finger, float x, float y) {
  if (!open_) return;
  if (!kPanel.Contains(x, y)) {
    Finish(Outcome::kRefused);
    return;
  }
  // Tested after the panel check, so a second finger outside still closes the gate. The first
  // finger holds its claim even between keys, until PointerUp or Finish.
  if (finger_ != kNoFinger) return;
  finger_ = finger;
  for (const Key& key : kKeys) {
    if (!key.rect.Contains(x, y)) continue;
    if (key.digit == kCloseKey) {
      Finish(Outcome::kRefused);
    } else if (!locked()) {
      Type(key.digit);
    }
    return;
  }
}

void ParentalGate::PointerUp(std::int32_t finger) {
  if (finger == finger_) finger_ = kNoFinger;
}

void ParentalGate::Type(std::int32_t digit) {
  typed_.push_back(digit);
  if (static_cast<std::int32_t>(typed_.size()) < kAnswerDigits) return;
  std::int32_t answer = 0;
  for (const std::int32_t typed : typed_)
    answer = answer * 10 + typed;
  if (answer == question_) {
    // locks_ is not reset here, so after a pass the next lock is still longer than the last.
    wrongTries_ = 0;
    Finish(Outcome::kPassed);
    return;
  }
  wrongLeft_ = kWrongShownSeconds;
  if (++wrongTries_ < kTriesBeforeLock) {
    Ask();
    return;
  }
  // The lock grows with each one, so a child who keeps at it gets ever fewer tries an hour.
  wrongTries_ = 0;
  // Gives 60, 120, 240, 480, then 960 seconds from the fifth lock on. Capping the shift at 8 keeps
  // it from overflowing as locks_ grows.
  lockLength_ = std::min(kFirstLockSeconds * static_cast<double>(1 << std::min(locks_, 8)),
                         kLongestLockSeconds);
  ++locks_;
  lockLeft_ = lockLength_;
  lockShownLeft_ = kLockShownSeconds;
  typed_.clear();
}

void ParentalGate::Advance(double seconds) {
  // The lock runs out with the app's time, open or not.
  lockLeft_ = std::max(0.0, lockLeft_ - seconds);
  if (!open_) return;
  wrongLeft_ = std::max(0.0, wrongLeft_ - seconds);
  openFor_ += seconds;
  if (lockShownLeft_ > 0.0) {
    lockShownLeft_ -= seconds;
    // A gate reopened with 1 second of lock left is unlocked before the padlock's 2.5 seconds end;
    // it then stays open on the number Ask drew.
    if (lockShownLeft_ <= 0.0 && locked()) {
      Finish(Outcome::kRefused);
      return;
    }
  }
  // Only Open zeroes openFor_, so typing or a new number does not extend the time.
  if (openFor_ >= kTimeoutSeconds) Finish(Outcome::kRefused);
}

ParentalGate::Outcome ParentalGate::TakeOutcome() {
  const Outcome outcome = outcome_;
  outcome_ = Outcome::kNone;
  return outcome;
}

void ParentalGate::Finish(Outcome outcome) {
  open_ = false;
  finger_ = kNoFinger;
  typed_.clear();
  outcome_ = outcome;
}

}  // namespace toyroom::app
