#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/app_settings.h"
#include "app/frame_renderer.h"
#include "app/house_ads.h"
#include "app/input_mapper.h"
#include "app/parents_corner.h"
#include "app/picture_store.h"
#include "app/redraw_watch.h"
#include "app/scene_audio.h"
#include "app/system_device.h"
#include "app/window.h"
#include "runtime/content/content.h"
#include "runtime/core/game.h"
#include "runtime/core/trace.h"
#include "scene/script_registry.h"

namespace toyroom::app {

struct AppOptions {
  AdsSettings ads;
  DeviceSettings device;
  // Keep a desktop window when the game asks for full screen.
  bool windowed = false;
  // The scene to start at; empty: app.json's first scene.
  std::string firstScene;
  // The picture menu of places, where the back key leads.
  std::string homeScene = "Selection_Scene 1";
  // The first frame's pictures as the game shipped them (ShippedPictures); empty: none.
  std::filesystem::path shippedPictures;
};

// The game on a real screen: one window, the frame loop, input, sound, house ads, the device.
//
// Each frame: SDL's events (pointers go to the parental gate while it is open, then to the
// parents' corner while it is open, to an ad or the menu's padlock when they land on one,
// otherwise to the game); then, unless the app is in the background, real time goes to the
// ads and the gate, and to the game unless an interstitial, the gate or the parents' corner
// is up (game time and sound stop under them); then, when something on screen changed, the frame
// is drawn and presented; otherwise the loop waits for the next event, or for the next timer
// (a delayed call, or a short rest while ads and such count down). Nothing is drawn in the
// background.
class App {
 public:
  enum class Opened : std::uint8_t { kOk, kNoDisplay, kFailed };

  // What one frame leaves to its host. A frame never waits: the desktop loop rests for
  // `restMs` (or until an event), the browser simply calls again on its next animation frame.
  struct FrameOutcome {
    // False once the player has closed the window.
    bool running = true;
    // How long nothing is due: 0 when the next frame should come as soon as the display
    // allows (something moves), otherwise the milliseconds until the next timer at most.
    std::uint32_t restMs = 0;

    explicit operator bool() const { return running; }
  };

  // `content` and `registry` must outlive the app.
  App(const runtime::Content& content, const scene::ScriptRegistry& registry, AppOptions options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Starts SDL, opens the window, starts the first scene. `message` says what went wrong
  // otherwise. The audio device opens once the first frame is presented.
  Opened Open(std::string& message);
  // One frame: events, game time, and a drawing when something on screen changed. Never
  // blocks or sleeps, so any host can call it (the desktop loop below, a browser's animation
  // frame); all of the game's state lives in this object, none on the caller's stack.
  FrameOutcome Frame();
  // The desktop host: frames until the window closes, resting between them as each frame
  // allows; the process exit code.
  int Run();
  // The desktop host's rest after `outcome`, from a frame that began at `start` (SDL's
  // performance counter): waits for an event or the timer, and otherwise keeps a frame rate
  // the display can show when vsync does not pace the loop.
  static void Rest(const FrameOutcome& outcome, std::uint64_t start);

  runtime::Game& game() { return *game_; }
  HouseAds& ads() { return ads_; }
  SystemDevice& device() { return device_; }
  const SystemDevice& device() const { return device_; }

 private:
  // kEntry: the finger that tapped the menu's padlock, which has done its work.
  enum class Owner : std::uint8_t { kGame, kAd, kGate, kCorner, kEntry };

  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_WindowEvent& event);
  void HandleKey(const SDL_KeyboardEvent& event);
  void Route(const InputMapper::Event& event);
  void ReleasePointers();
  void EnterBackground();
  void ReturnToForeground();
  void OpenAudio();
  // The sound player follows the scene and pauses with the game (nothing before it is open).
  void FollowAudio();
  OverlayLook Look() const;
  bool held() const { return ads_.interstitialUp() || device_.gate().open() || corner_.open(); }
  // The padlock to the parents' corner shows on the picture menu, when nothing covers it.
  bool CornerEntryShown() const;
  void CornerAction(ParentsCorner::Action action);

  const runtime::Content* content_;
  AppOptions options_;
  runtime::Trace trace_;
  HouseAds ads_;
  SystemDevice device_;
  ParentsCorner corner_;
  bool sdlStarted_ = false;
  std::unique_ptr<Window> window_;
  std::unique_ptr<runtime::Game> game_;
  std::unique_ptr<FolderPictureStore> pictures_;
  std::unique_ptr<ShippedPictures> shipped_;
  std::unique_ptr<FrameRenderer> frame_;
  // Observes the game's scene, so it goes before the game. Null until the frame after the
  // first one shown (see Frame).
  std::unique_ptr<SceneAudio> audio_;
  InputMapper input_;
  RedrawWatch redraw_;
  std::map<std::int32_t, Owner> owners_;
  bool running_ = true;
  bool background_ = false;
  bool shownOnce_ = false;  // a frame has been drawn and presented
  // Zero until the first frame: game time does not run while the app opens.
  std::uint64_t lastTick_ = 0;
};

}  // namespace toyroom::app
