/*
 * Decodes a WAV clip in two stages: Open does the work that can fail and leaves 16-bit samples at
 * the file's rate, then each Step appends one slice of output to samples_. The slice comes from
 * resampler_ when the rates differ and straight from clip_ when they match. DecodeWav runs both
 * stages in one call, passing on Open's sentence if it fails.
 */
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

std::variant<ClipDecoder, std::string> ClipDecoder::Open(std::string_view bytes,
                                                         SampleFormat format) {
  // The stream reads the caller's bytes in place; they are needed only until the load below is
  // done.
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
  ClipDecoder decoder;
  // Only mono into stereo is widened here; SDL converts any other difference in channels below.
  const bool widen = loaded.channels == 1 && format.channels == 2;
  decoder.widen_ = widen ? 2 : 1;
  const int channels = widen ? 1 : format.channels;
  // SDL brings the samples to 16 bits and the channels over at the file's own rate; the rate
  // is the game's to change, a slice at a time.
  SDL_AudioCVT convert;
  // The same frequency on both sides keeps SDL from resampling.
  if (SDL_BuildAudioCVT(&convert, loaded.format, loaded.channels, loaded.freq, AUDIO_S16SYS,
                        static_cast<Uint8>(channels), loaded.freq) < 0) {
    return std::string("the sound's format cannot be converted for playing");
  }
  // SDL converts in place and may need len_mult times the input's size on the way, so the buffer
  // is made that large beforehand.
  std::vector<Uint8> buffer(static_cast<std::size_t>(length) *
                            static_cast<std::size_t>(std::max(convert.len_mult, 1)));
  std::copy_n(wav.get(), length, buffer.begin());
  convert.buf = buffer.data();
  convert.len = static_cast<int>(length);
  if (convert.needed != 0 && SDL_ConvertAudio(&convert) != 0) {
    return std::string("the sound's format cannot be converted for playing");
  }
  const auto bytesOut = static_cast<std::size_t>(convert.needed != 0 ? convert.len_cvt : length);
  const auto perFrame = static_cast<std::size_t>(channels);
  // Drops a trailing part of a frame: 1003 bytes of stereo give 501 samples, cut to 500, or 250
  // frames.
  const std::size_t samples = bytesOut / sizeof(std::int16_t) / perFrame * perFrame;
  if (samples == 0) return std::string("the sound holds no samples");
  decoder.clip_.resize(samples);
  std::memcpy(decoder.clip_.data(), buffer.data(), samples * sizeof(std::int16_t));
  decoder.channels_ = perFrame;
  decoder.total_ = samples / perFrame;
  if (loaded.freq != format.rate) {
    decoder.resampler_ =
        std::make_unique<Resampler>(decoder.clip_, channels, loaded.freq, format.rate);
    decoder.clip_ = {};
    // From here the total counts frames at the mix's rate, which is what Step measures its
    // progress in.
    decoder.total_ = decoder.resampler_->frames();
    if (decoder.total_ == 0) return std::string("the sound holds no samples");
  }
  // Room for the whole clip now, so that no Step has to move the samples already made.
  decoder.samples_.reserve(decoder.total_ * static_cast<std::size_t>(format.channels));
  return decoder;
}

bool ClipDecoder::Step() {
  if (done_) return true;
  // The last slice is what remains: 20,000 frames come as 8192, 8192 and 3616.
  const std::size_t count = std::min(kSliceFrames, total_ - made_);
  const std::size_t samples = count * channels_;
  if (resampler_) {
    slice_.resize(samples);
    resampler_->Render(made_, count, slice_);
  } else {
    const auto from = clip_.begin() + static_cast<std::ptrdiff_t>(made_ * channels_);
    slice_.assign(from, from + static_cast<std::ptrdiff_t>(samples));
  }
  made_ += count;
  const std::size_t at = samples_.size();
  samples_.resize(at + samples * widen_);
  if (widen_ == 1) {
    std::copy(slice_.begin(), slice_.end(), samples_.begin() + static_cast<std::ptrdiff_t>(at));
  } else {
    // Sample 3 of a mono slice widened to two channels lands at offsets 6 and 7 after at.
    for (std::size_t i = 0; i < samples; ++i) {
      for (std::size_t c = 0; c < widen_; ++c)
        samples_[at + i * widen_ + c] = slice_[i];
    }
  }
  done_ = made_ == total_;
  // The source is not needed any more; later calls return at the top and leave samples_ as it is.
  if (done_) {
    resampler_.reset();
    clip_ = {};
  }
  return done_;
}

std::variant<Samples, std::string> DecodeWav(std::string_view bytes, SampleFormat format) {
  auto opened = ClipDecoder::Open(bytes, format);
  auto* decoder = std::get_if<ClipDecoder>(&opened);
  if (decoder == nullptr) return std::get<std::string>(opened);
  // This ends because Open refuses a clip of no frames and each Step before the last makes a full
  // slice.
  while (!decoder->Step()) {
  }
  return decoder->Take();
}

}  // namespace toyroom::app
