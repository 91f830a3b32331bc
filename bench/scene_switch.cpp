// A scene switch into each scene, a return to it, and reading the same files alone.
//
//   scene_switch [--content DIR] [Google Benchmark flags]   wall time, both sides per scene
//   valgrind --tool=callgrind --collect-atstart=no scene_switch --instructions [--content DIR]
//                                                            instructions, per scene
//
// The game's side is what a switch costs in play: the scene built from its parsed content,
// its physics, animators and particles made (with a fresh library of controllers and presets,
// as on a first visit), its scripts started, and its first frame drawn by the real renderer on
// an offscreen 1280 x 720 surface. On a first visit the renderer's picture cache is empty, so
// the frame rasterises what it shows; a return is the same switch with the renderer that drew
// the scene before and then another scene (the first scene of the content, as a child goes
// back to the menu and on again).
//
// The baseline does only the reading: it parses the same JSON files (the scene, its prefabs,
// and the controllers and presets the scene uses) with nlohmann-json, and rasterises with
// SDL_image exactly the pictures that the first frame shows, each at the size it is drawn:
// pictures of objects shown with an enabled image, from the top of the drawing order down to
// the first opaque picture that covers the whole screen. They are found from the scene as
// the game started it, not from what the game's renderer asks for, so a picture the renderer
// rasterises for nothing makes the game's side dearer.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/frame_renderer.h"
#include "bench_support.h"
#include "runtime/content/asset_library.h"
#include "runtime/content/content.h"
#include "runtime/content/scene_json.h"
#include "runtime/simulation/scene_simulation.h"

namespace {

namespace fs = std::filesystem;
using toyroom::bench::CheckedContent;
using toyroom::bench::HeadlessGame;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kPixelsPerUnit = 72.0F;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An offscreen 1280 x 720 screen with the game's renderer; its pictures stay as long as it.
class Screen {
 public:
  explicit Screen(const fs::path& folder)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
        frame_(std::make_unique<toyroom::app::FrameRenderer>(*renderer_, folder)) {}
  ~Screen() {
    frame_.reset();
    SDL_DestroyRenderer(renderer_);
  }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  void Draw(const toyroom::runtime::Scene& scene) {
    frame_->Draw(scene);
    SDL_RenderFlush(renderer_);
    benchmark::DoNotOptimize(surface_->pixels);
  }

 private:
  Surface surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<toyroom::app::FrameRenderer> frame_;
};

// What the baseline reads for one scene.
struct Reading {
  std::vector<fs::path> json;
  struct Picture {
    fs::path file;
    int width = 0;  // 0 for a raster picture, decoded at its own size
    int height = 0;
  };
  std::vector<Picture> pictures;
};

// A content reader that notes each file it is asked for.
toyroom::runtime::ContentReader Noting(const fs::path& folder, std::set<std::string>& files) {
  return [folder, &files](const std::string& path) -> std::optional<std::string> {
    files.insert(path);
    const auto at = toyroom::runtime::InsideContent(folder, path);
    return at ? toyroom::runtime::ReadFile(*at).bytes : std::nullopt;
  };
}

bool IsSvg(const fs::path& file) {
  std::string extension = file.extension().string();
  for (char& c : extension)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".svg";
}

Surface Rasterise(const Reading::Picture& picture) {
  const std::optional<std::string> bytes = toyroom::runtime::ReadFile(picture.file).bytes;
  if (!bytes) return nullptr;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  Surface surface(picture.width > 0 ? IMG_LoadSizedSVG_RW(stream, picture.width, picture.height)
                                    : IMG_Load_RW(stream, 0));
  SDL_RWclose(stream);
  return surface;
}

bool Opaque(SDL_Surface& surface) {
  if (surface.format->Amask == 0) return true;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                      y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      if ((row[x] & surface.format->Amask) != surface.format->Amask) return false;
    }
  }
  return true;
}

// The pictures the first frame of `scene` shows, top first, each once a size.
std::vector<Reading::Picture> Visible(const toyroom::runtime::Scene& scene,
                                      const fs::path& folder) {
  std::vector<Reading::Picture> pictures;
  std::set<std::tuple<std::string, int, int>> seen;
  const std::vector<toyroom::scene::Object*> order = scene.DrawOrder();
  for (auto at = order.rbegin(); at != order.rend(); ++at) {
    const toyroom::scene::Object& object = **at;
    const toyroom::scene::Image* image = object.findImage();
    if (image == nullptr || !image->enabled() || !object.activeInHierarchy() ||
        image->source.empty()) {
      continue;
    }
    const toyroom::scene::Pose pose = object.worldPose();
    const float width = image->width * std::abs(pose.scale.x) * kPixelsPerUnit;
    const float height = image->height * std::abs(pose.scale.y) * kPixelsPerUnit;
    if (width <= 0.0F || height <= 0.0F) continue;
    const auto file = toyroom::runtime::InsideContent(folder, image->source);
    if (!file) continue;
    const bool vector = IsSvg(*file);
    Reading::Picture picture{*file, vector ? static_cast<int>(std::ceil(width)) : 0,
                             vector ? static_cast<int>(std::ceil(height)) : 0};
    if (seen.insert({image->source, picture.width, picture.height}).second) {
      pictures.push_back(picture);
    }
    // Where the picture lies on the screen: centred on the object, y down.
    const float left = kWidth / 2.0F + pose.position.x * kPixelsPerUnit - width / 2;
    const float top = kHeight / 2.0F - pose.position.y * kPixelsPerUnit - height / 2;
    const bool covers = left <= 0 && top <= 0 && left + width >= kWidth &&
                        top + height >= kHeight && std::fmod(pose.rotation, 360.0F) == 0.0F &&
                        image->color().a >= 1.0F;
    if (covers) {
      const Surface surface = Rasterise(picture);
      if (surface && Opaque(*surface)) break;
    }
  }
  return pictures;
}

