#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "app/wav_clip.h"
#include "runtime/content/music_score.h"

namespace toyroom::app {

// Plays a place's ambience for ever: a bed of soft, low-passed noise (a hum, a room, the wind)
// and its one-shots now and then at random (a bird, a cup, the rails), never the same pattern
// twice, so there is no loop to hear.
//
// The clips are the ambience's own, decoded for the mix; only the audio thread calls Render,
// and nothing there allocates.
class AmbiencePlayer {
 public:
  // `clips[e]` are the decoded clips of event `e` (an event whose clips are all missing stays
  // silent). `seed` makes the random choices repeat in tests.
  AmbiencePlayer(const runtime::AmbienceDef& ambience,
                 std::vector<std::vector<std::shared_ptr<const Samples>>> clips,
                 SampleFormat format, std::uint32_t seed);

  // Adds the next frames, interleaved with the format's channels, into `out`.
  void Render(std::span<float> out);

 private:
  static constexpr std::size_t kVoices = 4;
  struct Event {
    std::vector<std::shared_ptr<const Samples>> clips;
    std::uint64_t lowest = 0;  // frames between one and the next
    std::uint64_t highest = 0;
    float gain = 0.0F;
    std::uint64_t wait = 0;  // frames until the next
  };
  struct Voice {
    const Samples* clip = nullptr;
    std::size_t at = 0;
    float gain = 0.0F;
  };

  std::uint32_t Random();
  std::uint64_t Wait(const Event& event);
  void RenderBed(std::span<float> out);
  void RenderVoice(Voice& voice, std::span<float> out, std::size_t fromFrame);

  SampleFormat format_;
  std::uint32_t random_;
  float bedGain_ = 0.0F;
  float bedPole_ = 0.0F;  // the low-pass's coefficient
  float bedLow1_ = 0.0F;
  float bedLow2_ = 0.0F;
  double swellStep_ = 0.0;  // radians a frame
  double swellPhase_ = 0.0;
  std::vector<Event> events_;
  std::array<Voice, kVoices> voices_{};
};

}  // namespace toyroom::app
