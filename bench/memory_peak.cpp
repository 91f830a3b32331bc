// Peak resident memory of the game after visiting every scene.
//
//   memory_peak [--content DIR]
//
// The real front end (the App of `toyroom play`: window, renderer, audio, house ads, the
// per-scene simulation) on SDL's offscreen driver with software drawing, unless the
// environment names other drivers. After the first scene, every scene of the content is
// loaded in turn as a button would load it and shown for kFramesEach frames; then the peak
// resident set of the process (getrusage ru_maxrss) is printed as a row for tools/bench.sh.
// Its baseline, SDL alone with the same window, is the peak first_frame reports for
// bare_window.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/app.h"
#include "bench_support.h"
#include "runtime/scene_simulation.h"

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
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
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
  for (const std::string& name : names) {
    app.game().LoadScene(name);
    for (int i = 0; i < kFramesEach; ++i)
      app.Frame();
    if (app.game().scene().name() != name) {
      std::fprintf(stderr, "memory_peak: scene \"%s\" was not entered\n", name.c_str());
      return 1;
    }
    std::printf("# after %s: peak %ld KB\n", name.c_str(), PeakKb());
  }
  std::printf("# peak after the first scene %ld KB, after visiting all %zu scenes %ld KB\n",
              afterFirst, names.size(), PeakKb());
  toyroom::bench::PrintRow("memory", "every scene visited", "game", static_cast<double>(PeakKb()),
                           "KB");
  return 0;
}
