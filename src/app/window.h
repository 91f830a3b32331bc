#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace toyroom::app {

// Whether a GL driver that names itself `glRenderer` (its GL_RENDERER string, such as
// "llvmpipe (LLVM 15.0.6, 256 bits)") rasterises on the CPU: Mesa's llvmpipe, softpipe and
// swrast ("Software Rasterizer"), in any case. On such a machine SDL's own software renderer
// is several times cheaper: the GL one pays 10 to 15 ms a present for the whole window,
// whatever was drawn, where the software one sends only the rectangles drawn.
bool RastersOnTheCpu(std::string_view glRenderer);

// The game's one window and its renderer. Needs SDL's video started.
//
// Full screen takes the whole display at its own resolution: the 1280 x 720 logical screen is
// letterboxed into it by the frame renderer, so nothing is stretched out of shape. A desktop
// may ask to stay windowed; the window then takes the asked size, shrunk to fit the desktop.
class Window {
 public:
  // Null, with `error` set, when SDL cannot make a window or a renderer.
  static std::unique_ptr<Window> Open(bool stayWindowed, std::string& error);
  ~Window();
  // Shows the window, hidden until then, at the screen the game asked for by now: a full
  // screen asked before the first frame is taken before that frame is drawn.
  void Show();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The screen the game asked for. Asking again for the same screen changes nothing.
  void SetScreen(std::int32_t width, std::int32_t height, bool fullScreen);
  // The player's own choice (F11, Escape): it holds until the game asks for another screen.
  void SetFullScreen(bool fullScreen);

  SDL_Renderer& renderer() { return *renderer_; }
  // The size in the coordinates of mouse events (not renderer pixels).
  std::pair<int, int> size() const;
  bool fullScreen() const { return fullScreen_; }

 private:
  Window(SDL_Window* window, SDL_Renderer* renderer, bool stayWindowed);
  // The largest size of the shape `width` x `height`, at most that big, that fits the
  // desktop with room for its panels.
  std::pair<int, int> Fitted(int width, int height) const;
  void EnterFullScreen();
  // Back in a window of the shape `width` x `height`, fitted to the desktop and centred.
  void LeaveFullScreen(int width, int height);

  struct Screen {
    std::int32_t width;
    std::int32_t height;
    bool fullScreen;
    friend bool operator==(const Screen&, const Screen&) = default;
  };

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool stayWindowed_;
  bool fullScreen_ = false;
  std::optional<Screen> asked_;
};

}  // namespace toyroom::app
