/*
 * Mixes endless background sound into a buffer of float samples. The constructor turns seconds and
 * the cutoff into frame counts and filter coefficients; each Render then adds the noise bed, the
 * clips still sounding and the one-shots that fall due. Filter state, swell phase, voices and
 * waits carry over between calls, so the sound runs on across buffer edges. One random sequence
 * feeds both the noise and the choices.
 */
#include "app/ambience_player.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace toyroom::app {

AmbiencePlayer::AmbiencePlayer(const runtime::AmbienceDef& ambience,
                               std::vector<std::vector<std::shared_ptr<const Samples>>> clips,
                               SampleFormat format, std::uint32_t seed)
    : format_(format), random_(seed == 0 ? 1U : seed) {
  const auto rate = static_cast<float>(format.rate);
  bedPole_ = 1.0F - std::exp(-2.0F * std::numbers::pi_v<float> * ambience.bedLowpass / rate);
  // Two poles keep only a small share of white noise's power; this gives it back, so the
  // bed's gain is its level whatever its corner.
  const float kept = bedPole_ / (2.0F - bedPole_);
  // The 3 makes up for uniform noise between -1 and 1 having a power of one third; the floor keeps
  // the gain finite when the cutoff is 0.
  bedGain_ = ambience.bedGain * std::sqrt(3.0F / std::max(kept, 1e-6F));
  if (ambience.bedSwell > 0.0F) {
    swellStep_ = 2.0 * std::numbers::pi / (static_cast<double>(ambience.bedSwell) * rate);
  }
  for (std::size_t e = 0; e < ambience.events.size(); ++e) {
    const runtime::AmbienceEventDef& def = ambience.events[e];
    Event event;
    if (e < clips.size()) {
      for (auto& clip : clips[e]) {
        if (clip && !clip->empty()) event.clips.push_back(std::move(clip));
      }
    }
    event.lowest = static_cast<std::uint64_t>(def.everyMin * rate);
    // Never below `lowest`, or the unsigned subtraction in Wait would wrap.
    event.highest = std::max(event.lowest, static_cast<std::uint64_t>(def.everyMax * rate));
    event.gain = def.gain;
    event.wait = Wait(event);
    events_.push_back(std::move(event));
  }
}

// A state of 0 would stay 0 for ever, so the constructor replaces a seed of 0 with 1.
std::uint32_t AmbiencePlayer::Random() {
  // xorshift32: plenty for picking a moment and a bird.
  random_ ^= random_ << 13U;
  random_ ^= random_ >> 17U;
  random_ ^= random_ << 5U;
  return random_;
}

std::uint64_t AmbiencePlayer::Wait(const Event& event) {
  // Both ends count: 100 to 102 frames give a span of 3, and so a remainder of 0 to 2.
  const std::uint64_t span = event.highest - event.lowest + 1;
  return event.lowest + Random() % span;
}

void AmbiencePlayer::RenderBed(std::span<float> out) {
  if (bedGain_ <= 0.0F) return;
  const auto channels = static_cast<std::size_t>(format_.channels);
  const std::size_t frames = out.size() / channels;
  for (std::size_t f = 0; f < frames; ++f) {
    const float white = static_cast<float>(Random()) / 2147483648.0F - 1.0F;
    bedLow1_ += (white - bedLow1_) * bedPole_;
    bedLow2_ += (bedLow1_ - bedLow2_) * bedPole_;
    float gain = bedGain_;
    if (swellStep_ > 0.0) {
      // Swings between 0.4 and 1.0 times the bed's gain.
      gain *= 0.7F + 0.3F * static_cast<float>(std::sin(swellPhase_));
      swellPhase_ += swellStep_;
      if (swellPhase_ > 2.0 * std::numbers::pi) swellPhase_ -= 2.0 * std::numbers::pi;
    }
    for (std::size_t c = 0; c < channels; ++c)
      out[f * channels + c] += bedLow2_ * gain;
  }
}

void AmbiencePlayer::RenderVoice(Voice& voice, std::span<float> out, std::size_t fromFrame) {
  const auto channels = static_cast<std::size_t>(format_.channels);
  for (std::size_t i = fromFrame * channels; i < out.size() && voice.at < voice.clip->size(); ++i)
    out[i] += static_cast<float>((*voice.clip)[voice.at++]) / 32768.0F * voice.gain;
  // A null clip marks the slot as free for the next one-shot.
  if (voice.at >= voice.clip->size()) voice = Voice{};
}

void AmbiencePlayer::Render(std::span<float> out) {
  RenderBed(out);
  const auto channels = static_cast<std::size_t>(format_.channels);
  const std::size_t frames = out.size() / channels;
  // Runs before the events, or a one-shot started below would be mixed twice in this buffer.
  for (Voice& voice : voices_) {
    if (voice.clip != nullptr) RenderVoice(voice, out, 0);
  }
  // Each one-shot starts on the very frame it falls on.
  for (Event& event : events_) {
    if (event.clips.empty()) continue;
    std::size_t at = 0;
    // With 512 frames and a wait of 100, a clip starts at frame 100; if the next wait is 1000, 412
    // frames are taken off it and 588 remain for later calls.
    while (event.wait < frames - at) {
      at += static_cast<std::size_t>(event.wait);
      event.wait = Wait(event);
      const Samples* clip = event.clips[Random() % event.clips.size()].get();
      const auto free = std::find_if(voices_.begin(), voices_.end(),
                                     [](const Voice& voice) { return voice.clip == nullptr; });
      // Four at once is already a busy place: one more is simply skipped.
      if (free == voices_.end()) continue;
      *free = Voice{clip, 0, event.gain};
      RenderVoice(*free, out, at);
    }
    event.wait -= frames - at;
  }
}

}  // namespace toyroom::app
