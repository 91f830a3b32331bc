#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/audio_device.h"
#include "app/clip_store.h"
#include "app/mixer.h"
#include "app/music_switch.h"
#include "app/sdl_content_files.h"
#include "app/wav_clip.h"
#include "runtime/content/content.h"
#include "runtime/core/game.h"
#include "runtime/core/scene.h"

namespace toyroom::app {

// Plays the scene's sound parts, and the platform's answers to touches, on SDL's audio device.
//
// SDL decodes the WAV clips; the mix itself is the game's own Mixer (a fixed number of voices, the
// oldest one-shot given up first, a limiter on the sum), so however many sounds play at once
// nothing clips. Each object's sound source is one voice: a play restarts that source's clip from
// its start, a stop stops it. Each kind of touch answer is one voice too, and it outlives a scene
// load (the home button's tap is heard in the menu). Clips (WAV, content paths) are converted to
// the device's rate and channels (a mono 22 kHz file takes four times its size) ahead of their
// first play: as a scene starts, every clip it can play is queued (the touch answers and the
// members' voices first, then the buttons' press sounds, then the objects' sounds in drawing
// order) and made ready over the frames after its first, a bounded slice a frame. They are kept
// until the scene is left; the touch answers and the voices, which every scene plays, for the
// run. With no audio device, or a clip that cannot be read, the game simply plays silent:
// nothing is reported to the child.
//
// Under it all plays the scene's soundtrack (app.json's "music": a tune, rendered as it plays,
// and the place's ambience), which the effects duck and a scene switch crossfades; a switch
// to a scene with the same soundtrack lets it play on.
//
// Destroy it before the game it follows (it stops observing that game's scene).
class SceneAudio final : public runtime::SceneObserver, public MusicSwitch {
 public:
  using Music = std::map<std::string, runtime::SoundtrackDef, std::less<>>;
  explicit SceneAudio(std::filesystem::path content, Music music = {});
  ~SceneAudio();
  SceneAudio(const SceneAudio&) = delete;
  SceneAudio& operator=(const SceneAudio&) = delete;

  // Starts listening to the game's current scene if it is not the one listened to; what the
  // old scene's sources played stops with it. Otherwise makes the next of the scene's clips
  // ready, at most kSlicesPerFrame slices of decoding. Lets the device rest once the mix has
  // been silent for a moment (a play wakes it at once). Call after every Step.
  void Follow(runtime::Game& game);
  // ClipDecoder slices a frame: about 1.1 M instructions each from a 22 kHz mono file to
  // 44.1 kHz stereo, so under 5 M a frame (a millisecond or two), and the busiest room's
  // 24 s of clips are ready within about 40 frames.
  static constexpr int kSlicesPerFrame = 4;
  // Whether clips are still being made ready: the host should not rest long between frames.
  bool preparing() const { return open_ && store_->preparing(); }
  // Holds every voice where it is (an interstitial, the app in the background).
  void SetPaused(bool paused);
  // Music and ambience off or on (a parent's choice); the effects and touch answers play on.
  void SetMusicEnabled(bool enabled) override;
  // Plays a touch answer outside any scene (the parental gate's dots).
  void PlayTouch(runtime::Touch touch, const std::string& clip);

  bool silent() const { return !open_; }
  // Whether the object's source is sounding now.
  bool Sounding(const scene::Object& object) const;
  // Whether the answer to that kind of touch is sounding now.
  bool Sounding(runtime::Touch touch) const;
  // The tune and ambience that play now (or fade in), app.json's for the scene followed.
  const runtime::SoundtrackDef& soundtrack() const { return playing_; }
  // Whether the device is resting: nothing is mixed until the next sound.
  bool resting() const { return !open_ || device_->resting(); }
  // How many decoded clips are held.
  std::size_t clipsKept() const;

  void OnChange(scene::Object& object, scene::Change change) override;
  void OnTouchSound(runtime::Touch touch, scene::Object& object, const std::string& clip) override;
  void OnVoice(runtime::Voice voice, scene::Object& member, const std::string& clip) override;
  // Whether a member's voice is sounding now.
  bool VoiceSounding() const;

 private:
  // Queues every clip the scene can play, the likeliest first.
  void WantClips(const runtime::Scene& scene);
  void Play(const void* owner, const std::string& path, bool loop, bool keep = false);
  const void* OwnerOf(runtime::Touch touch) const;
  // Crossfades into what `scene` plays, unless that is what plays already.
  void FollowMusic(const std::string& scene);
  std::unique_ptr<Track> LoadTrack(const runtime::SoundtrackDef& soundtrack);
  // The device rests while the mixer does and wakes as soon as it has something to play.
  void RestOrWake();

  SdlContentFiles sounds_;
  // Made once the device says how many channels it plays; the device, which feeds from it,
  // goes first.
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<AudioDevice> device_;
  bool open_ = false;
  SampleFormat format_;
  runtime::Game* game_ = nullptr;
  runtime::Scene* scene_ = nullptr;
  // One voice owner a touch kind; their addresses are all that matters.
  std::array<char, std::size(runtime::kTouches)> touchOwners_{};
  // One voice for all the members: a new one cuts the last, so they never talk over each
  // other. Voices end with their scene.
  char voiceOwner_ = 0;
  std::unique_ptr<ClipStore> store_;
  Music music_;
  // What the soundtrack plays now.
  runtime::SoundtrackDef playing_;
  std::uint32_t switches_ = 0;
};

}  // namespace toyroom::app
