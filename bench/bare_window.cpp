// The start-up baseline: SDL alone opening the window the game opens (same title, size and
// flags, same choice of renderer, made full screen before it is shown as the game's first
// scene asks) and presenting one cleared frame.
//
//   bare_window [--windowed] [--idle]
//
// --windowed keeps the 1280 x 720 window, as `toyroom play --windowed` does. With --idle it
// then keeps the window open, waiting for events and drawing nothing, until it is closed: the
// least that holding a window open costs (the idle figure's baseline).
#include <SDL.h>

#include <cstring>

int main(int argc, char** argv) {
  bool idle = false;
  bool windowed = false;
  for (int i = 1; i < argc; ++i) {
    idle = idle || std::strcmp(argv[i], "--idle") == 0;
    windowed = windowed || std::strcmp(argv[i], "--windowed") == 0;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("Toyroom", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (window == nullptr) return 1;
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) return 1;
  if (!windowed) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowWindow(window);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  for (SDL_Event event; idle && SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
