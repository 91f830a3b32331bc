#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

#include "app/soundtrack.h"

namespace toyroom::app {

// The game's own mix of every sound that plays, ahead of the audio device.
//
// A fixed number of voices: a sound that finds them all busy takes the voice of the oldest
// one-shot (loops, the room's running sounds, go only when every voice holds a loop). The sum
// goes through a limiter, so any number of sounds at once never clips: the gain falls within
// the block before a peak would pass the ceiling and recovers smoothly after it.
//
// Under the effects plays the soundtrack (the scene's tune and ambience), ducked while any
// effect sounds so the effects stay clear, and limited with them.
//
// Clips are interleaved 16-bit samples with the mixer's channel count, and must stay alive
// while they play. Every call may come from any thread; Render is the audio device's.
class Mixer {
 public:
  static constexpr int kVoices = 12;
  // The loudest sample the mix ever holds, as a fraction of full scale (about -1 dBFS).
  static constexpr float kCeiling = 0.89F;
  // About a quarter of a second at 44.1 kHz.
  static constexpr std::uint64_t kRestFrames = 11025;

  // While an effect plays the music is held down to this, falling within about 50 ms and
  // coming back over about a second after the last effect ends.
  static constexpr float kDucked = 0.3F;

  explicit Mixer(int channels, int rate = 44100);

  // Starts `clip` from its beginning for `owner`: on the voice the owner already has, else on
  // a free one, else on the oldest one-shot's.
  void Play(const void* owner, std::span<const std::int16_t> clip, bool loop);
  void Stop(const void* owner);
  // Every voice but those whose owner `keep` holds on to.
  void StopAll(const std::function<bool(const void*)>& keep = {});
  bool Playing(const void* owner) const;
  // Held: the mix is silence and every voice stays where it is.
  void SetPaused(bool paused);
  // Whether the device may stop asking for blocks: the mix is held, or nothing has played
  // for kRestFrames. The tail lets the last block and the limiter's gain settle, so the card
  // is let go on silence it has already played, never on a sound's end.
  bool Resting() const;
  // Crossfades the soundtrack into `next` (null: into silence); the tracks that are done come
  // back to be freed outside the audio thread.
  std::vector<std::unique_ptr<Track>> SwitchMusic(std::unique_ptr<Track> next);
  // Music and ambience off or on; the effects go on either way.
  void SetMusicEnabled(bool enabled);
  // Tracks that have faded out since the last call, to be freed by the caller.
  std::vector<std::unique_ptr<Track>> TakeRetiredMusic();
  // The next frames of the mix, `out.size()` samples interleaved.
  void Render(std::span<std::int16_t> out);

  int channels() const { return channels_; }

 private:
  struct Voice {
    const void* owner = nullptr;
    std::span<const std::int16_t> clip;
    std::size_t at = 0;  // next sample
    bool loop = false;
    std::uint64_t started = 0;
  };

  Voice* VoiceFor(const void* owner);
  const Voice* Find(const void* owner) const;

  const int channels_;
  Soundtrack soundtrack_;
  // The music's gain as the last block ended, and how fast it follows its target.
  float duck_ = 1.0F;
  float duckFall_;
  float duckRise_;
  std::vector<float> music_;
  mutable std::mutex mutex_;
  std::array<Voice, kVoices> voices_{};
  std::uint64_t plays_ = 0;
  bool paused_ = false;
  // Frames rendered since the last voice ended (or since the start).
  std::uint64_t silentFrames_ = 0;
  // The limiter's gain as the last block ended.
  float gain_ = 1.0F;
  // Kept between blocks so the audio thread does not allocate.
  std::vector<float> sum_;
  std::vector<float> frameGain_;
};

}  // namespace toyroom::app
