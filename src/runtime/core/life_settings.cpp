/*
 * Turns a voice into its word by indexing a constant table with the enum's value; the table's size
 * and order are checked at compile time.
 */
#include "runtime/core/life_settings.h"

namespace toyroom::runtime {

namespace {

struct VoiceRow {
  Voice voice;
  std::string_view name;
};

constexpr std::array<VoiceRow, 4> kRows{{
    {Voice::kPickUp, "pickUp"},
    {Voice::kRide, "ride"},
    {Voice::kSleep, "sleep"},
    {Voice::kFeed, "feed"},
}};
static_assert(kRows.size() == std::size(kVoices), "one row a voice");
static_assert(
    [] {
      for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (static_cast<std::size_t>(kRows[i].voice) != i) return false;
      }
      return true;
    }(),
    "rows are looked up by the voice's value");

}  // namespace

std::string_view VoiceName(Voice voice) {
  // The voice must be a declared enumerator, since its value is the index unchecked: kSleep is 2
  // and gives "sleep".
  return kRows[static_cast<std::size_t>(voice)].name;
}

}  // namespace toyroom::runtime
