// The page's sound player until the front end plays through SDL's own audio device: the
// scene's sounds play nowhere, and everything else goes on as with no audio device at all.

#include "app/scene_audio.h"

namespace toyroom::app {

SceneAudio::SceneAudio(std::filesystem::path content) : sounds_(std::move(content)) {}
SceneAudio::~SceneAudio() = default;
void SceneAudio::Follow(runtime::Game& game) {
  game_ = &game;
}
void SceneAudio::SetPaused(bool) {}
void SceneAudio::PlayTouch(runtime::Touch, const std::string&) {}
bool SceneAudio::Sounding(const scene::Object&) const {
  return false;
}
bool SceneAudio::Sounding(runtime::Touch) const {
  return false;
}
std::size_t SceneAudio::clipsKept() const {
  return 0;
}
void SceneAudio::OnChange(scene::Object&, scene::Change) {}
void SceneAudio::OnTouchSound(runtime::Touch, scene::Object&, const std::string&) {}
void SceneAudio::OnVoice(runtime::Voice, scene::Object&, const std::string&) {}
bool SceneAudio::VoiceSounding() const {
  return false;
}

}  // namespace toyroom::app
