#include "app/wav_clip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace toyroom::app {

namespace {

struct WavFree {
  void operator()(Uint8* samples) const { SDL_FreeWAV(samples); }
};

}  // namespace

std::variant<Samples, std::string> DecodeWav(std::string_view bytes, SampleFormat format) {
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (in == nullptr) return std::string("the sound cannot be read");
  SDL_AudioSpec loaded;
  Uint8* raw = nullptr;
  Uint32 length = 0;
  // The stream is closed by SDL either way (the 1).
  if (SDL_LoadWAV_RW(in, 1, &loaded, &raw, &length) == nullptr) {
    return std::string("the sound does not decode as WAV");
  }
  const std::unique_ptr<Uint8, WavFree> wav(raw);
  if (length == 0) return std::string("the sound holds no samples");
  // One conversion of the whole clip: SDL's streaming converter would keep back the last
  // block it has not filtered yet, the end of every clip.
  SDL_AudioCVT convert;
  if (SDL_BuildAudioCVT(&convert, loaded.format, loaded.channels, loaded.freq, AUDIO_S16SYS,
                        static_cast<Uint8>(format.channels), format.rate) < 0) {
    return std::string("the sound's format cannot be converted for playing");
  }
  std::vector<Uint8> buffer(static_cast<std::size_t>(length) *
                            static_cast<std::size_t>(std::max(convert.len_mult, 1)));
  std::copy_n(wav.get(), length, buffer.begin());
  convert.buf = buffer.data();
  convert.len = static_cast<int>(length);
  if (convert.needed != 0 && SDL_ConvertAudio(&convert) != 0) {
    return std::string("the sound's format cannot be converted for playing");
  }
  const auto bytesOut = static_cast<std::size_t>(convert.needed != 0 ? convert.len_cvt : length);
  Samples samples(bytesOut / sizeof(std::int16_t));
  std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(std::int16_t));
  if (samples.empty()) return std::string("the sound holds no samples");
  return samples;
}

}  // namespace toyroom::app
