// Time from process start to the first presented frame: `toyroom play` beside bare_window
// (SDL alone opening the same full-screen window and presenting one cleared frame), on the
// same display, in the same run.
//
//   first_frame [--content DIR] [RUNS]
//
// Each side runs RUNS times (default 10), alternating, each in a fresh process. A sample runs
// from just before the process is spawned to the return of its first SDL_RenderPresent (with
// vsync, the buffer swap): present_probe, preloaded into both programs, reads the clock there,
// reports it with the peak resident memory so far, and ends the process. So the game measured
// is the shipped binary, start-up path unchanged: app.json and the first scene read and
// checked, window made full screen as the first scene asks, first scene started, first frame
// drawn.
//
// Prints the medians, their ratio and the peak memory of both as rows for tools/bench.sh.
// Needs a display: a real one, Xvfb (`xvfb-run -a first_frame`), or SDL's offscreen driver
// (SDL_VIDEODRIVER=offscreen SDL_FRAMEBUFFER_ACCELERATION=0 SDL_RENDER_DRIVER=software).
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

struct Sample {
  long long nanoseconds = -1;
  long peakKb = 0;
};

long long Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Runs `argv` with the probe preloaded; a negative time when it fails or never presents.
Sample Run(std::vector<std::string> argv) {
  int out[2];
  if (pipe(out) != 0) return {};
  std::vector<std::string> env;
  for (char** at = environ; *at != nullptr; ++at) {
    const std::string_view entry(*at);
    if (!entry.starts_with("LD_PRELOAD=") && !entry.starts_with("TOYROOM_PRESENT_FD=")) {
      env.emplace_back(entry);
    }
  }
  env.push_back(std::string("LD_PRELOAD=") + PRESENT_PROBE);
  env.push_back("TOYROOM_PRESENT_FD=" + std::to_string(out[1]));
  std::vector<char*> args;
  for (std::string& arg : argv)
    args.push_back(arg.data());
  args.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& entry : env)
    envp.push_back(entry.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t child = 0;
  const long long start = Now();
  const int spawned = posix_spawn(&child, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[128];
  for (ssize_t n = 0; (n = read(out[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, n);
  close(out[0]);
  int status = 0;
  if (spawned != 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0 || text.empty()) {
    return {};
  }
  Sample sample;
  long long presented = 0;
  if (std::sscanf(text.c_str(), "%lld %ld", &presented, &sample.peakKb) != 2) return {};
  sample.nanoseconds = presented - start;
  return sample;
}

template <class T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  std::string content = TOYROOM_CONTENT_DIR;
  int runs = 10;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg == "--content" && i + 1 < argc) {
      content = argv[++i];
    } else {
      runs = std::max(1, std::atoi(argv[i]));
    }
  }
  const std::vector<std::string> bare{BARE_WINDOW_BINARY};
  const std::vector<std::string> game{TOYROOM_BINARY, "play", "--content", content};

  std::vector<long long> bareTimes;
  std::vector<long long> gameTimes;
  std::vector<long> barePeaks;
  std::vector<long> gamePeaks;
  for (int i = 0; i < runs; ++i) {
    // Alternating, so a machine that warms up or slows down weighs on both sides alike.
    const Sample b = Run(bare);
    const Sample g = Run(game);
    if (b.nanoseconds < 0 || g.nanoseconds < 0) {
      std::fprintf(stderr, "first_frame: a sample failed (is there a display?)\n");
      return 1;
    }
    bareTimes.push_back(b.nanoseconds);
    gameTimes.push_back(g.nanoseconds);
    barePeaks.push_back(b.peakKb);
    gamePeaks.push_back(g.peakKb);
  }
  const double bareMs = static_cast<double>(Median(bareTimes)) / 1e6;
  const double gameMs = static_cast<double>(Median(gameTimes)) / 1e6;
  std::printf("# first presented frame, median of %d runs: bare %.1f ms, game %.1f ms, %.2fx\n",
              runs, bareMs, gameMs, gameMs / bareMs);
  std::printf("ROW;startup;first frame;game;%.6g;ms\n", gameMs);
  std::printf("ROW;startup;first frame;baseline;%.6g;ms\n", bareMs);
  std::printf("ROW;startup-memory;first frame;game;%ld;KB\n", Median(gamePeaks));
  std::printf("ROW;startup-memory;first frame;baseline;%ld;KB\n", Median(barePeaks));
  return 0;
}
