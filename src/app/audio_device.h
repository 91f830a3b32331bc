#pragma once

#include <SDL.h>

#include <memory>

#include "app/mixer.h"
#include "app/wav_clip.h"

namespace toyroom::app {

// The sound card, through SDL's own audio: one stream of 16-bit samples that SDL's audio
// thread asks the game's Mixer for, a block at a time. The same on every platform SDL runs
// on, a browser's audio context included.
//
// A resting device asks the mixer for nothing (SDL hands the card silence of its own), so a
// quiet room costs no mixing; waking it is immediate, since the next block the card asks for
// is the mixer's again.
class AudioDevice {
 public:
  // The system's default output, or nothing when there is none (no driver, no card, a driver
  // that refuses). SDL's audio subsystem stays started as long as the device lives.
  static std::unique_ptr<AudioDevice> Open();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // The rate and channels that the device took, which every clip is converted to.
  SampleFormat format() const { return format_; }
  // Feeds the device from `mixer` from now on, and wakes it. `mixer` must outlive the device.
  void Start(Mixer& mixer);
  // A resting device leaves the mixer alone; waking it takes effect with the next block.
  void SetResting(bool resting);
  bool resting() const { return resting_; }

 private:
  AudioDevice() = default;
  static void Fill(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID id_ = 0;
  bool opened_ = true;
  SampleFormat format_;
  Mixer* mixer_ = nullptr;
  bool resting_ = true;
};

}  // namespace toyroom::app
