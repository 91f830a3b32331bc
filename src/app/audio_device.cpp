#include "app/audio_device.h"

#include <algorithm>
#include <span>

namespace toyroom::app {

namespace {

constexpr int kFrequency = 44100;
constexpr int kStereo = 2;
// About 23 ms at 44.1 kHz: short enough that a tap is heard with the finger, long enough that
// a busy frame never starves the card.
constexpr Uint16 kBlockFrames = 1024;

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  SDL_AudioSpec wanted{};
  wanted.freq = kFrequency;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kStereo;
  wanted.samples = kBlockFrames;
  wanted.callback = Fill;
  // The callback's user data is the device itself; until Start it stays paused (SDL opens it
  // so), and Fill is not called.
  std::unique_ptr<AudioDevice> device(new AudioDevice());
  wanted.userdata = device.get();
  SDL_AudioSpec got{};
  // The card's own rate and channel count are taken as they come (a browser's audio context
  // runs at 48 kHz): clips are converted to them once, on decoding, instead of SDL converting
  // every block. The sample format stays the mixer's.
  device->id_ =
      SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device->id_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Nothing was opened, so the destructor has nothing to close.
    device->opened_ = false;
    return nullptr;
  }
  device->format_ = {got.freq, got.channels};
  return device;
}

AudioDevice::~AudioDevice() {
  if (!opened_) return;
  // Closing waits for the audio thread to end, so the mixer is not touched after this.
  SDL_CloseAudioDevice(id_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Start(Mixer& mixer) {
  SDL_LockAudioDevice(id_);
  mixer_ = &mixer;
  SDL_UnlockAudioDevice(id_);
  SetResting(false);
}

void AudioDevice::SetResting(bool resting) {
  if (resting == resting_ || mixer_ == nullptr) return;
  resting_ = resting;
  SDL_PauseAudioDevice(id_, resting ? 1 : 0);
}

void AudioDevice::Fill(void* self, Uint8* stream, int bytes) {
  auto* device = static_cast<AudioDevice*>(self);
  std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream),
                              static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
  if (device->mixer_ == nullptr) {
    std::fill(out.begin(), out.end(), std::int16_t{0});
    return;
  }
  device->mixer_->Render(out);
}

}  // namespace toyroom::app
