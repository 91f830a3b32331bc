#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/resampler.h"

namespace toyroom::app {

// What the mix plays: interleaved signed 16-bit samples at one rate and channel count.
struct SampleFormat {
  int rate = 44100;
  int channels = 2;
};

// A sound clip decoded for the mix.
using Samples = std::vector<std::int16_t>;

// One WAV clip converted to the mix's format a slice at a time, so that the conversion (the
// resampling filter is the dear part) can be spread over frames. Each output frame depends on
// the file alone (see Resampler), so a clip converted over many frames is the same, sample
// for sample, as one converted at once.
class ClipDecoder {
 public:
  // The mix's frames made by one Step: about 0.19 s at 44.1 kHz.
  static constexpr std::size_t kSliceFrames = 8192;

  // Reads the bytes of a WAV file (any format SDL reads: PCM of 8 to 32 bits, float, the ADPCM
  // kinds) and brings it to 16-bit samples and the mix's channels, at its own rate (cheap: a
  // pass over the samples); nothing is resampled yet. A sentence saying why not ("the sound
  // does not decode as WAV"); a clip with no samples at all is refused too, since it would
  // play as nothing.
  static std::variant<ClipDecoder, std::string> Open(std::string_view bytes, SampleFormat format);

  // Converts the next slice; true once the whole clip is converted.
  bool Step();
  bool done() const { return done_; }
  // The converted clip, once done.
  Samples Take() { return std::move(samples_); }

 private:
  ClipDecoder() = default;

  // The file's samples at its own rate, with one channel for a mono file or the mix's: held
  // by the resampler, or here when the file is at the mix's rate already.
  std::unique_ptr<Resampler> resampler_;
  std::vector<std::int16_t> clip_;
  std::size_t channels_ = 1;
  // A mono file is resampled as mono and copied to each channel after: resampling one
  // channel rather than two halves the work.
  std::size_t widen_ = 1;
  std::size_t made_ = 0;   // output frames made
  std::size_t total_ = 0;  // output frames in all
  std::vector<std::int16_t> slice_;
  Samples samples_;
  bool done_ = false;
};

// The whole clip at once: Open and every Step.
std::variant<Samples, std::string> DecodeWav(std::string_view bytes, SampleFormat format);

}  // namespace toyroom::app
