// Peak resident memory of the game over many scene switches.
//
//   memory_peak [--content DIR] [--switches N] [--tag TAG]
//
// The real front end (the App of `toyroom play`: window, renderer, audio, house ads, the
// per-scene simulation) on SDL's offscreen driver with software drawing, unless the
// environment names drivers (or has a display: then the default drivers, a GL window on most
// machines). After the first scene, the scenes of the content are loaded in turn, round and
// round, as a button would load them, N times (default 200), each shown for kFramesEach
// frames; then the peak resident set of the process (getrusage ru_maxrss) is printed as a row
// for tools/bench.sh, under the figure "memory TAG". Its baseline, SDL alone with the same
// window on the same drivers, is the peak first_frame reports for bare_window.
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/app.h"
#include "bench_support.h"
#include "runtime/simulation/scene_simulation.h"

namespace {

constexpr int kFramesEach = 3;

long PeakKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder = toyroom::bench::TakeContentFolder(argc, argv);
  int switches = 200;
  std::string tag = "headless";
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--switches") switches = std::max(1, std::atoi(argv[i + 1]));
    if (std::string(argv[i]) == "--tag") tag = argv[i + 1];
  }
  if (std::getenv("DISPLAY") == nullptr) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::unique_ptr<toyroom::bench::CheckedContent> checked =
      toyroom::bench::LoadContent(folder);
  const toyroom::runtime::Content& content = checked->content;

  toyroom::app::AppOptions options;
  options.ads = content.settings().ads;
  options.device = content.settings().device;
  options.windowed = true;
  toyroom::app::App app(content, checked->registry, options);
  app.game().SetSystemsFactory(toyroom::runtime::SceneSystemsFactory(content.folder()));
  std::string message;
  if (app.Open(message) != toyroom::app::App::Opened::kOk) {
    std::fprintf(stderr, "memory_peak: %s\n", message.c_str());
    return 1;
  }
  for (int i = 0; i < kFramesEach; ++i)
    app.Frame();
  const long afterFirst = PeakKb();
  const std::vector<std::string> names = toyroom::bench::SceneNames(content);
  for (int done = 0; done < switches; ++done) {
    const std::string& name = names[static_cast<std::size_t>(done) % names.size()];
    app.game().LoadScene(name);
    for (int i = 0; i < kFramesEach; ++i)
      app.Frame();
    if (app.game().scene().name() != name) {
      std::fprintf(stderr, "memory_peak: scene \"%s\" was not entered\n", name.c_str());
      return 1;
    }
    if (done < static_cast<int>(names.size())) {
      std::printf("# %s: after %s peak %ld KB\n", tag.c_str(), name.c_str(), PeakKb());
    }
  }
  std::printf("# %s: peak after the first scene %ld KB, after %d switches %ld KB\n", tag.c_str(),
              afterFirst, switches, PeakKb());
  toyroom::bench::PrintRow("memory " + tag, std::to_string(switches) + " scene switches", "game",
                           static_cast<double>(PeakKb()), "KB");
  return 0;
}
