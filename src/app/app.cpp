#include "app/app.h"

#include "app/heap_release.h"
#include "app/keys.h"
#include "app/mask_decoding.h"
#include "runtime/core/pointer_input.h"
#include "runtime/simulation/scene_simulation.h"
#include "scene/store_links.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <string_view>

namespace toyroom::app {

namespace {

// A frame longer than this (a breakpoint, a stalled disk) advances the game by this only, so
// nothing jumps.
constexpr double kLongestFrame = 0.1;
// Without a working vsync (a virtual display, some drivers) the loop still rests between
// frames instead of spinning a core.
constexpr double kShortestFrame = 1.0 / 60.0;
// A still scene wakes this often at most to advance game time (ads, delayed calls that are
// not the next one yet); kept under kLongestFrame so that no game time is lost to the clamp.
constexpr Uint32 kIdleWaitMs = 50;
constexpr Uint32 kBackgroundWaitMs = 100;

std::uint32_t GateSeed() {
  return std::random_device{}();
}

bool NoRealDisplay() {
  // SDL falls back to drivers that draw nowhere when no display answers; those count only
  // when someone asked for them by name.
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || SDL_GetNumVideoDisplays() < 1) return true;
  const std::string name(driver);
  const bool nowhere = name == "offscreen" || name == "dummy";
  return nowhere && (asked == nullptr || name != asked);
}

// With no desktop session at all, only the console can show a window; asking the desktop
// drivers would only make their libraries print complaints on the way to failing.
void PreferConsoleWithoutDesktop() {
  // Android is Linux too, but has one video driver of its own that SDL picks itself.
#if defined(__linux__) && !defined(__ANDROID__)
  if (SDL_getenv("SDL_VIDEODRIVER") != nullptr) return;
  if (SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "KMSDRM");
  }
#endif
}

// How long a loop with nothing to draw may wait for an event: until the scene's next delayed
// call, sequence step or member's look is due, or an animator's next pose (a tick, a slow
// loop's next step), or kIdleWaitMs.
Uint32 IdleWait(runtime::Game& game) {
  if (!game.hasScene()) return kIdleWaitMs;
  Uint32 wait = kIdleWaitMs;
  if (runtime::SceneSimulation* simulation = runtime::SimulationOf(game)) {
    if (const std::optional<double> next = simulation->animation().NextChange()) {
      wait = static_cast<Uint32>(std::clamp(std::ceil(*next * 1000.0), 1.0, 1.0 * wait));
    }
  }
  const runtime::Micros due = game.nextDue();
  if (due < 0) return wait;
  const runtime::Micros left = due - game.now();
  if (left <= 0) return 1;
  return static_cast<Uint32>(std::min<runtime::Micros>((left + 999) / 1000, wait));
}

// SDL's software renderer draws into the window's own surface. Left to itself, SDL keeps that
// surface in a texture of a GL renderer where one exists, and each present uploads and draws
// the whole window again through it (on a desktop without a GPU, a software GL: most of a
// frame's cost); the display's own framebuffer takes just the rectangles a frame drew.
// An X11 display has that framebuffer (others may not); a setting from the environment still
// wins.
void KeepTheWindowSurfaceOffGl() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::string_view(driver) == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

}  // namespace

App::App(const runtime::Content& content, const scene::ScriptRegistry& registry, AppOptions options)
    : content_(&content),
      options_(std::move(options)),
      ads_(options_.ads, trace_),
      device_(options_.device, trace_, GateSeed()) {
  // Nothing keeps the trace's lines in play; it is there for the services' own records.
  trace_.SetKeep(false);
  game_ = std::make_unique<runtime::Game>(
      content.Factory(registry),
      runtime::GameServices{ads_, device_, content.settings().store, content.settings().menu},
      trace_);
}

App::~App() {
  corner_.Connect(nullptr);
  audio_.reset();
  frame_.reset();
  game_.reset();
  window_.reset();
  if (sdlStarted_) {
    IMG_Quit();
    SDL_Quit();
  }
}

