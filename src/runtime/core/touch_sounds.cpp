/*
 * Ties each touch kind to its word and to the `TouchSounds` member that holds its clip path,
 * through one constant table indexed by the enum's value. The name lookup and both forms of `Of`
 * go through that table, and compile-time checks hold it to the enum's size and order.
 */
#include "runtime/core/touch_sounds.h"

#include <array>
#include <cstddef>

namespace toyroom::runtime {

namespace {

struct TouchRow {
  Touch touch;
  std::string_view name;
  std::string TouchSounds::*clip;
};

constexpr std::array<TouchRow, 6> kRows{{
    {Touch::kPress, "press", &TouchSounds::press},
    {Touch::kPickUp, "pickUp", &TouchSounds::pickUp},
    {Touch::kDrop, "drop", &TouchSounds::drop},
    {Touch::kSit, "sit", &TouchSounds::sit},
    {Touch::kRide, "ride", &TouchSounds::ride},
    {Touch::kPaint, "paint", &TouchSounds::paint},
}};
static_assert(kRows.size() == std::size(kTouches), "one row a touch kind");

constexpr bool InTouchOrder() {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (static_cast<std::size_t>(kRows[i].touch) != i) return false;
  }
  return true;
}
static_assert(InTouchOrder(), "rows are looked up by the touch kind's value");

// The index is not checked, so `touch` must be a declared enumerator: kSit, value 3, gives the
// fourth row.
const TouchRow& RowOf(Touch touch) {
  return kRows[static_cast<std::size_t>(touch)];
}

}  // namespace

std::string_view TouchName(Touch touch) {
  return RowOf(touch).name;
}

std::string& TouchSounds::Of(Touch touch) {
  return this->*RowOf(touch).clip;
}

const std::string& TouchSounds::Of(Touch touch) const {
  return this->*RowOf(touch).clip;
}

}  // namespace toyroom::runtime
