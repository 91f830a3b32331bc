/*
 * Reads an animator controller from JSON and computes the value of a track at a given time.
 * ParseController passes ReadController to ReadObjectFile; from there ReadState, ReadTrack and
 * ReadKey go down one level each, with kProperties deciding how a key's value is read. Faults go
 * on the reader's problem list and reading goes on where it can, so one pass can report several.
 * Sample relies on what the reading enforces: at least one key, and times that never fall.
 */
#include "runtime/content/animator_controller.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "runtime/content/content_error.h"
#include "runtime/content/content_keys.h"
#include "runtime/content/json_reader.h"
#include "runtime/content/scene_def.h"

namespace toyroom::runtime {

namespace {

using nlohmann::json;

// A state longer than an hour is a typo: no child watches one animation that long.
constexpr float kMaxTime = 3600.0F;

struct PropertyInfo {
  std::string_view name;
  TrackProperty property;
  std::size_t numbers;  // values in a key; 0 for a true/false value
  float min;            // what each value may be, as an object's pose and colour may
  float max;
};

// Rows stand in the order of TrackProperty, because TrackPropertyName uses the enum value as the
// index.
constexpr std::array<PropertyInfo, 5> kProperties{{
    {"position", TrackProperty::kPosition, 3, -kMaxCoordinate, kMaxCoordinate},
    {"rotation", TrackProperty::kRotation, 1, -kMaxRotation, kMaxRotation},
    {"scale", TrackProperty::kScale, 3, -kMaxScale, kMaxScale},
    {"color", TrackProperty::kColor, 4, 0.0F, 1.0F},
    {"shown", TrackProperty::kShown, 0, 0.0F, 1.0F},
}};
// Catches a missing row but not two rows swapped; it also counts on kShown being the last
// enumerator.
static_assert(kProperties.size() == static_cast<std::size_t>(TrackProperty::kShown) + 1);

// Gives "position, rotation, scale, color or shown" for the message in ReadTrack.
std::string PropertyList() {
  std::string list;
  for (std::size_t i = 0; i < kProperties.size(); ++i) {
    if (i > 0) list += i + 1 == kProperties.size() ? " or " : ", ";
    list += kProperties[i].name;
  }
  return list;
}

// A relative path of names: no leading or trailing "/", no empty name between two.
bool IsRelativePath(std::string_view path) {
  // Must come first: front() and back() have no defined result on an empty view.
  if (path.empty()) return true;
  return path.front() != '/' && path.back() != '/' && path.find("//") == std::string_view::npos;
}

// A missing or bad time does not end the reading, so a bad value in the same key is reported as
// well; either fault leaves the key out.
std::optional<Keyframe> ReadKey(const JsonReader& in, const PropertyInfo& info) {
  if (!in.RequireObject()) return std::nullopt;
  in.AllowOnly(kKeyframeKeys);
  bool ok = true;
  Keyframe key;
  if (!in.Has("time")) {
    in.Problem("time", "the key's time is missing");
    ok = false;
  } else {
    // Number gives a float either way, so only a longer problem list shows that it failed.
    const std::size_t before = in.problems().size();
    key.time = in.Number("time", 0.0F, 0.0F, kMaxTime);
    ok = in.problems().size() == before;
  }
  if (!in.Has("value")) {
    in.Problem("value", "the key's value is missing");
    return std::nullopt;
  }
  if (info.numbers == 0) {
    if (!in.At("value").is_boolean()) {
      in.Problem("value", "expected true or false");
      return std::nullopt;
    }
    key.value[0] = in.At("value").get<bool>() ? 1.0F : 0.0F;
  }
  if (info.numbers == 1) {
    if (!in.At("value").is_number()) {
      in.Problem("value", "expected a number");
      return std::nullopt;
    }
    const std::size_t before = in.problems().size();
    key.value[0] = in.Number("value", 0.0F, info.min, info.max);
    if (in.problems().size() != before) return std::nullopt;
  } else if (info.numbers > 1) {
    const auto numbers = in.Numbers("value", info.numbers, info.min, info.max);
    if (!numbers) return std::nullopt;
    std::copy(numbers->begin(), numbers->end(), key.value.begin());
  }
  if (!ok) return std::nullopt;
  return key;
}

std::optional<Track> ReadTrack(const JsonReader& in) {
  if (!in.RequireObject()) return std::nullopt;
  in.AllowOnly(kTrackKeys);
  const std::size_t before = in.problems().size();
  Track track;
  track.target = in.String("target");
  if (!IsRelativePath(track.target)) {
    in.Problem("target", "expected names of descendants joined by /, such as \"arm/hand\"");
  }
  const PropertyInfo* info = nullptr;
  if (!in.Has("property")) {
    in.Problem("property", "the track's property is missing");
  } else {
    const std::string name = in.String("property");
    const auto at = std::find_if(kProperties.begin(), kProperties.end(),
                                 [&](const PropertyInfo& p) { return p.name == name; });
    if (at == kProperties.end()) {
      if (in.At("property").is_string()) in.Problem("property", "expected " + PropertyList());
    } else {
      info = &*at;
      track.property = at->property;
    }
  }
  if (!in.Has("keys") || !in.At("keys").is_array() || in.At("keys").empty()) {
    in.Problem("keys", "expected an array of at least one key");
  } else if (info != nullptr) {
    // Keys are read only once the property is known, since it sets how many numbers a value has
    // and their range.
    const json& keys = in.At("keys");
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const JsonReader key = in.Element("keys", i);
      std::optional<Keyframe> read = ReadKey(key, *info);
      if (!read) continue;
      // Equal times pass, as they make a jump: 0, 1, 1 is accepted, 0, 2, 1 is not. A key out of
      // order is still kept, so the next one is compared with it.
      if (!track.keys.empty() && read->time < track.keys.back().time) {
        key.Problem("time", "keys must be in time order");
      }
      track.keys.push_back(*read);
    }
  }
  // Keys with faults were skipped above, so the track could be short or even empty here, and
  // ReadState calls keys.back() on every track it keeps.
  if (in.problems().size() != before) return std::nullopt;
  return track;
}

AnimatorState ReadState(const JsonReader& in, const std::string& name) {
  AnimatorState state;
  state.name = name;
  if (!in.RequireObject()) return state;
  in.AllowOnly(kStateKeys);
  state.loop = in.Bool("loop", false);
  state.next = in.String("next");
  if (state.loop && !state.next.empty()) {
    in.Problem("next", "a looping state never ends, so it has no next state");
  }
  if (in.Has("tracks")) {
    if (!in.At("tracks").is_array()) {
      in.Problem("tracks", "expected an array of tracks");
    } else {
      const json& tracks = in.At("tracks");
      for (std::size_t i = 0; i < tracks.size(); ++i) {
        std::optional<Track> track = ReadTrack(in.Element("tracks", i));
        if (track) state.tracks.push_back(std::move(*track));
      }
    }
  }
  float last = 0.0F;
  for (const Track& track : state.tracks) {
    last = std::max(last, track.keys.back().time);
  }
  // Tracks ending at 1.5 and 2 seconds give a default of 2; no tracks give 0. A length from the
  // file is not compared with the keys, so it may cut them short or outlast them.
  state.length = in.Number("length", last, 0.0F, kMaxTime);
  return state;
}

}  // namespace

