#pragma once

#include <array>
#include <string_view>

#include "runtime/content/settings_table.h"

namespace toyroom::runtime {

// The keys each kind of content object may hold: the reader refuses any other, and a test
// holds the JSON schemas in content/schema to these same lists.
using Keys = std::string_view;

inline constexpr std::array<Keys, 9> kAppKeys{"firstScene",  "scenes", "store", "ads", "device",
                                              "touchSounds", "life",   "music", "menu"};
inline constexpr std::array<Keys, 2> kSoundtrackKeys{"tune", "ambience"};
inline constexpr std::array<Keys, 2> kLifeKeys{"voices", "food"};
// The plain settings' groups are their tables' rows.
inline constexpr auto kStoreKeys = KeysOf(kStoreSettings);
inline constexpr auto kAdsKeys = KeysOf(kAdsSettings);
inline constexpr auto kDeviceKeys = KeysOf(kDeviceSettings);

inline constexpr std::array<Keys, 2> kSceneKeys{"objects", "pressSound"};
inline constexpr std::array<Keys, 17> kObjectKeys{
    "name",  "id",        "tag",        "active",   "position", "rotation",
    "scale", "image",     "button",     "collider", "body",     "animator",
    "sound", "particles", "pressSound", "scripts",  "children"};
// An instance holds these beside the object keys it lays over its prefab; its "scripts" may be
// an object by type of these keys.
inline constexpr std::array<Keys, 2> kInstanceKeys{"prefab", "overrides"};
inline constexpr std::array<Keys, 1> kScriptPatchKeys{"fields"};
inline constexpr std::array<Keys, 6> kImageKeys{"size",    "src",           "color",
                                                "enabled", "blocksPointer", "pickRect"};
inline constexpr std::array<Keys, 2> kButtonKeys{"enabled", "onClick"};
inline constexpr std::array<Keys, 4> kBindingKeys{"target", "script", "index", "handler"};
inline constexpr std::array<Keys, 4> kColliderKeys{"size", "offset", "enabled", "sensor"};
inline constexpr std::array<Keys, 3> kBodyKeys{"type", "gravityScale", "constraints"};
inline constexpr std::array<Keys, 2> kAnimatorKeys{"controller", "enabled"};
inline constexpr std::array<Keys, 3> kSoundKeys{"clip", "loop", "whileShown"};
inline constexpr std::array<Keys, 1> kParticlesKeys{"preset"};
inline constexpr std::array<Keys, 2> kScriptKeys{"type", "fields"};

inline constexpr std::array<Keys, 3> kControllerKeys{"defaultState", "restartWhenShown", "states"};
inline constexpr std::array<Keys, 5> kStateKeys{"loop", "next", "length", "rate", "tracks"};
inline constexpr std::array<Keys, 3> kTrackKeys{"target", "property", "keys"};
inline constexpr std::array<Keys, 2> kKeyframeKeys{"time", "value"};

inline constexpr std::array<Keys, 14> kPresetKeys{
    "rate",    "burst",     "duration", "lifetime",   "speed",    "direction", "spread",
    "gravity", "startSize", "endSize",  "startColor", "endColor", "image",     "seed"};

inline constexpr std::array<Keys, 4> kTuneKeys{"tempo", "instruments", "phrases", "form"};
inline constexpr std::array<Keys, 7> kInstrumentKeys{"wave",    "gain",    "attack", "decay",
                                                     "sustain", "release", "pan"};
inline constexpr std::array<Keys, 2> kAmbienceKeys{"bed", "events"};
inline constexpr std::array<Keys, 3> kBedKeys{"gain", "lowpass", "swell"};
inline constexpr std::array<Keys, 3> kAmbienceEventKeys{"clips", "every", "gain"};

}  // namespace toyroom::runtime
