#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/content/music_score.h"

namespace toyroom::app {

// Plays a tune for ever: a small synthesiser of table-lookup voices with simple envelopes,
// cheap enough to run under every scene.
//
// Time is frames of the output rate. Each note starts on its exact frame, the loop length is
// a whole number of frames, and notes still ringing at the loop's end ring on over its start,
// so the join is heard as the music going on, never as a jump. Only the audio thread calls
// Render; nothing there allocates.
class TunePlayer {
 public:
  static constexpr std::size_t kVoices = 16;

  TunePlayer(const runtime::TuneDef& tune, int rate);

  // Adds the next `out.size() / channels` frames, interleaved, into `out`.
  void Render(std::span<float> out, int channels);

  std::uint64_t loopFrames() const { return loopFrames_; }
  // Where the next frame stands in the loop.
  std::uint64_t position() const { return position_; }

 private:
  static constexpr std::size_t kTableSize = 2048;
  using Table = std::array<float, kTableSize + 1>;  // one guard entry for interpolation

  struct Instrument {
    const Table* table = nullptr;
    float gain = 0.0F;
    float attackStep = 1.0F;  // level gained a frame, as a fraction of gain
    float decayKeep = 0.0F;   // what a frame keeps of the distance to sustain
    float sustain = 0.0F;
    float releaseKeep = 0.0F;
    float left = 1.0F;
    float right = 1.0F;
  };
  struct Note {
    std::uint64_t start = 0;
    std::uint64_t length = 0;
    float step = 0.0F;  // table entries a frame
    std::uint8_t instrument = 0;
  };
  struct Voice {
    const Instrument* instrument = nullptr;
    float phase = 0.0F;
    float step = 0.0F;
    float level = 0.0F;  // of the instrument's gain
    std::uint64_t held = 0;
    bool rising = true;
  };

  void Start(const Note& note);
  void RenderVoices(std::span<float> out, int channels);

  std::vector<Table> tables_;
  std::vector<Instrument> instruments_;
  std::vector<Note> notes_;
  std::array<Voice, kVoices> voices_{};
  std::uint64_t loopFrames_ = 1;
  std::uint64_t position_ = 0;
  std::size_t next_ = 0;
};

}  // namespace toyroom::app