App::Opened App::Open(std::string& message) {
  // Touches arrive as touches; the mouse events SDL would make from them are dropped anyway,
  // and the mouse must not come back as a made-up touch.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  // Android's back button would otherwise close the game as well as send its key.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  PreferConsoleWithoutDesktop();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    message = "no display to open a window on";
    return Opened::kNoDisplay;
  }
  sdlStarted_ = true;
  if (NoRealDisplay()) {
    message = "no display to open a window on";
    return Opened::kNoDisplay;
  }
  KeepTheWindowSurfaceOffGl();
  IMG_Init(IMG_INIT_PNG);
  KeepLargeBlocksApart();
  window_ = Window::Open(options_.windowed, message);
  if (!window_) return Opened::kFailed;
  device_.SetScreenSetter([this](std::int32_t width, std::int32_t height, bool full) {
    window_->SetScreen(width, height, full);
  });
  // Pictures rasterised in earlier runs, in the user's cache folder (where there is one).
  if (const std::filesystem::path cache = PictureCacheFolder(); !cache.empty()) {
    pictures_ = std::make_unique<FolderPictureStore>(cache);
  }
  // The parent's choices, the one thing the game keeps besides its pictures, in its own folder.
  if (char* own = SDL_GetPrefPath("", "toyroom")) {
    corner_ = ParentsCorner(std::filesystem::path(own) / ParentSettings::kFileName);
    SDL_free(own);
  }
  if (!options_.shippedPictures.empty()) {
    shipped_ = std::make_unique<ShippedPictures>(options_.shippedPictures);
  }
  frame_ = std::make_unique<FrameRenderer>(window_->renderer(), content_->folder(), pictures_.get(),
                                           shipped_.get(), FrameRenderer::Target::kWindow);
  // The pointer's masks come from the pixels drawn, so a first touch decodes nothing.
  if (runtime::PictureMasks* masks = game_->masks()) {
    frame_->textures().WatchPixels(
        [masks](const std::string& source, SDL_Surface& pixels, bool opaque) {
          OfferDrawnMask(*masks, source, pixels, opaque);
        });
  }
  const std::string& first =
      options_.firstScene.empty() ? content_->settings().firstScene : options_.firstScene;
  if (!game_->Start(first)) {
    message = "scene \"" + first + "\" cannot be started";
    return Opened::kFailed;
  }
  window_->Show();
  return Opened::kOk;
}

int App::Run() {
  for (;;) {
    const std::uint64_t start = SDL_GetPerformanceCounter();
    const FrameOutcome outcome = Frame();
    if (!outcome.running) return 0;
    Rest(outcome, start);
  }
}

void App::Rest(const FrameOutcome& outcome, std::uint64_t start) {
  if (outcome.restMs > 0) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(outcome.restMs));
    return;
  }
  const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
  if (spent < kShortestFrame) SDL_Delay(static_cast<Uint32>((kShortestFrame - spent) * 1000.0));
}

App::FrameOutcome App::Frame() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0)
    Handle(event);
  if (!running_) return {false, 0};

  const std::uint64_t now = SDL_GetPerformanceCounter();
  const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  // Game time starts with the first frame shown: what that frame draws is the scene as it
  // starts (the loading ring upright, which the renderer copies straight instead of turning).
  const double seconds =
      lastTick_ == 0 ? 0.0
                     : std::min(static_cast<double>(now - lastTick_) / frequency, kLongestFrame);
  lastTick_ = now;
  if (!background_) {
    ads_.Advance(seconds);
    device_.gate().Advance(seconds);
    device_.Update();
    if (!held()) game_->Step(seconds);
  }
  // The device opens, and what the first scene plays at once (its loading music) decodes, once
  // the first picture is out: a browser shows a frame only when the call that drew it has
  // returned, so opening it right after that frame's present would hold the picture back by
  // the device's start-up. The sound follows one frame later.
  if (!audio_ && shownOnce_) OpenAudio();
  FollowAudio();
  // What a touch walks is kept up to date between touches (a script that moved something under
  // another parent or brought it to the front since the scene started), so the next touch only
  // picks.
  if (game_->hasScene()) runtime::PointerInput::Prepare(game_->scene());

  if (background_) {
    // Nothing is seen there; the return to the foreground draws afresh.
    redraw_.Invalidate();
    return {running_, kBackgroundWaitMs};
  }
  // A picture first drawn from a stand-in is rasterised at its size between frames, one a
  // frame, and shown at once.
  if (frame_->textures().Refine()) redraw_.Invalidate();
  const OverlayLook look = Look();
  if (!redraw_.Due(*game_, look)) {
    // The scene's clips are made ready a slice a frame, so the frames come at their usual
    // pace until they are.
    if (audio_ && audio_->preparing()) return {running_, 0};
    return {running_, IdleWait(*game_)};
  }
  const runtime::SceneSimulation* simulation = runtime::SimulationOf(*game_);
  if (frame_->Draw(game_->scene(), {&ads_, &device_.gate(), CornerEntryShown(), &corner_,
                                    simulation != nullptr ? &simulation->particles() : nullptr})) {
    frame_->Present();
  }
  redraw_.Drawn(look);
  shownOnce_ = true;
  return {running_, 0};
}

OverlayLook App::Look() const {
  OverlayLook look;
  look.banner = ads_.bannerDrawn();
  look.interstitial = ads_.interstitialUp();
  look.closeButton = ads_.closeButtonShown();
  if (look.interstitial) look.creative = ads_.interstitialCreative();
  look.gateOpen = device_.gate().open();
  look.cornerEntry = CornerEntryShown();
  look.cornerOpen = corner_.open();
  look.music = corner_.musicOn();
  return look;
}

bool App::CornerEntryShown() const {
  return game_->hasScene() && game_->scene().name() == options_.homeScene && !held();
}

void App::CornerAction(ParentsCorner::Action action) {
  const scene::StoreSettings& store = content_->settings().store;
  switch (action) {
    case ParentsCorner::Action::kAppPage:
      device_.OpenUrlAtOnce(AppDetailsUrl(store));
      break;
    case ParentsCorner::Action::kDeveloperPage:
      device_.OpenUrlAtOnce(DeveloperPageUrl(store));
      break;
    case ParentsCorner::Action::kMusic:
      trace_.Record(std::string("device music ") + (corner_.musicOn() ? "on" : "off"));
      break;
    case ParentsCorner::Action::kClose:
    case ParentsCorner::Action::kNone:
      break;
  }
}

