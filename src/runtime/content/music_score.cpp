/*
 * Reads tunes and ambience from JSON. For a tune, instruments are read first, since notes refer to
 * them by index; each phrase's tracks are then parsed into notes counted from the phrase's own
 * start; last, the form lays the phrases end to end and shifts their notes to beats of the whole
 * tune. Ambience takes a separate, simpler path. The readers report a fault and go on with what
 * they have, relying on ReadObjectFile to drop the result when anything was reported.
 */
#include "runtime/content/music_score.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

#include "runtime/content/content_error.h"
#include "runtime/content/content_keys.h"
#include "runtime/content/json_reader.h"

namespace toyroom::runtime {

namespace {

constexpr float kLongestEnvelope = 60.0F;
// A note or rest longer than this many beats is a typo (and would hold a voice for ever).
constexpr double kMostBeats = 64.0;

// One token of a track: the pitches that sound together (none for a rest) and for how long.
struct Step {
  std::vector<float> hz;
  double beats = 1.0;
};

// "C4" is middle C; A4 is 440 Hz. Nothing for anything else.
std::optional<float> PitchOf(std::string_view text) {
  // The two tables go together by index: F is at 3, and kSemitones[3] puts it 5 semitones above C.
  // Lowercase letters are not found, so b can only mean a flat.
  static constexpr std::string_view kLetters = "CDEFGAB";
  static constexpr int kSemitones[] = {0, 2, 4, 5, 7, 9, 11};
  if (text.size() < 2 || text.size() > 3) return std::nullopt;
  const auto letter = kLetters.find(text[0]);
  if (letter == std::string_view::npos) return std::nullopt;
  int semitone = kSemitones[letter];
  std::size_t at = 1;
  if (text[at] == '#' || text[at] == 'b') {
    semitone += text[at] == '#' ? 1 : -1;
    ++at;
  }
  // The octave digit must be the last character. For "C#", `at` is 2 by now and the length test
  // fails first, so text[at] is not read past the end.
  if (at + 1 != text.size() || text[at] < '0' || text[at] > '8') return std::nullopt;
  const int octave = text[at] - '0';
  // C4 gives 12 * 5 + 0 = 60, and A4 gives 12 * 5 + 9 = 69, which makes the exponent below 0 and
  // the result 440. A flat may cross the octave: Cb4 is 59, the same as B3.
  const int midi = 12 * (octave + 1) + semitone;
  return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

// The steps of a track, or a sentence naming the first token that is wrong.
std::variant<std::vector<Step>, std::string> ParseTrack(std::string_view text) {
  std::vector<Step> steps;
  std::size_t at = 0;
  int number = 0;
  while (at < text.size()) {
    // Bars are only separators: nothing checks that the beats between two of them add up.
    if (text[at] == ' ' || text[at] == '|' || text[at] == '\n' || text[at] == '\t') {
      ++at;
      continue;
    }
    const std::size_t end = std::min(text.find_first_of(" |\n\t", at), text.size());
    const std::string_view token = text.substr(at, end - at);
    at = end;
    ++number;
    const std::string where = "note " + std::to_string(number) + " " + Quote(token) + ": ";
    Step step;
    std::string_view pitches = token;
    if (const auto colon = token.find(':'); colon != std::string_view::npos) {
      pitches = token.substr(0, colon);
      const std::string_view length = token.substr(colon + 1);
      // std::from_chars for doubles is not everywhere the game builds; the digits are few.
      std::size_t used = 0;
      double beats = 0.0;
      try {
        beats = std::stod(std::string(length), &used);
      } catch (const std::exception&) {
        // stod throws when there is no number (C4:) and when it is out of range; both end in the
        // one fault below.
        used = 0;
      }
      // A `used` short of the whole length catches trailing characters, as in 2x. Writing !(beats
      // > 0.0) also turns away nan, which stod accepts; inf falls to the upper limit.
      if (used == 0 || used != length.size() || !(beats > 0.0) || beats > kMostBeats) {
        return where + "expected a length in beats after the colon, above 0 and at most 64";
      }
      step.beats = beats;
    }
    if (pitches != "r") {
      std::size_t from = 0;
      for (;;) {
        const std::size_t plus = pitches.find('+', from);
        // C4+E4 is cut at 2 and then read on from 3. When no plus is left, npos - from reaches
        // past the end and substr clamps it. A trailing plus leaves an empty piece, which PitchOf
        // refuses.
        const auto pitch = PitchOf(pitches.substr(from, plus - from));
        if (!pitch) {
          return where + "expected a pitch such as C4, F#3 or Bb5 (octaves 0 to 8), " +
                 "pitches joined by + for a chord, or r for a rest";
        }
        step.hz.push_back(*pitch);
        if (plus == std::string_view::npos) break;
        from = plus + 1;
      }
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

InstrumentDef ReadInstrument(const JsonReader& in, std::string name) {
  in.AllowOnly(kInstrumentKeys);
  InstrumentDef def;
  def.name = std::move(name);
  def.wave = in.Choice("wave", kWaveWords, def.wave);
  def.gain = in.Number("gain", def.gain, 0.0F, 1.0F);
  def.attack = in.Number("attack", def.attack, 0.0F, kLongestEnvelope);
  def.decay = in.Number("decay", def.decay, 0.001F, kLongestEnvelope);
  def.sustain = in.Number("sustain", def.sustain, 0.0F, 1.0F);
  def.release = in.Number("release", def.release, 0.001F, kLongestEnvelope);
  def.pan = in.Number("pan", def.pan, -1.0F, 1.0F);
  return def;
}

// A phrase as notes from its own start, and how many beats it lasts.
struct Phrase {
  std::vector<NoteDef> notes;
  double beats = 0.0;
  // False after a fault: its length is not known, so the tune's is not either.
  bool whole = true;
};

Phrase ReadPhrase(const JsonReader& in, const std::map<std::string, std::uint8_t>& instruments) {
  Phrase phrase;
  if (!in.node().is_object() || in.node().empty()) {
    in.Problem("", "expected an object of instrument names and their notes");
    phrase.whole = false;
    return phrase;
  }
  // The length of the last track that passed, empty until one does; a faulty track does not change
  // it.
  std::optional<double> length;
  for (const auto& [name, track] : in.node().items()) {
    const auto instrument = instruments.find(name);
    if (instrument == instruments.end()) {
      in.Problem(name, "no instrument named " + Quote(name));
      phrase.whole = false;
      continue;
    }
    if (!track.is_string()) {
      in.Problem(name, "expected the instrument's notes as one string");
      phrase.whole = false;
      continue;
    }
    auto parsed = ParseTrack(track.get<std::string>());
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
      in.Problem(name, *problem);
      phrase.whole = false;
      continue;
    }
    // Each track starts again at beat 0, so the tracks sound over one another. A rest adds no note
    // but still moves the beat: "C4 r:2 E4" puts notes at 0 and 3 and lasts 4.
    double beat = 0.0;
    for (const Step& step : std::get<std::vector<Step>>(parsed)) {
      for (const float hz : step.hz)
        phrase.notes.push_back({beat, step.beats, hz, instrument->second});
      beat += step.beats;
    }
    // Tracks of one phrase end together, or the next phrase would start out of step.
    if (length && std::abs(*length - beat) > 1e-6) {
      // The tolerance above absorbs rounding: three steps of 0.3333333 sum to 0.9999999 and still
      // match a track of 1 beat.
      char text[96];
      std::snprintf(text, sizeof text, "lasts %g beats where the phrase's other tracks last %g",
                    beat, *length);
      in.Problem(name, text);
      phrase.whole = false;
      continue;
    }
    length = beat;
  }
  phrase.beats = length.value_or(0.0);
  return phrase;
}

TuneDef ReadTune(const JsonReader& in) {
  TuneDef tune;
  tune.tempo = in.Number("tempo", tune.tempo, 30.0F, 240.0F);
  std::map<std::string, std::uint8_t> instruments;
  if (!in.Has("instruments") || !in.At("instruments").is_object() || in.At("instruments").empty()) {
    in.Problem("instruments", "expected an object of instrument names and their sounds");
  } else if (in.At("instruments").size() > kMaxInstruments) {
    in.Problem("instruments", "at most " + std::to_string(kMaxInstruments) + " instruments");
  } else {
    const JsonReader list = in.Member("instruments");
    for (const auto& [name, sound] : in.At("instruments").items()) {
      if (!sound.is_object()) {
        list.Problem(name, "expected an object: wave, gain, attack, decay, sustain, release, pan");
        continue;
      }
      // The size before the push is the index the sound is about to take. A sound skipped above
      // gets no entry, so a phrase using it reports the name as unknown too.
      instruments.emplace(name, static_cast<std::uint8_t>(tune.instruments.size()));
      tune.instruments.push_back(ReadInstrument(list.Member(name), name));
    }
  }
  std::map<std::string, Phrase> phrases;
  if (!in.Has("phrases") || !in.At("phrases").is_object() || in.At("phrases").empty()) {
    in.Problem("phrases", "expected an object of phrase names and their tracks");
  } else {
    const JsonReader list = in.Member("phrases");
    // A faulty phrase is stored all the same, so the form does not call it missing; its `whole`
    // flag carries the fault on.
    for (const auto& [name, tracks] : in.At("phrases").items())
      phrases.emplace(name, ReadPhrase(list.Member(name), instruments));
  }
  if (!in.Has("form") || !in.At("form").is_array() || in.At("form").empty()) {
    in.Problem("form", "expected an array of phrase names, in the order they play");
    return tune;
  }
  const nlohmann::json& form = in.At("form");
  bool whole = !instruments.empty();
  for (std::size_t i = 0; i < form.size(); ++i) {
    const auto phrase =
        form[i].is_string() ? phrases.find(form[i].get<std::string>()) : phrases.end();
    if (phrase == phrases.end()) {
      in.Element("form", i).Problem("", form[i].is_string()
                                            ? "no phrase named " + Quote(form[i].get<std::string>())
                                            : "expected a phrase name");
      whole = false;
      continue;
    }
    whole = whole && phrase->second.whole;
    // Copied, not referenced, since a form may name a phrase more than once and each use needs its
    // own shift. With phrases of 8 beats, the form a, b, a starts the second a 16 beats after the
    // first.
    for (NoteDef note : phrase->second.notes) {
      note.beat += tune.loopBeats;
      tune.notes.push_back(note);
    }
    tune.loopBeats += phrase->second.beats;
  }
  if (tune.notes.size() > kMaxNotes) {
    in.Problem("form", "more than " + std::to_string(kMaxNotes) + " notes in the whole tune");
  }
  // A tune with a fault elsewhere has no length to speak of yet.
  if (whole && tune.loopSeconds() < kMinLoopSeconds) {
    char text[128];
    std::snprintf(text, sizeof text,
                  "the tune repeats after %.1f s; it must last at least %.0f s before it repeats",
                  tune.loopSeconds(), kMinLoopSeconds);
    in.Problem("form", text);
  }
  // Notes were added track by track within each phrase, so they may be out of beat order. The
  // stable sort keeps notes on the same beat, such as a chord, in the order they were added.
  std::stable_sort(tune.notes.begin(), tune.notes.end(),
                   [](const NoteDef& a, const NoteDef& b) { return a.beat < b.beat; });
  return tune;
}

AmbienceDef ReadAmbience(const JsonReader& in) {
  AmbienceDef ambience;
  // A missing bed is allowed and leaves AmbienceDef's values; Child is called for its report when
  // bed is some other kind of value.
  if (in.Has("bed") && in.Child("bed").node().is_object()) {
    const JsonReader bed = in.Member("bed");
    bed.AllowOnly(kBedKeys);
    // The fallback is a literal, unlike its neighbours': a bed written without a gain gets 0.05,
    // while an absent bed keeps AmbienceDef's own bedGain.
    ambience.bedGain = bed.Number("gain", 0.05F, 0.0F, 0.5F);
    ambience.bedLowpass = bed.Number("lowpass", ambience.bedLowpass, 20.0F, 8000.0F);
    ambience.bedSwell = bed.Number("swell", ambience.bedSwell, 0.0F, 600.0F);
  }
  if (!in.Has("events")) return ambience;
  if (!in.At("events").is_array()) {
    in.Problem("events", "expected an array of {clips, every, gain}");
    return ambience;
  }
  for (std::size_t i = 0; i < in.At("events").size(); ++i) {
    const JsonReader entry = in.Element("events", i);
    if (!entry.RequireObject()) continue;
    entry.AllowOnly(kAmbienceEventKeys);
    AmbienceEventDef event;
    if (!entry.Has("clips") || !entry.At("clips").is_array() || entry.At("clips").empty()) {
      entry.Problem("clips", "expected an array of sound paths");
    } else {
      for (std::size_t c = 0; c < entry.At("clips").size(); ++c) {
        const nlohmann::json& clip = entry.At("clips")[c];
        if (clip.is_string() && !clip.get<std::string>().empty()) {
          event.clips.push_back(clip.get<std::string>());
          // Pushed together with the clip, so clipSpots[i] is where clips[i] is written even when
          // an entry before it was refused.
          event.clipSpots.push_back(entry.Element("clips", c).SpotOf(""));
        } else {
          entry.Element("clips", c).Problem("", "expected a sound path");
        }
      }
    }
    if (entry.Has("every")) {
      // Both indexes exist here, as Numbers gives exactly two values or nothing; on a fault the
      // event keeps its default times. Equal ends are accepted.
      if (const auto every = entry.Numbers("every", 2, 0.1F, 3600.0F)) {
        event.everyMin = (*every)[0];
        event.everyMax = (*every)[1];
        if (event.everyMin > event.everyMax) entry.Problem("every", "expected [lowest, highest]");
      }
    }
    event.gain = entry.Number("gain", event.gain, 0.0F, 1.0F);
    ambience.events.push_back(std::move(event));
  }
  return ambience;
}

}  // namespace

std::optional<TuneDef> ParseTune(std::string_view text, const std::string& file,
                                 std::vector<std::string>& problems) {
  // Only faults added during this call decide the outcome: lines already in `problems` from other
  // files do not make this one fail.
  return ReadObjectFile(text, file, kTuneKeys, problems, ReadTune);
}

std::optional<AmbienceDef> ParseAmbience(std::string_view text, const std::string& file,
                                         std::vector<std::string>& problems) {
  return ReadObjectFile(text, file, kAmbienceKeys, problems, ReadAmbience);
}

}  // namespace toyroom::runtime
