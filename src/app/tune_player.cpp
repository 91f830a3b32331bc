/*
 * Turns a tune's beats, seconds and pitches into per-frame numbers once, in the constructor, so
 * that playing needs only table reads, multiplications and additions. Render cuts each buffer into
 * stretches that end where a note starts, the loop wraps or the buffer is full; Start gives each
 * due note a voice, and RenderVoices mixes the sounding voices over the stretch. The cursor next_
 * moves through notes_ in stored order, so a note stored after a later one would start late.
 * Voices point into instruments_, and those into tables_, so neither vector may change once
 * playing begins.
 */
#include "app/tune_player.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace toyroom::app {

namespace {

// A voice this far down (-80 dB) is silence, and free for the next note.
constexpr float kSilent = 1e-4F;

// The partials of each wave, as amplitudes of harmonics 1, 2, 3, ...: few and soft, nothing a
// small speaker makes harsh.
std::vector<float> PartialsOf(runtime::Wave wave) {
  switch (wave) {
    case runtime::Wave::kSine:
      return {1.0F};
    // Odd harmonics at 1/n² with alternating signs: a triangle's Fourier series, cut after the
    // seventh.
    case runtime::Wave::kTriangle:
      return {1.0F, 0.0F, -1.0F / 9.0F, 0.0F, 1.0F / 25.0F, 0.0F, -1.0F / 49.0F};
    case runtime::Wave::kSoft:
      return {1.0F, 0.35F, 0.12F, 0.05F};
    case runtime::Wave::kBell:
      return {1.0F, 0.5F, 0.0F, 0.3F, 0.0F, 0.15F, 0.0F, 0.08F};
  }
  // A value outside the enum still gets one partial, so the table's peak is not zero when it is
  // divided by.
  return {1.0F};
}

// Per-frame factor that takes a level 1/e of the way in `seconds`.
float KeepOver(float seconds, int rate) {
  // Multiplying by this for seconds * rate frames leaves 1/e, about 0.37, of the start.
  return std::exp(-1.0F / (seconds * static_cast<float>(rate)));
}

}  // namespace

TunePlayer::TunePlayer(const runtime::TuneDef& tune, int rate) {
  const double framesPerBeat = static_cast<double>(rate) * 60.0 / tune.tempo;
  // One table a wave the tune uses; instruments point into it, so it is sized first.
  std::array<int, runtime::kWaveWords.size()> tableOf{};
  // Zero is a valid table index, so -1 marks a wave that has no table yet.
  tableOf.fill(-1);
  for (const runtime::InstrumentDef& def : tune.instruments) {
    int& at = tableOf[static_cast<std::size_t>(def.wave)];
    if (at >= 0) continue;
    at = static_cast<int>(tables_.size());
    Table& table = tables_.emplace_back();
    const std::vector<float> partials = PartialsOf(def.wave);
    float peak = 0.0F;
    for (std::size_t i = 0; i < kTableSize; ++i) {
      const double x = 2.0 * std::numbers::pi * static_cast<double>(i) / kTableSize;
      double sum = 0.0;
      for (std::size_t k = 0; k < partials.size(); ++k)
        sum += partials[k] * std::sin(static_cast<double>(k + 1) * x);
      table[i] = static_cast<float>(sum);
      peak = std::max(peak, std::abs(table[i]));
    }
    // Scaled to a peak of 1, so that gain means the same for every wave whatever its partials add
    // up to.
    for (std::size_t i = 0; i < kTableSize; ++i)
      table[i] /= peak;
    table[kTableSize] = table[0];
  }
  for (const runtime::InstrumentDef& def : tune.instruments) {
    Instrument instrument;
    instrument.table =
        &tables_[static_cast<std::size_t>(tableOf[static_cast<std::size_t>(def.wave)])];
    instrument.gain = def.gain;
    // An attack of 0.01 s at 44,100 Hz gives 1/441, full level after 441 frames; no attack reaches
    // it in one.
    instrument.attackStep =
        def.attack > 0.0F ? 1.0F / (def.attack * static_cast<float>(rate)) : 1.0F;
    instrument.decayKeep = KeepOver(def.decay, rate);
    instrument.sustain = def.sustain;
    instrument.releaseKeep = KeepOver(def.release, rate);
    // Equal power: a centred instrument is as loud as one at either side.
    const float angle = (def.pan + 1.0F) * std::numbers::pi_v<float> / 4.0F;
    // Pan -1 gives the left side 1.41 and the right 0; pan 0 gives both 1.
    instrument.left = std::cos(angle) * std::numbers::sqrt2_v<float>;
    instrument.right = std::sin(angle) * std::numbers::sqrt2_v<float>;
    instruments_.push_back(instrument);
  }
  // At least one frame, since Render could not advance through an empty loop.
  loopFrames_ = std::max<std::uint64_t>(
      1, static_cast<std::uint64_t>(std::llround(tune.loopBeats * framesPerBeat)));
  for (const runtime::NoteDef& def : tune.notes) {
    Note note;
    // Rounded from the note's own beat and not from the note before, so rounding errors do not add
    // up over the tune.
    note.start = static_cast<std::uint64_t>(std::llround(def.beat * framesPerBeat));
    // A note that would start on the loop's last frame or after it belongs to no loop.
    if (note.start >= loopFrames_) continue;
    note.length = std::max<std::uint64_t>(
        1, static_cast<std::uint64_t>(std::llround(def.beats * framesPerBeat)));
    // 440 Hz at 44,100 Hz moves about 20.4 entries a frame.
    note.step = def.hz * static_cast<float>(kTableSize) / static_cast<float>(rate);
    note.instrument = def.instrument;
    notes_.push_back(note);
  }
}

