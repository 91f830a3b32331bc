#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/mixer.h"
#include "app/sdl_content_files.h"
#include "runtime/core/game.h"
#include "runtime/core/scene.h"

struct Mix_Chunk;

namespace toyroom::app {

// Plays the scene's sound parts, and the platform's answers to touches, through SDL2_mixer.
//
// SDL2_mixer decodes the clips and feeds the device; the mix itself is the game's own Mixer
// (a fixed number of voices, the oldest one-shot given up first, a limiter on the sum), so
// however many sounds play at once nothing clips. Each object's sound source is one voice:
// a play restarts that source's clip from its start, a stop stops it. Each kind of touch
// answer is one voice too, and it outlives a scene load (the home button's tap is heard in
// the menu). Clips (WAV or OGG, content paths) are decoded when first played, to the device's
// rate and channels (a mono 22 kHz file takes four times its size), and kept until the scene
// that played them is left; the touch answers' clips, which every scene plays, for the run. With
// no audio device, or a clip that cannot be read, the game simply plays silent: nothing is
// reported to the child.
//
// Destroy it before the game it follows (it stops observing that game's scene).
class SceneAudio final : public runtime::SceneObserver {
 public:
  explicit SceneAudio(std::filesystem::path content);
  ~SceneAudio();
  SceneAudio(const SceneAudio&) = delete;
  SceneAudio& operator=(const SceneAudio&) = delete;

  // Starts listening to the game's current scene if it is not the one listened to; what the
  // old scene's sources played stops with it. Call after every Step.
  void Follow(runtime::Game& game);
  // Holds every voice where it is (an interstitial, the app in the background).
  void SetPaused(bool paused);
  // Plays a touch answer outside any scene (the parental gate's dots).
  void PlayTouch(runtime::Touch touch, const std::string& clip);

  bool silent() const { return !open_; }
  // Whether the object's source is sounding now.
  bool Sounding(const scene::Object& object) const;
  // Whether the answer to that kind of touch is sounding now.
  bool Sounding(runtime::Touch touch) const;
  // How many decoded clips are held.
  std::size_t clipsKept() const;

  void OnChange(scene::Object& object, scene::Change change) override;
  void OnTouchSound(runtime::Touch touch, scene::Object& object, const std::string& clip) override;
  void OnVoice(runtime::Voice voice, scene::Object& member, const std::string& clip) override;
  // Whether a member's voice is sounding now.
  bool VoiceSounding() const;

 private:
  Mix_Chunk* Clip(const std::string& path);
  void Play(const void* owner, const std::string& path, bool loop);
  const void* OwnerOf(runtime::Touch touch) const;
  // Frees the clips of the scene left; no voice may still play them.
  void ReleaseSceneClips();

  SdlContentFiles sounds_;
  bool open_ = false;
  // Made once the device says how many channels it plays.
  std::unique_ptr<Mixer> mixer_;
  runtime::Game* game_ = nullptr;
  runtime::Scene* scene_ = nullptr;
  // One voice owner a touch kind; their addresses are all that matters.
  std::array<char, std::size(runtime::kTouches)> touchOwners_{};
  // One voice for all the members: a new one cuts the last, so they never talk over each
  // other. Voices end with their scene.
  char voiceOwner_ = 0;
  // Null entries remember clips that cannot be played.
  std::map<std::string, Mix_Chunk*> clips_;
  std::set<std::string> touchClips_;
};

}  // namespace toyroom::app
