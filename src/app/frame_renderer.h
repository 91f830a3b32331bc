#pragma once

#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/letterbox.h"
#include "app/parent_drawing.h"
#include "app/texture_cache.h"
#include "runtime/core/scene.h"
#include "runtime/simulation/particle_simulation.h"
#include "scene/math.h"

namespace toyroom::app {

class HouseAds;

// What the front end draws above the game, top last.
struct Overlays {
  const HouseAds* ads = nullptr;
  const ParentalGate* gate = nullptr;
  // The picture menu's way to the parents' corner, and the corner when it is open.
  bool cornerEntry = false;
  const ParentsCorner* corner = nullptr;
  // The scene's live particles, drawn over their emitters in drawing order.
  const runtime::ParticleSimulation* particles = nullptr;
};

// Draws one frame into a renderer of any output size: the scene letterboxed into its 1280 x 720
// logical screen, then the ad banner and interstitial, then the parents' corner and the
// parental gate. It does not
// present, so the same code serves the window and an offscreen surface.
//
// Objects are drawn in the scene's drawing order; an object is drawn when it is active in the
// hierarchy and has an enabled image: its picture (or a plain colour when it has none; nothing
// when the picture cannot be drawn) tinted by the image colour and alpha, at its world
// position, rotation and scale. What lies under an opaque, unturned picture that covers the
// whole screen is not drawn at all (nor rasterised), as it could not be seen.
class FrameRenderer {
 public:
  // `store`, when given, keeps rasterised pictures between runs; `shipped` holds the pictures
  // the game came with (TextureCache). Both must outlive the renderer.
  FrameRenderer(SDL_Renderer& renderer, std::filesystem::path content,
                PictureStore* store = nullptr, const ShippedPictures* shipped = nullptr);

  void Draw(const runtime::Scene& scene, const Overlays& overlays = {});
  // Bytes of the SVG rasters that a 1280 x 720 frame of `scene` would ask for, each size of a
  // picture once, nothing off the screen counted (and nothing rasterised to find out). Past
  // TextureCache::kFrameBudget some are drawn from smaller rasters.
  static std::size_t RasterBytes(const runtime::Scene& scene);
  // Pictures are kept across scenes within the cache's budget; a lost render device or a new
  // window size drops them.
  void ForgetPictures() { textures_.Clear(); }
  TextureCache& textures() { return textures_; }

 private:
  // Where an object's image goes on the output, or nothing when it draws nothing.
  struct Placed {
    const scene::Image* image;
    scene::Pose pose;
    ScreenRect rect;
  };
  static std::optional<Placed> Place(const scene::Object& object, const Letterbox& box);
  SDL_Texture* PictureOf(const Placed& placed);
  // The index in `order` of the topmost object that hides the whole screen, or 0.
  std::size_t FirstSeen(const std::vector<scene::Object*>& order, const Letterbox& box);
  void Blit(const Placed& placed, const Letterbox& box);
  void DrawParticles(const scene::Object& emitter, const runtime::ParticleSimulation& particles,
                     const Letterbox& box);
  void DrawAds(const HouseAds& ads, const Letterbox& box);
  // A rectangle of output pixels in `source` (plain `color` when it cannot be drawn).
  void DrawPicture(const std::string& source, const ScreenRect& rect, SDL_Color color);
  void FillRect(const ScreenRect& rect, SDL_Color color, double degrees = 0.0);
  void FillCircle(float x, float y, float radius, SDL_Color color);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  ParentDrawing parents_;
  const runtime::Scene* scene_ = nullptr;
};

}  // namespace toyroom::app