void TunePlayer::Start(const Note& note) {
  if (note.instrument >= instruments_.size()) return;
  // A free voice, else the quietest: with a tune's few parts, that is a tail nearly gone.
  Voice* voice = &voices_[0];
  for (Voice& each : voices_) {
    if (each.instrument == nullptr) {
      voice = &each;
      break;
    }
    if (each.level < voice->level) voice = &each;
  }
  *voice = Voice{&instruments_[note.instrument], 0.0F, note.step, 0.0F, note.length, true};
}

void TunePlayer::RenderVoices(std::span<float> out, int channels) {
  const auto frames = out.size() / static_cast<std::size_t>(channels);
  for (Voice& voice : voices_) {
    if (voice.instrument == nullptr) continue;
    const Instrument& in = *voice.instrument;
    const float* table = in.table->data();
    for (std::size_t f = 0; f < frames; ++f) {
      // The held count alone decides the release, so a note shorter than its attack fades from
      // whatever level it had reached.
      if (voice.held > 0) {
        --voice.held;
        if (voice.rising) {
          voice.level += in.attackStep;
          if (voice.level >= 1.0F) {
            voice.level = 1.0F;
            voice.rising = false;
          }
        } else {
          // Only the distance to sustain shrinks: from 1 towards 0.5 with a keep of 0.9, the level
          // goes 0.95, then 0.905.
          voice.level = in.sustain + (voice.level - in.sustain) * in.decayKeep;
        }
      } else {
        voice.level *= in.releaseKeep;
      }
      // The phase stays below kTableSize, so at + 1 reaches the guard entry at most.
      const auto at = static_cast<std::size_t>(voice.phase);
      const float frac = voice.phase - static_cast<float>(at);
      const float sample = (table[at] + (table[at + 1] - table[at]) * frac) * voice.level * in.gain;
      voice.phase += voice.step;
      // One subtraction is enough as long as a step is shorter than the table, that is, the pitch
      // is below the output rate.
      if (voice.phase >= static_cast<float>(kTableSize))
        voice.phase -= static_cast<float>(kTableSize);
      float* frame = out.data() + f * static_cast<std::size_t>(channels);
      if (channels == 1) {
        frame[0] += sample;
      } else {
        frame[0] += sample * in.left;
        frame[1] += sample * in.right;
      }
    }
    // A rising voice is quiet too, so level alone must not free it. With no sustain, a voice past
    // its attack can be freed while still held, as it will not get louder again.
    const bool done = voice.held == 0 || (!voice.rising && in.sustain <= 0.0F);
    if (done && voice.level < kSilent) voice = Voice{};
  }
}

void TunePlayer::Render(std::span<float> out, int channels) {
  const auto perFrame = static_cast<std::size_t>(channels);
  std::size_t frame = 0;
  const std::size_t frames = out.size() / perFrame;
  while (frame < frames) {
    while (next_ < notes_.size() && notes_[next_].start <= position_)
      Start(notes_[next_++]);
    // From position 900 with the next note at 1000, a 512-frame buffer is made as runs of 100 and
    // 412. Due notes have already been started, so each run has at least one frame.
    const std::uint64_t nextStart = next_ < notes_.size() ? notes_[next_].start : loopFrames_;
    const std::uint64_t until = std::min(nextStart, loopFrames_) - position_;
    const auto run = static_cast<std::size_t>(
        std::min<std::uint64_t>(until, static_cast<std::uint64_t>(frames - frame)));
    RenderVoices(out.subspan(frame * perFrame, run * perFrame), channels);
    frame += run;
    position_ += run;
    // Position and cursor go back together, or no note would start in the next round; voices_ is
    // left alone so that tails carry over.
    if (position_ >= loopFrames_) {
      position_ = 0;
      next_ = 0;
    }
  }
}

}  // namespace toyroom::app
