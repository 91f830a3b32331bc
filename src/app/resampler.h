#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace toyroom::app {

// Changes a clip's sample rate with a windowed-sinc filter (Blackman window, 32 taps of the
// lower rate), the cut-off at the lower rate's half: sounds made at 22 kHz (nothing above about
// 9 kHz) pass whole, and their images above 13 kHz are some 70 dB down.
//
// It holds the whole clip, and each output frame depends only on the clip, so any run of
// output frames can be made on its own: a clip made a slice at a time is the same, sample for
// sample, as one made at once. Before the clip's first frame and after its last is silence.
// About 35 instructions an output sample (the filter's sums in vector instructions); the
// filter of a pair of rates is made once and shared by every clip of that pair.
class Resampler {
 public:
  // `clip` (interleaved, `channels` of them) from `from` Hz to `to` Hz (both positive).
  Resampler(std::span<const std::int16_t> clip, int channels, int from, int to);

  // How many frames the clip makes at the output's rate.
  std::size_t frames() const { return frames_; }
  // Writes output frames [first, first + count), interleaved, rounded to 16 bits, to `out`,
  // which holds count x channels samples.
  void Render(std::size_t first, std::size_t count, std::span<std::int16_t> out) const;

  // The weights of one pair of rates.
  struct Filter {
    std::uint64_t from;
    std::uint64_t to;
    // Whether every position between two input frames has its own weights (`to` / gcd of
    // them at most kMaxPhases), else the nearest of kMaxPhases + 1 positions.
    bool exact;
    std::uint64_t common;  // gcd of the rates
    std::size_t taps;
    // The first weight is for the input frame `reach` before the one at or before the output
    // frame.
    std::ptrdiff_t reach;
    std::vector<float> weights;  // taps a position
  };

 private:
  std::shared_ptr<const Filter> filter_;
  std::size_t channels_;
  // Each channel's samples with `taps` frames of silence on either side, so the filter never
  // looks past an end.
  std::vector<std::vector<float>> planes_;
  std::size_t frames_ = 0;
};

}  // namespace toyroom::app
