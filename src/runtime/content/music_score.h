#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/content/content_error.h"
#include "runtime/core/content_words.h"

namespace toyroom::runtime {

// A tune lasts at least this long before it repeats, so a child playing in one place for a
// while does not hear the same few bars over and over.
inline constexpr double kMinLoopSeconds = 60.0;
// What one tune may ask of the synthesiser that plays it, which must stay cheap.
inline constexpr std::size_t kMaxInstruments = 6;
inline constexpr std::size_t kMaxNotes = 20000;

// The shape of one instrument's sound: a few fixed partials, all cheap to play.
enum class Wave : std::uint8_t { kSine, kTriangle, kSoft, kBell };

inline constexpr std::array<Word<Wave>, 4> kWaveWords{{
    {"sine", Wave::kSine},
    {"triangle", Wave::kTriangle},
    {"soft", Wave::kSoft},
    {"bell", Wave::kBell},
}};

// How one instrument of a tune sounds. Levels are fractions of full scale, times in seconds.
struct InstrumentDef {
  std::string name;
  Wave wave = Wave::kSine;
  // A note's level at the top of its attack.
  float gain = 0.2F;
  // Time from silence to `gain`, in a straight line.
  float attack = 0.01F;
  // Time for the level to fall by 1/e towards `sustain` after the attack.
  float decay = 0.5F;
  // The level held while the note lasts, as a fraction of `gain`.
  float sustain = 0.0F;
  // Time for the level to fall by 1/e once the note ends.
  float release = 0.3F;
  // Where it stands: -1 left, 0 centre, 1 right.
  float pan = 0.0F;
};

// One note of a tune, in beats from the start of the loop.
struct NoteDef {
  double beat = 0.0;
  double beats = 1.0;
  float hz = 440.0F;
  std::uint8_t instrument = 0;
};

// A tune as the synthesiser plays it: every note of the whole loop, sorted by start. The loop
// repeats after loopBeats; notes that ring past its end ring on over its start.
struct TuneDef {
  float tempo = 90.0F;  // beats a minute
  double loopBeats = 0.0;
  std::vector<InstrumentDef> instruments;
  std::vector<NoteDef> notes;

  double loopSeconds() const { return loopBeats * 60.0 / tempo; }
};

// A place's quiet sound of its own: a bed of soft noise and one-shots now and then.
struct AmbienceEventDef {
  // Sound content paths; each time one of them, picked at random.
  std::vector<std::string> clips;
  // Where each clip is written, for the checker's faults about the file it names.
  std::vector<TextSpot> clipSpots;
  // Seconds between one and the next, picked at random in [everyMin, everyMax].
  float everyMin = 5.0F;
  float everyMax = 10.0F;
  float gain = 0.3F;
};

struct AmbienceDef {
  // The noise bed's level (0: none) and its low-pass corner in Hz: low for a hum, higher for
  // wind or a room.
  float bedGain = 0.0F;
  float bedLowpass = 400.0F;
  // Seconds for the bed to swell and fall back once, 0 for a steady bed.
  float bedSwell = 0.0F;
  std::vector<AmbienceEventDef> events;
};

// Reads a tune file: "tempo", "instruments" (name to sound), "phrases" (name to a track of
// notes for each instrument) and "form" (the phrases in the order they play). A note is
// PITCH[:BEATS] (C4, F#3, Bb5; one beat unless told), a chord is PITCH+PITCH[:BEATS], a rest
// r[:BEATS]; "|" may mark bars for the reader. Every track of a phrase lasts as long as the
// phrase, and the whole form at least kMinLoopSeconds. Nothing after adding every fault to
// `problems`, one line each with its line and column.
std::optional<TuneDef> ParseTune(std::string_view text, const std::string& file,
                                 std::vector<std::string>& problems);

// Reads an ambience file: an optional "bed" ({gain, lowpass, swell}) and "events" ([{clips,
// every: [lowest, highest], gain}]).
std::optional<AmbienceDef> ParseAmbience(std::string_view text, const std::string& file,
                                         std::vector<std::string>& problems);

}  // namespace toyroom::runtime
