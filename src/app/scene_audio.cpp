#include "app/scene_audio.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "runtime/content/content.h"
#include "runtime/content/music_score.h"

namespace toyroom::app {

SceneAudio::SceneAudio(std::filesystem::path content, Music music)
    : sounds_(std::move(content)), music_(std::move(music)) {
  device_ = AudioDevice::Open();
  if (device_) format_ = device_->format();
  mixer_ = std::make_unique<Mixer>(format_.channels, format_.rate);
  store_ = std::make_unique<ClipStore>(sounds_, format_);
  if (!device_) return;
  device_->Start(*mixer_);
  open_ = true;
}

SceneAudio::~SceneAudio() {
  if (game_ != nullptr && game_->hasScene() && &game_->scene() == scene_) {
    scene_->RemoveObserver(*this);
  }
  // The device stops asking the mixer before the clips that its voices point into go.
  device_.reset();
}

void SceneAudio::RestOrWake() {
  if (open_) device_->SetResting(mixer_->Resting());
}

void SceneAudio::Follow(runtime::Game& game) {
  RestOrWake();
  // Freed here, on the game's thread, never on the audio thread that let them go.
  mixer_->TakeRetiredMusic();
  if (!game.hasScene()) return;
  if (&game.scene() == scene_) {
    // Not in the frame that switched: that frame's picture is not held back.
    if (open_) store_->Prepare(kSlicesPerFrame);
    return;
  }
  // The old scene is gone already (a scene load replaces it), so there is nothing to detach
  // from; only its sources' voices remain to silence. Touch answers play on.
  mixer_->StopAll([this](const void* owner) {
    return std::any_of(std::begin(runtime::kTouches), std::end(runtime::kTouches),
                       [&](runtime::Touch touch) { return OwnerOf(touch) == owner; });
  });
  store_->Release();
  game_ = &game;
  scene_ = &game.scene();
  scene_->AddObserver(*this);
  // A scene's start (its scripts' start steps, the sounds it plays while shown) runs before
  // the scene is handed over, so what it began playing is started here; nothing of a new
  // scene can have played and finished before this.
  if (!open_) return;
  FollowMusic(scene_->name());
  WantClips(*scene_);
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

void SceneAudio::WantClips(const runtime::Scene& scene) {
  // A tap's answer is the likeliest first sound, then a member picked up.
  for (const runtime::Touch touch : runtime::kTouches)
    store_->Want(scene.touchSounds().Of(touch), true);
  for (const std::string& voice : scene.life().voices)
    store_->Want(voice, true);
  // Then, in drawing order, the buttons' own press sounds and the objects' sounds.
  for (const scene::Object* object : scene.DrawOrder()) {
    if (object->findButton() != nullptr) store_->Want(scene.PressSoundOf(*object), false);
    if (const scene::Sound* sound = object->findSound()) store_->Want(sound->clip, false);
  }
}

std::size_t SceneAudio::clipsKept() const {
  return store_->ready();
}

void SceneAudio::FollowMusic(const std::string& scene) {
  const auto at = music_.find(scene);
  const runtime::SoundtrackDef next = at != music_.end() ? at->second : runtime::SoundtrackDef{};
  if (next == playing_) return;
  playing_ = next;
  mixer_->SwitchMusic(LoadTrack(next));
  RestOrWake();
}

std::unique_ptr<Track> SceneAudio::LoadTrack(const runtime::SoundtrackDef& soundtrack) {
  // Content was checked before play: a file that still fails here simply plays nothing.
  std::vector<std::string> ignored;
  auto text = [&](const std::string& path) -> std::optional<std::string> {
    if (path.empty()) return std::nullopt;
    return sounds_.Read(path, runtime::ContentKind::kJson).bytes;
  };
  auto track = std::make_unique<Track>();
  if (const auto file = text(soundtrack.tune)) {
    if (const auto tune = runtime::ParseTune(*file, soundtrack.tune, ignored)) {
      track->tune = std::make_unique<TunePlayer>(*tune, format_.rate);
    }
  }
  if (const auto file = text(soundtrack.ambience)) {
    if (const auto ambience = runtime::ParseAmbience(*file, soundtrack.ambience, ignored)) {
      std::vector<std::vector<std::shared_ptr<const Samples>>> clips;
      for (const runtime::AmbienceEventDef& event : ambience->events) {
        clips.emplace_back();
        for (const std::string& path : event.clips) {
          const runtime::ContentBytes bytes = sounds_.Read(path, runtime::ContentKind::kSound);
          if (!bytes.bytes) continue;
          auto decoded = DecodeWav(*bytes.bytes, format_);
          if (auto* samples = std::get_if<Samples>(&decoded))
            clips.back().push_back(std::make_shared<const Samples>(std::move(*samples)));
        }
      }
      track->ambience = std::make_unique<AmbiencePlayer>(
          *ambience, std::move(clips), format_,
          static_cast<std::uint32_t>(std::hash<std::string>{}(soundtrack.ambience)) + ++switches_);
    }
  }
  if (!track->tune && !track->ambience) return nullptr;
  return track;
}

void SceneAudio::SetMusicEnabled(bool enabled) {
  mixer_->SetMusicEnabled(enabled);
  RestOrWake();
}

void SceneAudio::SetPaused(bool paused) {
  mixer_->SetPaused(paused);
  RestOrWake();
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
  Play(&voiceOwner_, clip, false, true);
}

bool SceneAudio::VoiceSounding() const {
  return open_ && mixer_->Playing(&voiceOwner_);
}

void SceneAudio::PlayTouch(runtime::Touch touch, const std::string& clip) {
  if (!open_) return;
  Play(OwnerOf(touch), clip, false, true);
}

void SceneAudio::Play(const void* owner, const std::string& path, bool loop, bool keep) {
  const Samples* clip = store_->Get(path, keep);
  if (clip == nullptr) return;
  mixer_->Play(owner, *clip, loop);
  // Woken here rather than on the next frame: the card's next block is the sound's first.
  RestOrWake();
}

}  // namespace toyroom::app
