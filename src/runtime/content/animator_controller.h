#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toyroom::runtime {

// An animator controller as read from content (the format is docs/animation-format.md).

enum class TrackProperty : std::uint8_t { kPosition, kRotation, kScale, kColor, kShown };

// The JSON name of a property, as the file and messages spell it.
std::string_view TrackPropertyName(TrackProperty property);

struct Keyframe {
  float time = 0.0F;  // seconds from the start of the state, 0..3600
  // position and scale use x, y, z; rotation the first (degrees); colour r, g, b, a; shown
  // the first, 1 for shown and 0 for hidden. Each within what an object's pose and colour may
  // be (scene_def.h): a key cannot move anything where content could not put it.
  std::array<float, 4> value{};
};

struct Track {
  // The animated object: "" for the animator's own object, else names of descendants joined
  // by "/" ("arm/hand").
  std::string target;
  TrackProperty property = TrackProperty::kPosition;
  std::vector<Keyframe> keys;  // at least one, in time order
};

struct AnimatorState {
  std::string name;
  bool loop = false;
  std::string next;     // where a state that does not loop goes when it ends; "" stays
  float length = 0.0F;  // seconds, 0..3600; the last key's time unless the file gives one
  std::vector<Track> tracks;
};

struct AnimatorController {
  std::string defaultState;  // "" plays nothing until a state is played
  // Each time the animator's object comes into the hierarchy it plays the default state from
  // its beginning, rather than going on where it waited (a figure that rides down a slide
  // every time it is shown).
  bool restartWhenShown = false;
  std::vector<AnimatorState> states;

  const AnimatorState* Find(std::string_view name) const;
};

// Reads a controller file. Each fault is added to `problems` as one line
// (FILE:LINE:COL: -: FIELD: what); a file with any fault gives nothing, so the game never
// plays half a controller.
std::optional<AnimatorController> ParseController(std::string_view text, const std::string& file,
                                                  std::vector<std::string>& problems);

// The track's value at `time` seconds: keys interpolate linearly, "shown" steps (the last key
// at or before `time`); before the first key the first key's value, after the last the last.
std::array<float, 4> Sample(const Track& track, double time);

}  // namespace toyroom::runtime
