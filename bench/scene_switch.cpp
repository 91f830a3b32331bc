// A scene switch into each scene, beside reading the same files alone.
//
//   scene_switch [--content DIR] [Google Benchmark flags]   wall time, both sides per scene
//   valgrind --tool=callgrind --collect-atstart=no scene_switch --instructions [--content DIR]
//                                                            instructions, both sides per scene
//
// The game's side is what a switch costs in play: the scene built from its parsed content,
// its physics, animators and particles made (with a fresh library of controllers and presets,
// as on a first visit), its scripts started, and its first frame drawn with the real renderer
// on an offscreen 1280 x 720 surface, which rasterises every picture the frame shows.
//
// The baseline does only the reading: it parses the same JSON files (the scene, its prefabs,
// and the controllers and presets the scene uses) and rasterises the same pictures at the same
// sizes. "The same" is recorded, not recomputed: while the game's side runs once, the calls it
// makes to SDL_image are recorded (this file stands in front of SDL_image's two loaders), and
// so are the files it reads.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/screenshot.h"
#include "bench_support.h"
#include "runtime/asset_library.h"
#include "runtime/content.h"
#include "runtime/scene_json.h"
#include "runtime/scene_simulation.h"

namespace {

namespace fs = std::filesystem;
using toyroom::bench::CheckedContent;
using toyroom::bench::HeadlessGame;

// One picture as the renderer asked SDL_image for it.
struct Raster {
  std::string bytes;
  int width = 0;  // 0 for a raster picture, decoded at its own size
  int height = 0;
};

bool gRecording = false;
std::vector<Raster> gRecorded;

std::string BytesOf(SDL_RWops* stream) {
  const Sint64 size = SDL_RWsize(stream);
  std::string bytes(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (!bytes.empty()) SDL_RWread(stream, bytes.data(), 1, bytes.size());
  SDL_RWseek(stream, 0, RW_SEEK_SET);
  return bytes;
}

template <class F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// Defined here, the two loaders are what the game's renderer (linked statically into this
// program) calls; they note the call while recording and hand it to SDL_image.
extern "C" SDL_Surface* IMG_LoadSizedSVG_RW(SDL_RWops* src, int width, int height) {
  using Loader = SDL_Surface* (*)(SDL_RWops*, int, int);
  static const auto next = Next<Loader>("IMG_LoadSizedSVG_RW");
  if (gRecording) gRecorded.push_back({BytesOf(src), width, height});
  return next(src, width, height);
}

extern "C" SDL_Surface* IMG_Load_RW(SDL_RWops* src, int freesrc) {
  using Loader = SDL_Surface* (*)(SDL_RWops*, int);
  static const auto next = Next<Loader>("IMG_Load_RW");
  if (gRecording) gRecorded.push_back({BytesOf(src), 0, 0});
  return next(src, freesrc);
}

namespace {

// What the baseline reads for one scene: files by content path, pictures with their sizes.
struct Reading {
  std::vector<fs::path> json;
  struct Picture {
    fs::path file;      // empty when the bytes are no file of the content (edited meanwhile)
    std::string bytes;  // then these are rasterised
    int width = 0;
    int height = 0;
  };
  std::vector<Picture> pictures;
};

// A content reader that notes each file it is asked for.
toyroom::runtime::ContentReader Noting(const fs::path& folder, std::set<std::string>& files) {
  return [folder, &files](const std::string& path) -> std::optional<std::string> {
    files.insert(path);
    const auto at = toyroom::runtime::InsideContent(folder, path);
    return at ? toyroom::runtime::ReadFile(*at) : std::nullopt;
  };
}

// The game's side of one switch into `name`.
void Switch(HeadlessGame& headless, const fs::path& folder, const std::string& name) {
  headless.ForgetAssets();
  toyroom::bench::StartScene(headless.game(), name);
  const toyroom::app::SurfacePtr frame =
      toyroom::app::RenderOffscreen(headless.game().scene(), folder);
  benchmark::DoNotOptimize(frame.get());
}

// Every file under `folder` by its bytes, so a recorded picture is found by what it holds.
std::map<std::string, fs::path> FilesByBytes(const fs::path& folder) {
  std::map<std::string, fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    if (auto bytes = toyroom::runtime::ReadFile(entry.path())) files.emplace(*bytes, entry.path());
  }
  return files;
}

// Runs the game's side once, recording what it reads, and returns the baseline's work.
Reading Record(const CheckedContent& checked, const std::string& name,
               const std::map<std::string, fs::path>& byBytes) {
  const fs::path& folder = checked.content.folder();
  const toyroom::runtime::SceneDef& def = *checked.content.Find(name);
  Reading reading;
  reading.json.push_back(folder / def.file);

  // The prefabs the scene file instances, as the content reader asks for them.
  std::set<std::string> files;
  const std::optional<std::string> text = toyroom::runtime::ReadFile(folder / def.file);
  toyroom::runtime::ParseScene(*text, def.file, name, Noting(folder, files));
  // The controllers and presets the scene's systems read on a first visit.
  HeadlessGame headless(checked);
  headless.game().SetSystemsFactory(toyroom::runtime::SceneSystemsFactory(
      std::make_shared<toyroom::runtime::AssetLibrary>(Noting(folder, files))));
  gRecorded.clear();
  gRecording = true;
  toyroom::bench::StartScene(headless.game(), name);
  const toyroom::app::SurfacePtr frame =
      toyroom::app::RenderOffscreen(headless.game().scene(), folder);
  gRecording = false;
  for (const std::string& file : files) {
    if (file.ends_with(".json")) reading.json.push_back(folder / file);
  }
  for (const Raster& raster : gRecorded) {
    const auto at = byBytes.find(raster.bytes);
    if (at == byBytes.end()) {
      reading.pictures.push_back({{}, raster.bytes, raster.width, raster.height});
    } else {
      reading.pictures.push_back({at->second, {}, raster.width, raster.height});
    }
  }
  return reading;
}

// The baseline's side: the same files parsed and the same pictures rasterised, nothing else.
void ReadAlone(const Reading& reading) {
  for (const fs::path& file : reading.json) {
    const std::optional<std::string> text = toyroom::runtime::ReadFile(file);
    const nlohmann::json parsed = nlohmann::json::parse(*text);
    benchmark::DoNotOptimize(parsed.size());
  }
  for (const Reading::Picture& picture : reading.pictures) {
    const std::optional<std::string> bytes =
        picture.file.empty() ? picture.bytes : toyroom::runtime::ReadFile(picture.file);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* surface = picture.width > 0
                               ? IMG_LoadSizedSVG_RW(stream, picture.width, picture.height)
                               : IMG_Load_RW(stream, 0);
    SDL_RWclose(stream);
    benchmark::DoNotOptimize(surface);
    SDL_FreeSurface(surface);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path folder = toyroom::bench::TakeContentFolder(argc, argv);
  const bool instructions = toyroom::bench::TakeFlag(argc, argv, "--instructions");
  toyroom::bench::StartOffscreenVideo();
  const std::unique_ptr<CheckedContent> checked = toyroom::bench::LoadContent(folder);
  const std::map<std::string, fs::path> byBytes = FilesByBytes(folder);
  HeadlessGame headless(*checked);

  std::map<std::string, Reading> readings;
  for (const std::string& name : toyroom::bench::SceneNames(checked->content)) {
    readings[name] = Record(*checked, name, byBytes);
    const Reading& reading = readings[name];
    std::printf("# %s: %zu JSON files, %zu pictures\n", name.c_str(), reading.json.size(),
                reading.pictures.size());
  }

  if (instructions) {
    for (const auto& entry : readings) {
      // Named plainly, not bound: clang 14 cannot capture a structured binding.
      const std::string& name = entry.first;
      const Reading& reading = entry.second;
      // Once each before counting, so one-time costs of the process (symbol binding, first
      // allocations) fall on neither side.
      Switch(headless, folder, name);
      ReadAlone(reading);
      toyroom::bench::CountInstructions("switch", name, "game", 1,
                                        [&] { Switch(headless, folder, name); });
      toyroom::bench::CountInstructions("switch", name, "baseline", 1, [&] { ReadAlone(reading); });
      // Where the game's side goes: building and starting, then the first frame.
      headless.ForgetAssets();
      toyroom::bench::CountInstructions("switch-build", name, "game", 1,
                                        [&] { toyroom::bench::StartScene(headless.game(), name); });
      toyroom::bench::CountInstructions("switch-draw", name, "game", 1, [&] {
        const toyroom::app::SurfacePtr frame =
            toyroom::app::RenderOffscreen(headless.game().scene(), folder);
        benchmark::DoNotOptimize(frame.get());
      });
    }
    return 0;
  }

  for (const auto& [name, reading] : readings) {
    benchmark::RegisterBenchmark(("switch/" + name + "/game").c_str(),
                                 [&, name = name](benchmark::State& state) {
                                   for (auto _ : state)
                                     Switch(headless, folder, name);
                                 })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("switch/" + name + "/baseline").c_str(),
                                 [&reading = reading](benchmark::State& state) {
                                   for (auto _ : state)
                                     ReadAlone(reading);
                                 })
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
