// Preloaded into a program (LD_PRELOAD), this stands in front of SDL_RenderPresent: the first
// present is handed to SDL, then the probe writes "NANOSECONDS PEAK_KB" to the file descriptor
// named by TOYROOM_PRESENT_FD (CLOCK_MONOTONIC, so the spawning process can subtract its own
// reading; the peak resident set in kilobytes) and ends the process at once. Without the
// variable it only ends the process, which is what a count of the instructions to the first
// present needs. Both programs open their window full screen, so each draws at the size of
// the display it is given.
#include <SDL.h>
#include <dlfcn.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  const auto next = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  if (next != nullptr) next(renderer);
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  if (const char* fd = std::getenv("TOYROOM_PRESENT_FD")) {
    const long long nanoseconds = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    dprintf(std::atoi(fd), "%lld %ld\n", nanoseconds, usage.ru_maxrss);
  }
  _exit(0);
}
