#pragma once

#include <memory>
#include <span>
#include <vector>

#include "app/ambience_player.h"
#include "app/tune_player.h"

namespace toyroom::app {

// What plays under one scene: its tune and its place's ambience, either of which may be
// missing.
struct Track {
  std::unique_ptr<TunePlayer> tune;
  std::unique_ptr<AmbiencePlayer> ambience;
};

// The music bus under the effects: the scene's track, crossfaded into the next one on a
// switch, faded out and in when music is turned off and on.
//
// Not thread-safe: the Mixer calls it under its own lock. Render never frees a track: a
// track that has faded out waits in retired() until the owner takes it away from the audio
// thread.
class Soundtrack {
 public:
  // Frames of a crossfade at the mix's rate, and of a fade when music is turned off or on.
  explicit Soundtrack(int rate);

  // Fades the track playing now out while `next` (null: nothing) fades in.
  void Switch(std::unique_ptr<Track> next);
  // Off: fades out, then renders nothing at all until turned on, when it fades back in where
  // it stood.
  void SetEnabled(bool enabled);
  bool enabled() const { return enabled_; }
  // Whether anything is audible or still fading.
  bool Sounding() const;
  // Adds the next frames, interleaved with `channels`, into `out`.
  void Render(std::span<float> out, int channels);
  // Tracks that have faded out for good, for the caller to free.
  std::vector<std::unique_ptr<Track>> TakeRetired();

 private:
  struct Playing {
    std::unique_ptr<Track> track;
    float gain = 0.0F;
    float step = 0.0F;  // gain a frame: up while it fades in, down while it fades out
  };

  static void RenderTrack(Track& track, std::span<float> out, int channels);

  float fadeStep_;
  float crossStep_;
  std::vector<Playing> playing_;  // the last one is the scene's; the others fade out
  std::vector<std::unique_ptr<Track>> retired_;
  std::vector<float> scratch_;
  bool enabled_ = true;
  float master_ = 1.0F;
};

}  // namespace toyroom::app