std::string_view TrackPropertyName(TrackProperty property) {
  return kProperties[static_cast<std::size_t>(property)].name;
}

// The pointer aims into `states`, so it goes stale when that vector grows or the controller is
// destroyed.
const AnimatorState* AnimatorController::Find(std::string_view name) const {
  const auto at = std::find_if(states.begin(), states.end(),
                               [&](const AnimatorState& state) { return state.name == name; });
  return at == states.end() ? nullptr : &*at;
}

namespace {

AnimatorController ReadController(const JsonReader& in) {
  AnimatorController controller;
  controller.defaultState = in.String("defaultState");
  controller.restartWhenShown = in.Bool("restartWhenShown", false);
  if (!in.Has("states") || !in.At("states").is_object()) {
    in.Problem("states", "expected an object of states by name");
  } else {
    const JsonReader states = in.Child("states");
    // The default json type of nlohmann keeps members sorted by name, so the states end up in name
    // order, not file order.
    for (const auto& [name, value] : in.At("states").items()) {
      controller.states.push_back(ReadState(states.Member(name), name));
    }
  }
  if (!controller.defaultState.empty() && controller.Find(controller.defaultState) == nullptr) {
    in.Problem("defaultState", "no state named " + Quote(controller.defaultState));
  }
  // Checked only after all states are read, so a state may name one that comes later.
  for (const AnimatorState& state : controller.states) {
    if (!state.next.empty() && controller.Find(state.next) == nullptr) {
      in.Problem("states." + state.name + ".next", "no state named " + Quote(state.next));
    }
  }
  return controller;
}

}  // namespace

std::optional<AnimatorController> ParseController(std::string_view text, const std::string& file,
                                                  std::vector<std::string>& problems) {
  return ReadObjectFile(text, file, kControllerKeys, problems, ReadController);
}

std::array<float, 4> Sample(const Track& track, double time) {
  const std::vector<Keyframe>& keys = track.keys;
  // The first key later than `time`; keys at the same time step from one value to the next.
  const auto after = std::upper_bound(
      keys.begin(), keys.end(), time,
      [](double t, const Keyframe& key) { return t < static_cast<double>(key.time); });
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end()) return keys.back().value;
  const Keyframe& from = *std::prev(after);
  // Blending would give values such as 0.5, neither shown nor hidden.
  if (track.property == TrackProperty::kShown) return from.value;
  const Keyframe& to = *after;
  // Never zero, as `from` is at or before `time` and `to` is later. With 10 at 2 s and 20 at 4 s,
  // a time of 2.5 gives span 2, k 0.25 and the value 12.5.
  const double span = static_cast<double>(to.time) - static_cast<double>(from.time);
  const auto k = static_cast<float>((time - static_cast<double>(from.time)) / span);
  std::array<float, 4> value{};
  // Slots the property does not use are 0 in both keys, so they stay 0.
  for (std::size_t i = 0; i < value.size(); ++i) {
    value[i] = from.value[i] + (to.value[i] - from.value[i]) * k;
  }
  return value;
}

}  // namespace toyroom::runtime
