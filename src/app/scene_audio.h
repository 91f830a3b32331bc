#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "app/sdl_content_files.h"
#include "runtime/game.h"
#include "runtime/scene.h"

struct Mix_Chunk;

namespace toyroom::app {

// Plays the scene's sound parts through SDL2_mixer.
//
// Each object's sound source has a mixer channel of its own, so sources play over each other;
// a play restarts that source's clip from its start, a stop stops it. Clips (WAV or OGG,
// content paths) are decoded once and kept for the run. With no audio device, or a clip that
// cannot be read, the game simply plays silent: nothing is reported to the child.
//
// Destroy it before the game it follows (it stops observing that game's scene).
class SceneAudio final : public runtime::SceneObserver {
 public:
  explicit SceneAudio(std::filesystem::path content);
  ~SceneAudio();
  SceneAudio(const SceneAudio&) = delete;
  SceneAudio& operator=(const SceneAudio&) = delete;

  // Starts listening to the game's current scene if it is not the one listened to; what the
  // old scene played stops with it. Call after every Step.
  void Follow(runtime::Game& game);
  // Holds every channel where it is (an interstitial, the app in the background).
  void SetPaused(bool paused);

  bool silent() const { return !open_; }
  // Whether the object's source is sounding now.
  bool Sounding(const scene::Object& object) const;

  void OnChange(scene::Object& object, scene::Change change) override;

 private:
  Mix_Chunk* Clip(const std::string& path);
  int ChannelOf(const scene::Object& object);

  SdlContentFiles sounds_;
  bool open_ = false;
  bool paused_ = false;
  runtime::Game* game_ = nullptr;
  runtime::Scene* scene_ = nullptr;
  int channels_ = 0;
  std::map<const scene::Object*, int> channelOf_;
  // Null entries remember clips that cannot be played.
  std::map<std::string, Mix_Chunk*> clips_;
};

}  // namespace toyroom::app
