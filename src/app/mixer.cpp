#include "app/mixer.h"

#include <algorithm>
#include <cmath>

namespace toyroom::app {

namespace {

constexpr float kFullScale = 32768.0F;
// How fast the limiter's gain may move, per frame: down within about 2 ms so a peak is met
// already reduced, back up over about half a second so the room does not pump.
constexpr float kAttackStep = 1.0F / 88.0F;
constexpr float kReleaseStep = 1.0F / 22050.0F;

}  // namespace

Mixer::Mixer(int channels, int rate)
    : channels_(std::max(channels, 1)),
      soundtrack_(rate),
      // What a frame keeps of the way to the target: about 1/e in 15 ms falling, 0.3 s rising.
      duckFall_(std::exp(-1.0F / (0.015F * static_cast<float>(rate)))),
      duckRise_(std::exp(-1.0F / (0.3F * static_cast<float>(rate)))) {}

std::vector<std::unique_ptr<Track>> Mixer::SwitchMusic(std::unique_ptr<Track> next) {
  const std::lock_guard lock(mutex_);
  soundtrack_.Switch(std::move(next));
  return soundtrack_.TakeRetired();
}

void Mixer::SetMusicEnabled(bool enabled) {
  const std::lock_guard lock(mutex_);
  soundtrack_.SetEnabled(enabled);
  silentFrames_ = 0;
}

std::vector<std::unique_ptr<Track>> Mixer::TakeRetiredMusic() {
  const std::lock_guard lock(mutex_);
  return soundtrack_.TakeRetired();
}

Mixer::Voice* Mixer::VoiceFor(const void* owner) {
  for (Voice& voice : voices_) {
    if (voice.owner == owner) return &voice;
  }
  for (Voice& voice : voices_) {
    if (voice.owner == nullptr) return &voice;
  }
  // All busy: the oldest one-shot gives way, or the oldest loop when nothing else plays.
  Voice* oldest = nullptr;
  for (Voice& voice : voices_) {
    const bool better = oldest == nullptr || (oldest->loop && !voice.loop) ||
                        (oldest->loop == voice.loop && voice.started < oldest->started);
    if (better) oldest = &voice;
  }
  return oldest;
}

const Mixer::Voice* Mixer::Find(const void* owner) const {
  for (const Voice& voice : voices_) {
    if (voice.owner == owner) return &voice;
  }
  return nullptr;
}

void Mixer::Play(const void* owner, std::span<const std::int16_t> clip, bool loop) {
  if (owner == nullptr || clip.empty()) return;
  const std::lock_guard lock(mutex_);
  Voice& voice = *VoiceFor(owner);
  voice = Voice{owner, clip, 0, loop, ++plays_};
  silentFrames_ = 0;
}

void Mixer::Stop(const void* owner) {
  const std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) {
    if (voice.owner == owner) voice = Voice{};
  }
}

void Mixer::StopAll(const std::function<bool(const void*)>& keep) {
  const std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) {
    if (!keep || !keep(voice.owner)) voice = Voice{};
  }
}

bool Mixer::Playing(const void* owner) const {
  const std::lock_guard lock(mutex_);
  return owner != nullptr && Find(owner) != nullptr;
}

void Mixer::SetPaused(bool paused) {
  const std::lock_guard lock(mutex_);
  paused_ = paused;
}

bool Mixer::Resting() const {
  const std::lock_guard lock(mutex_);
  if (paused_) return true;
  const bool playing = std::any_of(voices_.begin(), voices_.end(),
                                   [](const Voice& voice) { return voice.owner != nullptr; });
  return !playing && !soundtrack_.Sounding() && silentFrames_ >= kRestFrames;
}

void Mixer::Render(std::span<std::int16_t> out) {
  std::fill(out.begin(), out.end(), std::int16_t{0});
  const std::lock_guard lock(mutex_);
  if (paused_) return;
  const auto channels = static_cast<std::size_t>(channels_);
  const std::size_t frames = out.size() / channels;
  std::vector<float>& sum = sum_;
  sum.assign(frames * channels, 0.0F);
  const bool sounded = std::any_of(voices_.begin(), voices_.end(),
                                   [](const Voice& voice) { return voice.owner != nullptr; });
  for (Voice& voice : voices_) {
    if (voice.owner == nullptr) continue;
    for (std::size_t i = 0; i < sum.size(); ++i) {
      if (voice.at >= voice.clip.size()) {
        if (!voice.loop) break;
        voice.at = 0;
      }
      sum[i] += static_cast<float>(voice.clip[voice.at++]) / kFullScale;
    }
    if (!voice.loop && voice.at >= voice.clip.size()) voice = Voice{};
  }
  if (soundtrack_.Sounding()) {
    std::vector<float>& music = music_;
    music.assign(frames * channels, 0.0F);
    soundtrack_.Render(music, channels_);
    const float target = sounded ? kDucked : 1.0F;
    const float keep = target < duck_ ? duckFall_ : duckRise_;
    for (std::size_t f = 0; f < frames; ++f) {
      duck_ = target + (duck_ - target) * keep;
      for (std::size_t c = 0; c < channels; ++c)
        sum[f * channels + c] += music[f * channels + c] * duck_;
    }
    silentFrames_ = 0;
  } else {
    // A block in which a sound ended is no silence yet: the tail counts from the next one.
    silentFrames_ = sounded ? 0 : silentFrames_ + frames;
  }

  // The gain each frame needs so that it stays under the ceiling; then, walking back, the
  // gain already falls towards each such frame, and walking forward it recovers slowly.
  std::vector<float>& gain = frameGain_;
  gain.assign(frames, 1.0F);
  for (std::size_t f = 0; f < frames; ++f) {
    float peak = 0.0F;
    for (std::size_t c = 0; c < channels; ++c)
      peak = std::max(peak, std::abs(sum[f * channels + c]));
    if (peak > kCeiling) gain[f] = kCeiling / peak;
  }
  for (std::size_t f = frames; f-- > 1;)
    gain[f - 1] = std::min(gain[f - 1], gain[f] + kAttackStep);
  float level = gain_;
  for (std::size_t f = 0; f < frames; ++f) {
    level = std::min(level + kReleaseStep, gain[f]);
    // A frame that needs less than the gain left from the block before is met at once: the
    // block before could not look ahead into this one. The clamp is the sample format's own
    // limit, which the gain keeps every sample well inside.
    for (std::size_t c = 0; c < channels; ++c) {
      const float sample = std::clamp(sum[f * channels + c] * level, -1.0F, 1.0F);
      out[f * channels + c] = static_cast<std::int16_t>(std::lround(sample * (kFullScale - 1.0F)));
    }
  }
  gain_ = level;
}

}  // namespace toyroom::app
