#include "app/scene_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace toyroom::app {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannelsPerStereo = 2;
constexpr int kBufferFrames = 1024;
// Channels are added in blocks as sources first play.
constexpr int kChannelBlock = 16;

}  // namespace

SceneAudio::SceneAudio(std::filesystem::path content) : sounds_(std::move(content)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannelsPerStereo, kBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  open_ = true;
  channels_ = Mix_AllocateChannels(kChannelBlock);
}

SceneAudio::~SceneAudio() {
  if (game_ != nullptr && game_->hasScene() && &game_->scene() == scene_) {
    scene_->RemoveObserver(*this);
  }
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : clips_) {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SceneAudio::Follow(runtime::Game& game) {
  if (!game.hasScene() || &game.scene() == scene_) return;
  // The old scene is gone already (a scene load replaces it), so there is nothing to detach
  // from; only its sources' channels remain to silence.
  if (open_) Mix_HaltChannel(-1);
  channelOf_.clear();
  game_ = &game;
  scene_ = &game.scene();
  scene_->AddObserver(*this);
}

void SceneAudio::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (!open_) return;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

bool SceneAudio::Sounding(const scene::Object& object) const {
  const auto at = channelOf_.find(&object);
  return open_ && at != channelOf_.end() && Mix_Playing(at->second) != 0;
}

void SceneAudio::OnChange(scene::Object& object, scene::Change change) {
  if (!open_) return;
  if (change != scene::Change::kSoundPlay && change != scene::Change::kSoundStop) return;
  const scene::Sound* sound = object.findSound();
  if (sound == nullptr) return;
  if (change == scene::Change::kSoundStop) {
    const auto at = channelOf_.find(&object);
    if (at != channelOf_.end()) Mix_HaltChannel(at->second);
    return;
  }
  Mix_Chunk* clip = Clip(sound->clip);
  if (clip == nullptr) return;
  const int channel = ChannelOf(object);
  // Playing on a channel that sounds already cuts it and starts again from the beginning.
  Mix_HaltChannel(channel);
  Mix_PlayChannel(channel, clip, sound->loop ? -1 : 0);
  if (paused_) Mix_Pause(channel);
}

Mix_Chunk* SceneAudio::Clip(const std::string& path) {
  const auto at = clips_.find(path);
  if (at != clips_.end()) return at->second;
  Mix_Chunk* chunk = nullptr;
  // The mixer decodes the whole clip into the chunk, so the bytes need not outlive the load.
  const runtime::ContentBytes file = sounds_.Read(path, runtime::ContentKind::kSound);
  if (file.bytes) {
    chunk = Mix_LoadWAV_RW(
        SDL_RWFromConstMem(file.bytes->data(), static_cast<int>(file.bytes->size())), 1);
  }
  clips_.emplace(path, chunk);
  return chunk;
}

int SceneAudio::ChannelOf(const scene::Object& object) {
  const auto at = channelOf_.find(&object);
  if (at != channelOf_.end()) return at->second;
  const int channel = static_cast<int>(channelOf_.size());
  if (channel >= channels_) channels_ = Mix_AllocateChannels(channels_ + kChannelBlock);
  channelOf_.emplace(&object, channel);
  return channel;
}

}  // namespace toyroom::app
