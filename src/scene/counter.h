#pragma once

#include <cstdint>
#include <utility>

namespace toyroom::scene {

// A script's counter field, seen through the steps the scripts take on it. Content may start
// a counter anywhere and the rising counters (popcorn, reveals, paint passes) are never reset,
// so every step wraps around the 32-bit range instead of overflowing. Several rows and
// handlers of one script share a field, so this only refers to it.
class Counter {
 public:
  explicit Counter(std::int32_t& value) : value_(&value) {}

  std::int32_t value() const { return *value_; }

  // Adds `delta` and returns the value held before.
  std::int32_t Bump(std::int32_t delta = 1) {
    const std::int32_t before = *value_;
    *value_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(before) +
                                        static_cast<std::uint32_t>(delta));
    return before;
  }

  // The two-press toggle: the press that finds 0 does `on`, the press that brings the counter
  // to 2 does `off` and resets it to 0. A counter that something else pushed past 2 (or below
  // 0) reaches neither action again until it wraps or is reset, which the props rely on.
  template <class On, class Off>
  void Toggle(On&& on, Off&& off) {
    if (Bump() == 0) std::forward<On>(on)();
    if (*value_ == 2) {
      std::forward<Off>(off)();
      *value_ = 0;
    }
  }

 private:
  std::int32_t* value_;
};

}  // namespace toyroom::scene
