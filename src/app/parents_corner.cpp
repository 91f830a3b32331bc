/*
 * Handles taps on the open corner and carries the music choice between the settings file and the
 * connected switch. The constructor loads the choice, Connect passes it on, and PointerDown flips,
 * saves and forwards it. For a store link it only closes the corner and returns the action.
 */
#include "app/parents_corner.h"

namespace toyroom::app {

// Load reads file_, not the moved-from parameter, so file_ must stay declared before settings_.
ParentsCorner::ParentsCorner(std::filesystem::path settingsFile)
    : file_(std::move(settingsFile)), settings_(ParentSettings::Load(file_)) {}

ParentsCorner::Action ParentsCorner::PointerDown(float x, float y) {
  if (!open_) return Action::kNone;
  // Starts as a close; a point inside the panel but off the buttons turns it into nothing.
  Action action = Action::kClose;
  if (kPanel.Contains(x, y)) {
    action = Action::kNone;
    for (const Button& button : kButtons) {
      if (button.rect.Contains(x, y)) action = button.action;
    }
  }
  switch (action) {
    case Action::kMusic:
      settings_.music = !settings_.music;
      // A choice that cannot be kept still holds until the game closes.
      settings_.Save(file_);
      if (music_ != nullptr) music_->SetMusicEnabled(settings_.music);
      break;
    case Action::kAppPage:
    case Action::kDeveloperPage:
    case Action::kClose:
      // A link leaves the game for the store; the corner is done either way.
      open_ = false;
      break;
    case Action::kNone:
      break;
  }
  return action;
}

void ParentsCorner::Connect(MusicSwitch* music) {
  // The pointer is kept but not owned: disconnect with null before the switch is destroyed.
  music_ = music;
  if (music_ != nullptr) music_->SetMusicEnabled(settings_.music);
}

std::string_view ParentsCorner::Label(Action action, bool musicOn) {
  switch (action) {
    case Action::kAppPage:
      return "RATE THIS GAME";
    case Action::kDeveloperPage:
      return "MORE GAMES";
    case Action::kMusic:
      return musicOn ? "MUSIC: ON" : "MUSIC: OFF";
    case Action::kClose:
      return "CLOSE";
    case Action::kNone:
      break;
  }
  return "";
}

}  // namespace toyroom::app
