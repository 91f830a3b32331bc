#include "app/scene_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "runtime/content/content.h"

namespace toyroom::app {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannelsPerStereo = 2;
constexpr int kBufferFrames = 1024;

// The device's callback, through SDL2_mixer's hook for a stream of the game's own.
void RenderInto(void* mixer, Uint8* stream, int bytes) {
  static_cast<Mixer*>(mixer)->Render(
      {reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2});
}

}  // namespace

SceneAudio::SceneAudio(std::filesystem::path content) : sounds_(std::move(content)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    mixer_ = std::make_unique<Mixer>(kChannelsPerStereo);
    return;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannelsPerStereo, kBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixer_ = std::make_unique<Mixer>(kChannelsPerStereo);
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  int frequency = 0;
  Uint16 format = 0;
  int channels = kChannelsPerStereo;
  Mix_QuerySpec(&frequency, &format, &channels);
  mixer_ = std::make_unique<Mixer>(channels);
  // SDL2_mixer's own channels stay unused: every sound goes through the one mix.
  Mix_AllocateChannels(0);
  Mix_HookMusic(RenderInto, mixer_.get());
  open_ = true;
}

SceneAudio::~SceneAudio() {
  if (game_ != nullptr && game_->hasScene() && &game_->scene() == scene_) {
    scene_->RemoveObserver(*this);
  }
  if (!open_) return;
  Mix_HookMusic(nullptr, nullptr);
  mixer_->StopAll();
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
  // from; only its sources' voices remain to silence. Touch answers play on.
  mixer_->StopAll([this](const void* owner) {
    return std::any_of(std::begin(runtime::kTouches), std::end(runtime::kTouches),
                       [&](runtime::Touch touch) { return OwnerOf(touch) == owner; });
  });
  ReleaseSceneClips();
  game_ = &game;
  scene_ = &game.scene();
  scene_->AddObserver(*this);
  // A scene's start (its scripts' start steps, the sounds it plays while shown) runs before
  // the scene is handed over, so what it began playing is started here; nothing of a new
  // scene can have played and finished before this.
  if (!open_) return;
  std::vector<scene::Object*> stack{&scene_->root()};
  while (!stack.empty()) {
    scene::Object* object = stack.back();
    stack.pop_back();
    if (const scene::Sound* sound = object->findSound(); sound != nullptr && sound->playing()) {
      Play(object, sound->clip, sound->loop);
    }
    stack.insert(stack.end(), object->children().begin(), object->children().end());
  }
}

void SceneAudio::ReleaseSceneClips() {
  for (auto at = clips_.begin(); at != clips_.end();) {
    // A clip that cannot be played stays remembered: it costs nothing.
    if (at->second == nullptr || touchClips_.contains(at->first)) {
      ++at;
      continue;
    }
    Mix_FreeChunk(at->second);
    at = clips_.erase(at);
  }
}

std::size_t SceneAudio::clipsKept() const {
  return static_cast<std::size_t>(std::count_if(
      clips_.begin(), clips_.end(), [](const auto& clip) { return clip.second != nullptr; }));
}

void SceneAudio::SetPaused(bool paused) {
  mixer_->SetPaused(paused);
}

bool SceneAudio::Sounding(const scene::Object& object) const {
  return open_ && mixer_->Playing(&object);
}

bool SceneAudio::Sounding(runtime::Touch touch) const {
  return open_ && mixer_->Playing(OwnerOf(touch));
}

const void* SceneAudio::OwnerOf(runtime::Touch touch) const {
  return &touchOwners_[static_cast<std::size_t>(touch)];
}

void SceneAudio::OnChange(scene::Object& object, scene::Change change) {
  if (!open_) return;
  if (change != scene::Change::kSoundPlay && change != scene::Change::kSoundStop) return;
  const scene::Sound* sound = object.findSound();
  if (sound == nullptr) return;
  if (change == scene::Change::kSoundStop) {
    mixer_->Stop(&object);
    return;
  }
  Play(&object, sound->clip, sound->loop);
}

void SceneAudio::OnTouchSound(runtime::Touch touch, scene::Object& /*object*/,
                              const std::string& clip) {
  PlayTouch(touch, clip);
}

void SceneAudio::OnVoice(runtime::Voice /*voice*/, scene::Object& /*member*/,
                         const std::string& clip) {
  if (!open_) return;
  Play(&voiceOwner_, clip, false);
}

bool SceneAudio::VoiceSounding() const {
  return open_ && mixer_->Playing(&voiceOwner_);
}

void SceneAudio::PlayTouch(runtime::Touch touch, const std::string& clip) {
  if (!open_) return;
  touchClips_.insert(clip);
  Play(OwnerOf(touch), clip, false);
}

void SceneAudio::Play(const void* owner, const std::string& path, bool loop) {
  const Mix_Chunk* clip = Clip(path);
  if (clip == nullptr) return;
  mixer_->Play(owner, {reinterpret_cast<const std::int16_t*>(clip->abuf), clip->alen / 2}, loop);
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

}  // namespace toyroom::app
