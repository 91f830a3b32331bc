// The baseline for the page's start-up: SDL with the same toolchain, flags and page, opening a
// window and presenting one cleared frame, nothing of the game. The page hears of its first
// frame as it hears of the game's.

#include <SDL.h>
#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, TellPage, (const char* what, int value), {
  if (Module.onGame) Module.onGame(UTF8ToString(what), value);
});
// clang-format on

struct Bare {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool framed = false;
};

void OneFrame(void* data) {
  auto& bare = *static_cast<Bare*>(data);
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
  }
  SDL_SetRenderDrawColor(bare.renderer, 250, 240, 220, 255);
  SDL_RenderClear(bare.renderer);
  SDL_RenderPresent(bare.renderer);
  if (!bare.framed) {
    bare.framed = true;
    TellPage("first-frame", 0);
  }
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  auto* bare = new Bare;
  // The window and renderer as the game opens them.
  bare->window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  bare->renderer =
      SDL_CreateRenderer(bare->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (bare->renderer == nullptr) return 1;
  SDL_ShowWindow(bare->window);
  emscripten_set_main_loop_arg(OneFrame, bare, 0, 0);
  return 0;
}
