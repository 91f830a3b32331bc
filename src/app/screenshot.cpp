/*
 * Renders a scene into memory with SDL's software renderer and turns the result into a PNG file or
 * single pixel colours. RenderOffscreen draws through a short-lived FrameRenderer; SaveScreenshot
 * hands it the game's current scene, encodes the surface and writes the bytes. A surface,
 * renderer, encoding or write that fails comes back as null or false.
 */
#include "app/screenshot.h"

#include "runtime/simulation/scene_simulation.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include "app/picture.h"

namespace toyroom::app {

namespace {

// Every write is checked, the closing one too: a full disk fails only when the buffered bytes
// reach it.
bool WriteWhole(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool flushed = std::fflush(file) == 0;
  // fclose stands first so that short-circuiting cannot skip it: the file is closed even when the
  // write or the flush failed.
  return std::fclose(file) == 0 && written && flushed;
}

struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

}  // namespace

SurfacePtr RenderOffscreen(const runtime::Scene& scene, const std::filesystem::path& content,
                           const Overlays& overlays, int width, int height, PictureStore* store) {
  // The renderer draws straight into this surface's pixels, so the surface is declared first and
  // outlives it.
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
      SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) return nullptr;
  {
    // The renderer's textures must go before the renderer does.
    FrameRenderer frame(*renderer, content, store);
    frame.Draw(scene, overlays);
    // SDL may queue draw calls, so they are carried out here, while the textures they use still
    // exist.
    SDL_RenderFlush(renderer.get());
  }
  return surface;
}

bool SaveScreenshot(runtime::Game& game, const std::filesystem::path& content,
                    const std::string& pngPath, const Overlays& overlays) {
  if (!game.hasScene()) return false;
  // The game's own particles are drawn unless the caller gave others.
  Overlays withParticles = overlays;
  if (withParticles.particles == nullptr) {
    if (const runtime::SceneSimulation* simulation = runtime::SimulationOf(game)) {
      withParticles.particles = &simulation->particles();
    }
  }
  const SurfacePtr surface = RenderOffscreen(game.scene(), content, withParticles);
  if (!surface) return false;
  const std::optional<std::string> png = EncodePng(*surface);
  return png && WriteWhole(pngPath, *png);
}

SDL_Color PixelAt(const SDL_Surface& surface, int x, int y) {
  if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return {0, 0, 0, 0};
  Uint32 pixel = 0;
  // Rows lie pitch bytes apart, which may be more than w * 4. With a pitch of 5120, pixel (3, 2)
  // starts at byte 2 * 5120 + 3 * 4 = 10252.
  const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
  std::memcpy(&pixel, row + x * 4, sizeof pixel);
  SDL_Color color{};
  SDL_GetRGBA(pixel, surface.format, &color.r, &color.g, &color.b, &color.a);
  return color;
}

}  // namespace toyroom::app
