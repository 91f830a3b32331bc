#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace toyroom::runtime {

// The moments a family member says something of its own: the platform's voices, played under
// the props' sounds whatever the scripts do.
enum class Voice : std::uint8_t {
  kPickUp,  // a finger takes it: a giggle
  kRide,    // it goes down a slide or sits on something that starts to move: a "wheee"
  kSleep,   // it falls asleep in bed: a yawn
  kFeed,    // food or drink is held to its face: a yum
};

inline constexpr Voice kVoices[] = {Voice::kPickUp, Voice::kRide, Voice::kSleep, Voice::kFeed};

// The word for a voice in app.json's "life.voices".
std::string_view VoiceName(Voice voice);

// How the members live (app.json's "life"): the clip of each voice (a content path; empty is
// silence, and content that names none stays silent), and the script types whose objects are
// food or drink, which a member chews when they are held to its face.
struct LifeSettings {
  std::array<std::string, std::size(kVoices)> voices;
  std::vector<std::string> food;

  std::string& Of(Voice voice) { return voices[static_cast<std::size_t>(voice)]; }
  const std::string& Of(Voice voice) const { return voices[static_cast<std::size_t>(voice)]; }
};

}  // namespace toyroom::runtime
