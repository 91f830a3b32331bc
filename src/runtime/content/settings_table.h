#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/core/app_settings.h"
#include "scene/services.h"

namespace toyroom::runtime {

// The plain settings of app.json, one row a setting: each group ("ads", "device", "store") is
// one object of app.json whose keys are the rows of its table. The reader reads and checks
// every key through these rows, the key lists are made from them, and a test holds the JSON
// schema and the settings table of docs/content-format.md to them. A setting's default is the
// one its struct's member starts with (AdsSettings{}.firstAdSeconds), so the shipped behaviour
// is written in one place, beside why it is so.

// What a value measures or names; it words the faults, the schema and the docs.
enum class Unit : std::uint8_t {
  kNone,
  kSeconds,   // a number of seconds of play
  kPicture,   // a content path of an SVG or PNG picture
  kHostName,  // a plain host name with an optional port from 1 to 65535
};

// The member a row reads into; its type says how the value is written in app.json.
template <class Group>
using SettingMember = std::variant<bool Group::*,                      // true or false
                                   double Group::*,                    // a number in the range
                                   std::string Group::*,               // a text, never empty
                                   std::vector<std::string> Group::*,  // at least one text
                                   NetworkMode Group::*>;              // one of its words

// A visitor of a row's member made of one lambda for each kind:
// std::visit(OnEachKind{[&](bool AdsSettings::*member) {...}, ...}, row.member).
template <class... OnKind>
struct OnEachKind : OnKind... {
  using OnKind::operator()...;
};
template <class... OnKind>
OnEachKind(OnKind...) -> OnEachKind<OnKind...>;

// The closed range of a number; the other kinds have none.
struct Bounds {
  double low = 0;
  double high = 0;
};
constexpr Bounds Between(double low, double high) {
  return {low, high};
}
inline constexpr Bounds kAny{};

template <class Group>
struct Setting {
  std::string_view key;
  SettingMember<Group> member;
  Bounds range;
  Unit unit;
  // One line for authors: what the setting does, as the schema and the docs show it.
  std::string_view help;
};

inline constexpr std::array<Setting<AdsSettings>, 8> kAdsSettings{{
    {"enabled", &AdsSettings::enabled, kAny, Unit::kNone,
     "Off: no banner, no interstitial, nothing drawn, whatever the game asks"},
    {"appOpenAds", &AdsSettings::appOpenAds, kAny, Unit::kNone,
     "An interstitial when the app comes back from the background"},
    {"loadSeconds", &AdsSettings::loadSeconds, Between(0, 60), Unit::kSeconds,
     "How long loading a creative takes"},
    {"firstAdSeconds", &AdsSettings::firstAdSeconds, Between(0, 86400), Unit::kSeconds,
     "Play after launch before the first interstitial can be ready"},
    {"cooldownSeconds", &AdsSettings::cooldownSeconds, Between(0, 86400), Unit::kSeconds,
     "Play after an interstitial is closed before the next can be ready"},
    // A child must always be able to leave an interstitial quickly.
    {"closeButtonSeconds", &AdsSettings::closeButtonSeconds, Between(0, 3), Unit::kSeconds,
     "How long an interstitial shows before its close button appears"},
    {"banner", &AdsSettings::banner, kAny, Unit::kPicture, "The banner's picture"},
    {"interstitials", &AdsSettings::interstitials, kAny, Unit::kPicture,
     "The interstitials' pictures, shown in turn"},
}};

inline constexpr std::array<Setting<DeviceSettings>, 2> kDeviceSettings{{
    {"parentalGate", &DeviceSettings::parentalGate, kAny, Unit::kNone,
     "Links out of the game wait behind a gesture a small child does not make by chance"},
    {"network", &DeviceSettings::network, kAny, Unit::kNone,
     "Whether the game is online: as the system says, or forced either way"},
}};

inline constexpr std::array<Setting<scene::StoreSettings>, 3> kStoreSettings{{
    // A plain host name alone, so a setting can never change the scheme or the path of a link.
    {"host", &scene::StoreSettings::host, kAny, Unit::kHostName, "The store the links go to"},
    {"appPackage", &scene::StoreSettings::appPackage, kAny, Unit::kNone,
     "The game's identifier in the store, percent-encoded into the links"},
    {"developerId", &scene::StoreSettings::developerId, kAny, Unit::kNone,
     "The developer's identifier in the store, percent-encoded into the links"},
}};

// The keys of a group, for the reader's list of allowed keys.
template <class Group, std::size_t N>
constexpr std::array<std::string_view, N> KeysOf(const std::array<Setting<Group>, N>& rows) {
  std::array<std::string_view, N> keys{};
  for (std::size_t i = 0; i < N; ++i)
    keys[i] = rows[i].key;
  return keys;
}

// Whether no two rows of a group share a key or a member, and every number has a range while
// nothing else has one.
template <class Group, std::size_t N>
constexpr bool WellFormed(const std::array<Setting<Group>, N>& rows) {
  for (std::size_t i = 0; i < N; ++i) {
    const bool number = std::holds_alternative<double Group::*>(rows[i].member);
    if (number != (rows[i].range.low < rows[i].range.high)) return false;
    for (std::size_t j = i + 1; j < N; ++j) {
      if (rows[i].key == rows[j].key || rows[i].member == rows[j].member) return false;
    }
  }
  return true;
}
static_assert(WellFormed(kAdsSettings) && WellFormed(kDeviceSettings) && WellFormed(kStoreSettings),
              "a setting is one row, with one key and one member; a number has a range");

}  // namespace toyroom::runtime
