// Time to the first presented frame: `toyroom play`'s start-up path beside a bare SDL program
// that opens a window and presents one cleared frame, on the same display, in the same run.
//
//   first_frame [RUNS]     runs each side RUNS times (default 10), alternating, each in a
//                          fresh process, and prints the medians and their ratio
//   first_frame --bare     one bare sample: microseconds on stdout
//   first_frame --game     one sample of the game: content read and checked, window, audio,
//                          first scene started, first frame drawn and presented
//
// A sample runs from the start of main to the return of the first SDL_RenderPresent (with
// vsync on, the buffer swap). Timings differ between machines; read the ratio, not the
// numbers. Needs a display (a real one, or Xvfb: `xvfb-run -a first_frame`).
#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "game/script_catalog.h"
#include "runtime/content.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

long long MicrosSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
}

int Bare(Clock::time_point start) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        1280, 720, SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) return 1;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::printf("%lld\n", MicrosSince(start));
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

int Game(Clock::time_point start) {
  const toyroom::scene::ScriptRegistry registry = toyroom::GameScripts();
  toyroom::runtime::Content content = toyroom::runtime::Content::Load(TOYROOM_CONTENT_DIR);
  if (content.problems().empty()) content.CheckScenes(registry);
  if (!content.problems().empty()) return 1;
  toyroom::app::AppOptions options;
  options.windowed = true;
  toyroom::app::App app(content, registry, options);
  std::string message;
  if (app.Open(message) != toyroom::app::App::Opened::kOk) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
  }
  app.Frame();
  std::printf("%lld\n", MicrosSince(start));
  return 0;
}

// Runs this program with `mode` and reads the microseconds it prints; -1 when it fails.
long long Sample(const char* self, const char* mode) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* argv[] = {const_cast<char*>(self), const_cast<char*>(mode), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, self, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[64];
  for (ssize_t n = 0; (n = read(out[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, n);
  close(out[0]);
  int status = 0;
  if (spawned != 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return -1;
  }
  return std::atoll(text.c_str());
}

double MedianMillis(std::vector<long long> samples) {
  std::sort(samples.begin(), samples.end());
  return static_cast<double>(samples[samples.size() / 2]) / 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point start = Clock::now();
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "--bare") return Bare(start);
  if (mode == "--game") return Game(start);

  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  std::vector<long long> bare;
  std::vector<long long> game;
  for (int i = 0; i < runs; ++i) {
    // Alternating, so a machine that warms up or slows down weighs on both sides alike.
    const long long b = Sample(argv[0], "--bare");
    const long long g = Sample(argv[0], "--game");
    if (b < 0 || g < 0) {
      std::fprintf(stderr, "first_frame: a sample failed (is there a display?)\n");
      return 1;
    }
    bare.push_back(b);
    game.push_back(g);
  }
  const double bareMs = MedianMillis(bare);
  const double gameMs = MedianMillis(game);
  std::printf("first presented frame, median of %d runs\n", runs);
  std::printf("  bare SDL program  %8.1f ms\n", bareMs);
  std::printf("  toyroom play      %8.1f ms\n", gameMs);
  std::printf("  ratio             %8.2f\n", gameMs / bareMs);
  return 0;
}
