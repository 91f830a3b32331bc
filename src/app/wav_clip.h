#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace toyroom::app {

// What the mix plays: interleaved signed 16-bit samples at one rate and channel count.
struct SampleFormat {
  int rate = 44100;
  int channels = 2;
};

// A sound clip decoded for the mix.
using Samples = std::vector<std::int16_t>;

// Decodes the bytes of a WAV file (any format SDL reads: PCM of 8 to 32 bits, float, the ADPCM
// kinds) and converts it to `format`. The samples, or a sentence saying why not ("the sound
// does not decode as WAV"); a clip with no samples at all is refused too, since it would play
// as nothing.
std::variant<Samples, std::string> DecodeWav(std::string_view bytes, SampleFormat format);

}  // namespace toyroom::app