void App::OpenAudio() {
  audio_ = std::make_unique<SceneAudio>(content_->folder(), content_->settings().music);
  // The parent's choice, kept from earlier runs, holds from the first note.
  corner_.Connect(audio_.get());
  FollowAudio();
}

void App::FollowAudio() {
  if (!audio_) return;
  audio_->Follow(*game_);
  audio_->SetPaused(background_ || held());
}

void App::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      running_ = false;
      return;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      EnterBackground();
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      ReturnToForeground();
      return;
    case SDL_WINDOWEVENT:
      HandleWindow(event.window);
      return;
    case SDL_KEYDOWN:
      HandleKey(event.key);
      return;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      frame_->ForgetPictures();
      redraw_.Invalidate();
      return;
    default:
      break;
  }
  const auto [width, height] = window_->size();
  if (const auto pointer = input_.Map(event, width, height)) Route(*pointer);
}

void App::HandleWindow(const SDL_WindowEvent& event) {
  // Whatever happened to the window, what it shows may be stale or gone.
  redraw_.Invalidate();
  if (frame_) frame_->Invalidate();
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      EnterBackground();
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      // Restoring from maximised is no return from anywhere.
      if (background_) ReturnToForeground();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The ups of fingers held now would go to another window: end them here.
      ReleasePointers();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Pictures were rasterised for the old size; the new one gets its own.
      frame_->ForgetPictures();
      break;
    default:
      break;
  }
}

void App::HandleKey(const SDL_KeyboardEvent& event) {
  switch (ActionOf(event.keysym.scancode)) {
    case KeyAction::kToggleFullScreen:
      if (event.repeat == 0) window_->SetFullScreen(!window_->fullScreen());
      break;
    case KeyAction::kLeaveFullScreen:
      window_->SetFullScreen(false);
      break;
    case KeyAction::kGoHome: {
      // Under an interstitial or the parental gate the game is held; the key waits for it.
      if (held()) break;
      const std::string_view home =
          BackTarget(game_->scene().name(), content_->settings().firstScene, options_.homeScene);
      if (!home.empty()) game_->LoadScene(home);
      break;
    }
    case KeyAction::kNone:
      break;
  }
}

void App::Route(const InputMapper::Event& event) {
  using Kind = runtime::PointerInput::Kind;
  ParentalGate& gate = device_.gate();
  if (event.kind == Kind::kDown) {
    Owner owner = Owner::kGame;
    if (gate.open()) {
      owner = Owner::kGate;
    } else if (corner_.open()) {
      owner = Owner::kCorner;
    } else if (ads_.PointerDown(event.x, event.y)) {
      owner = Owner::kAd;
    } else if (CornerEntryShown() && ParentsCorner::kEntry.Contains(event.x, event.y)) {
      owner = Owner::kEntry;
      device_.BehindGate("parents' corner", [this] { corner_.Open(); });
      if (audio_) audio_->PlayTouch(runtime::Touch::kPress, content_->settings().touchSounds.press);
    }
    owners_[event.finger] = owner;
  }
  const auto at = owners_.find(event.finger);
  if (at == owners_.end()) return;
  const Owner owner = at->second;
  if (event.kind == Kind::kUp) owners_.erase(at);
  switch (owner) {
    case Owner::kGame:
      // A pointer that went down on the game stays the game's, so its drag always ends.
      if (event.kind == Kind::kDown) game_->PointerDown(event.finger, event.x, event.y);
      if (event.kind == Kind::kMove) game_->PointerMove(event.finger, event.x, event.y);
      if (event.kind == Kind::kUp) game_->PointerUp(event.finger, event.x, event.y);
      break;
    case Owner::kGate:
      if (event.kind == Kind::kDown) {
        gate.PointerDown(event.finger, event.x, event.y);
        // The gate is no scene: its keys answer a touch like any button would.
        if (audio_)
          audio_->PlayTouch(runtime::Touch::kPress, content_->settings().touchSounds.press);
      }
      if (event.kind == Kind::kUp) gate.PointerUp(event.finger);
      device_.Update();
      break;
    case Owner::kCorner:
      if (event.kind == Kind::kDown) {
        CornerAction(corner_.PointerDown(event.x, event.y));
        if (audio_)
          audio_->PlayTouch(runtime::Touch::kPress, content_->settings().touchSounds.press);
      }
      break;
    case Owner::kAd:
    case Owner::kEntry:
      break;
  }
}

void App::ReleasePointers() {
  for (const InputMapper::Event& up : input_.ReleaseAll())
    Route(up);
}

void App::EnterBackground() {
  if (background_) return;
  background_ = true;
  ReleasePointers();
  if (audio_) audio_->SetPaused(true);
}

void App::ReturnToForeground() {
  if (!background_) return;
  background_ = false;
  // Time spent away is no game time.
  lastTick_ = SDL_GetPerformanceCounter();
  ads_.ReturnToForeground();
}

}  // namespace toyroom::app
