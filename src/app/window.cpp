#include "app/window.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "runtime/core/camera.h"

namespace toyroom::app {

using runtime::Camera;

namespace {

constexpr const char* kTitle = "Toyroom";
// Of the usable desktop, so a windowed game never hides under the desktop's own panels.
constexpr float kDesktopShare = 0.9F;

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, which SDL's headers do not name

// What the GL renderer that SDL made draws with, or nothing for a renderer that is not GL.
std::string GlRendererOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
    return {};
  }
  // SDL's GL renderer leaves its context current once made.
  if (SDL_GL_GetCurrentContext() == nullptr) return {};
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return {};
  const unsigned char* name = getString(kGlRenderer);
  return name != nullptr ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

}  // namespace

bool RastersOnTheCpu(std::string_view glRenderer) {
  std::string lower(glRenderer);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const std::string_view name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
    if (lower.find(name) != std::string::npos) return true;
  }
  return false;
}

std::unique_ptr<Window> Window::Open(bool stayWindowed, std::string& error) {
  const int width = static_cast<int>(Camera::kScreenWidth);
  const int height = static_cast<int>(Camera::kScreenHeight);
  SDL_Window* window =
      SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (window == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // A GL that rasterises on the CPU is a machine without a GPU: the software renderer draws
  // there for a fraction of the cost. A renderer the user named (SDL_RENDER_DRIVER) is kept.
  if (renderer != nullptr && SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr &&
      RastersOnTheCpu(GlRendererOf(renderer))) {
    SDL_DestroyRenderer(renderer);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  // A machine without a usable GPU still plays, on the software renderer.
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<Window>(new Window(window, renderer, stayWindowed));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer, bool stayWindowed)
    : window_(window), renderer_(renderer), stayWindowed_(stayWindowed) {}

void Window::Show() {
#if defined(__EMSCRIPTEN__)
  // In a browser the page sizes the canvas (the whole viewport, in device pixels) and asks
  // for full screen itself: a size from here would stretch its picture.
  SDL_ShowWindow(window_);
  return;
#endif
  // A window shrunk to fit and then made full screen comes back at the shrunk size when the
  // desktop answers the first change after the second; so only a window that stays one is
  // fitted, and a full screen asked by now is taken before the window is first seen.
  if (!fullScreen_ && !asked_) {
    const auto [width, height] = size();
    const auto [fitWidth, fitHeight] = Fitted(width, height);
    SDL_SetWindowSize(window_, fitWidth, fitHeight);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  SDL_ShowWindow(window_);
}

Window::~Window() {
  // The renderer belongs to the window, so it is destroyed first.
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

std::pair<int, int> Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {width, height};
}

std::pair<int, int> Window::Fitted(int width, int height) const {
  SDL_Rect desktop{0, 0, width, height};
  // SDL gives a negative index when it cannot tell the display; the first display is used then.
  const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
  if (SDL_GetDisplayUsableBounds(display, &desktop) != 0) return {width, height};
  // One factor serves both sides, so the proportions hold. For 1280 x 720 on a usable 1366 x 700,
  // the height decides: 700 * 0.9 / 720 = 0.875, giving 1120 x 630.
  const float room =
      std::min(1.0F, std::min(desktop.w * kDesktopShare / static_cast<float>(width),
                              desktop.h * kDesktopShare / static_cast<float>(height)));
  // A desktop exactly the game's size (a kiosk, a virtual display) takes it whole.
  if (desktop.w >= width && desktop.h >= height) return {width, height};
  return {std::max(1, static_cast<int>(static_cast<float>(width) * room)),
          std::max(1, static_cast<int>(static_cast<float>(height) * room))};
}

void Window::EnterFullScreen() {
  // SDL takes the display's size for the window's as soon as it asks for full screen, and
  // draws for that size; a desktop with no window manager never answers the request, and the
  // window would keep its old size and show only part of the drawing. Sized first by hand
  // (which any X server honours), the window is as large as SDL believes either way.
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) == 0) {
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
  }
  SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  fullScreen_ = true;
}

void Window::LeaveFullScreen(int width, int height) {
  const bool wasFullScreen = fullScreen_;
  if (wasFullScreen) SDL_SetWindowFullscreen(window_, 0);
  fullScreen_ = false;
  // The size SDL goes back to is the display's one set on the way in.
  const auto [fitWidth, fitHeight] = Fitted(width, height);
  SDL_SetWindowSize(window_, fitWidth, fitHeight);
  if (wasFullScreen) SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Window::SetFullScreen(bool fullScreen) {
#if defined(__EMSCRIPTEN__)
  // The page's own full screen (the browser's, left with Escape) is the only one there.
  return;
#endif
  if (fullScreen == fullScreen_) return;
  if (fullScreen) {
    EnterFullScreen();
    return;
  }
  const Screen windowed =
      asked_.value_or(Screen{static_cast<std::int32_t>(Camera::kScreenWidth),
                             static_cast<std::int32_t>(Camera::kScreenHeight), false});
  LeaveFullScreen(windowed.width, windowed.height);
}

void Window::SetScreen(std::int32_t width, std::int32_t height, bool fullScreen) {
#if defined(__EMSCRIPTEN__)
  // The page owns the screen there (see Show).
  return;
#endif
  // Every scene with a menu asks again; a player who resized the window keeps that size.
  const Screen asked{width, height, fullScreen};
  if (asked_ && *asked_ == asked) return;
  asked_ = asked;
  if (fullScreen && !stayWindowed_) {
    if (!fullScreen_) EnterFullScreen();
    return;
  }
  LeaveFullScreen(width, height);
}

}  // namespace toyroom::app
