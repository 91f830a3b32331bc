#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/draw_list.h"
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
// Only what changed is drawn again. Each frame's calls to the renderer are kept; the next frame
// compares its own with them, part by part (an object with its particles, the ads, the gate),
// and draws only inside the rectangles where they differ, the old and the new place of every
// object whose picture, pose, colour or visibility changed, clipped to them: everything that
// touches such a rectangle is drawn there again, in order, over the bars' colour. A ticking
// clock costs the pixels of its hand. The first frame, a new output size, a new set or order of
// objects, and a change over most of the screen draw everything. This needs a target that
// keeps its pixels between frames: `kKept` is one (a surface; SDL's software renderer, which
// draws into the window's own surface); `kWindow` is a window whose back buffer is undefined
// after each present, so the frame is drawn into a texture of the renderer's that keeps it and
// copied whole to the back buffer, or drawn whole every time where the renderer has no such
// textures. A texture whose pixels change in place is no change the calls show: call
// Invalidate.
//
// Objects are drawn in the scene's drawing order; an object is drawn when it is active in the
// hierarchy and has an enabled image: its picture (or a plain colour when it has none; nothing
// when the picture cannot be drawn) tinted by the image colour and alpha, at its world
// position, rotation and scale. What lies under an opaque, unturned picture that covers the
// whole screen is not drawn at all (nor rasterised), as it could not be seen.
class FrameRenderer {
 public:
  enum class Target : std::uint8_t { kKept, kWindow };

  // `store`, when given, keeps rasterised pictures between runs; `shipped` holds the pictures
  // the game came with (TextureCache). Both must outlive the renderer.
  FrameRenderer(SDL_Renderer& renderer, std::filesystem::path content,
                PictureStore* store = nullptr, const ShippedPictures* shipped = nullptr,
                Target target = Target::kKept);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // True when it drew anything: a frame that changed nothing on the target needs no present.
  bool Draw(const runtime::Scene& scene, const Overlays& overlays = {});
  // Bytes of the SVG rasters that a 1280 x 720 frame of `scene` would ask for, each size of a
  // picture once, nothing off the screen counted (and nothing rasterised to find out). Past
  // TextureCache::kFrameBudget some are drawn from smaller rasters.
  static std::size_t RasterBytes(const runtime::Scene& scene);
  // Shows on a `kWindow` target's window what the last Draw drew. Where that is the window's
  // own surface (SDL's software renderer), only the rectangles it drew go to the display: a
  // whole window's pixels a frame cost more than the drawing.
  void Present();
  // The next Draw draws everything.
  void Invalidate() { drawn_.Begin(0, 0); }
  // Pictures are kept across scenes within the cache's budget; a lost render device or a new
  // window size drops them, and what was drawn with them.
  void ForgetPictures();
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
  // Draws what `frame_` holds inside `damage`, or all of it when `damage` is the whole output.
  void Render(const std::vector<SDL_Rect>& damage, const SDL_Rect& shown);
  void Replay(const DrawCall& call);
  // The texture frames are drawn into for a `kWindow` target; null where the frame goes
  // straight to the renderer's target.
  SDL_Texture* Canvas(int width, int height);
  void DrawParticles(const scene::Object& emitter, const runtime::ParticleSimulation& particles,
                     const Letterbox& box);
  void DrawAds(const HouseAds& ads, const Letterbox& box);
  // These add calls to this frame's list; Render draws them.
  // A rectangle of output pixels in `source` (plain `color` when it cannot be drawn).
  void DrawPicture(const std::string& source, const ScreenRect& rect, SDL_Color color);
  void FillRect(const ScreenRect& rect, SDL_Color color, double degrees = 0.0);
  void AddDisc(float x, float y, float radius, SDL_Color color);
  // What the grown-ups see, drawn by ParentDrawing when its call's turn comes.
  enum class ParentsPart : std::uint8_t { kEntry, kCorner, kGate };
  void AddParents(ParentsPart part, const ScreenRect& rect);
  // Draws at once: what a kDisc call replays.
  void FillCircle(float x, float y, float radius, SDL_Color color);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  ParentDrawing parents_;
  const runtime::Scene* scene_ = nullptr;
  // What the target holds (drawn_) and what this frame draws (frame_).
  DrawList drawn_;
  DrawList frame_;
  enum class Keeping : std::uint8_t { kTarget, kCanvas, kNothing };
  Keeping keeping_ = Keeping::kTarget;
  // A `kWindow` target whose frames are drawn into the window's own surface.
  SDL_Window* surfaceWindow_ = nullptr;
  std::vector<SDL_Rect> presented_;
  SDL_Texture* canvas_ = nullptr;
  // What the grown-ups' calls of the frame being drawn draw with.
  std::optional<Letterbox> parentsBox_;
  const ParentsCorner* parentsCorner_ = nullptr;
  const ParentalGate* parentsGate_ = nullptr;
};

}  // namespace toyroom::app