// The game's side of one switch into `name`, drawn on `screen`.
void Switch(HeadlessGame& headless, Screen& screen, const std::string& name) {
  headless.ForgetAssets();
  toyroom::bench::StartScene(headless.game(), name);
  screen.Draw(headless.game().scene());
}

// A first visit: a renderer that has drawn nothing yet.
void FirstVisit(HeadlessGame& headless, const fs::path& folder, const std::string& name) {
  Screen screen(folder);
  Switch(headless, screen, name);
}

Reading Record(const CheckedContent& checked, const std::string& name) {
  const fs::path& folder = checked.content.folder();
  const toyroom::runtime::SceneDef& def = *checked.content.Find(name);
  Reading reading;
  reading.json.push_back(folder / def.file);
  std::set<std::string> files;
  const std::optional<std::string> text = toyroom::runtime::ReadFile(folder / def.file).bytes;
  toyroom::runtime::ParseScene(*text, def.file, name, Noting(folder, files));
  HeadlessGame headless(checked);
  headless.game().SetSystemsFactory(toyroom::runtime::SceneSystemsFactory(
      std::make_shared<toyroom::runtime::AssetLibrary>(Noting(folder, files))));
  toyroom::bench::StartScene(headless.game(), name);
  for (const std::string& file : files) {
    if (file.ends_with(".json")) reading.json.push_back(folder / file);
  }
  reading.pictures = Visible(headless.game().scene(), folder);
  return reading;
}

// The baseline's side: the same files parsed and the shown pictures rasterised, nothing else.
void ReadAlone(const Reading& reading) {
  for (const fs::path& file : reading.json) {
    const std::optional<std::string> text = toyroom::runtime::ReadFile(file).bytes;
    const nlohmann::json parsed = nlohmann::json::parse(*text);
    benchmark::DoNotOptimize(parsed.size());
  }
  for (const Reading::Picture& picture : reading.pictures) {
    const Surface surface = Rasterise(picture);
    benchmark::DoNotOptimize(surface.get());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path folder = toyroom::bench::TakeContentFolder(argc, argv);
  const bool instructions = toyroom::bench::TakeFlag(argc, argv, "--instructions");
  toyroom::bench::StartOffscreenVideo();
  const std::unique_ptr<CheckedContent> checked = toyroom::bench::LoadContent(folder);
  HeadlessGame headless(*checked);
  const std::string away = checked->content.settings().firstScene;

  std::map<std::string, Reading> readings;
  for (const std::string& name : toyroom::bench::SceneNames(checked->content)) {
    readings[name] = Record(*checked, name);
    std::printf("# %s: %zu JSON files, %zu pictures shown in the first frame\n", name.c_str(),
                readings[name].json.size(), readings[name].pictures.size());
  }

  if (instructions) {
    Screen kept(folder);
    for (const auto& entry : readings) {
      // Named plainly, not bound: clang 14 cannot capture a structured binding.
      const std::string& name = entry.first;
      const Reading& reading = entry.second;
      // Once each before counting, so one-time costs of the process (symbol binding, first
      // allocations) fall on neither side.
      FirstVisit(headless, folder, name);
      ReadAlone(reading);
      toyroom::bench::CountInstructions("switch", name, "game", 1,
                                        [&] { FirstVisit(headless, folder, name); });
      toyroom::bench::CountInstructions("switch", name, "baseline", 1, [&] { ReadAlone(reading); });
      // The return: this scene and another drawn on the kept screen, then back.
      Switch(headless, kept, name);
      std::string other = away;
      for (auto at = readings.begin(); other == name && at != readings.end(); ++at)
        other = at->first;
      Switch(headless, kept, other);
      toyroom::bench::CountInstructions("return", name, "game", 1,
                                        [&] { Switch(headless, kept, name); });
      toyroom::bench::CountInstructions("return", name, "baseline", 1,
                                        [&] { FirstVisit(headless, folder, name); });
      // Where a first visit goes: building and starting, then the first frame.
      headless.ForgetAssets();
      toyroom::bench::CountInstructions("switch-build", name, "game", 1,
                                        [&] { toyroom::bench::StartScene(headless.game(), name); });
      toyroom::bench::CountInstructions("switch-draw", name, "game", 1, [&] {
        Screen screen(folder);
        screen.Draw(headless.game().scene());
      });
    }
    return 0;
  }

  Screen kept(folder);
  for (const auto& [name, reading] : readings) {
    benchmark::RegisterBenchmark(("switch/" + name + "/game").c_str(),
                                 [&, name = name](benchmark::State& state) {
                                   for (auto _ : state)
                                     FirstVisit(headless, folder, name);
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
