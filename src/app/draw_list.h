#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace toyroom::app {

// One call that a frame hands the renderer, kept so that the next frame can tell what it
// changed.
struct DrawCall {
  enum class Kind : std::uint8_t {
    kCopy,     // SDL_RenderCopyF
    kCopyEx,   // SDL_RenderCopyExF, turned `degrees` about the target's centre
    kFill,     // SDL_RenderFillRectF of `target` in colour `mod`
    kDisc,     // a filled circle: centre target.x, target.y, radius target.w, colour `mod`
    kParents,  // what the grown-ups see (`picture` says which), drawn within `target`
  };
  Kind kind = Kind::kCopy;
  SDL_Texture* texture = nullptr;
  // Which picture at which size the texture holds: a texture made for another picture may
  // come at the address of one freed since the last frame.
  std::size_t picture = 0;
  bool wholeSource = false;  // the whole texture, whatever `source` says
  SDL_Rect source{};
  SDL_FRect target{};
  double degrees = 0.0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_Color mod{255, 255, 255, 255};
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;

  // Equal when they put the same pixels in the same place.
  bool SameAs(const DrawCall& other) const;
  // The output pixels the call may touch (filtering and the software renderer's turned copies
  // reach a pixel or two past the target); empty when it touches none.
  SDL_Rect Bounds() const;
};

// The calls of one frame in drawing order, grouped into parts by what made them (an object
// with its particles, the ads, the gate), with what each may touch.
class DrawList {
 public:
  // Empties the list for a frame of a `width` x `height` output.
  void Begin(int width, int height);
  // Calls added from now on belong to `owner` (null for parts that are no object: overlays).
  void BeginPart(const void* owner);
  void Add(const DrawCall& call);

  int width() const { return width_; }
  int height() const { return height_; }
  std::span<const DrawCall> calls() const { return calls_; }
  std::span<const SDL_Rect> bounds() const { return bounds_; }

  // Where `next` differs from this frame: for each part whose calls changed, the union of what
  // its old and its new calls touch, merged into at most kMostRects rectangles (more become the
  // rectangle around them all). The whole output when the two frames cannot be compared part by
  // part (another size, objects made, removed or reordered), or when what changed covers most
  // of it. Nothing when no call changed.
  std::vector<SDL_Rect> Damage(const DrawList& next) const;

  static constexpr std::size_t kMostRects = 8;

 private:
  struct Part {
    const void* owner;
    std::uint32_t first;
    std::uint32_t count;
  };

  int width_ = 0;
  int height_ = 0;
  std::vector<DrawCall> calls_;
  std::vector<SDL_Rect> bounds_;
  std::vector<Part> parts_;
};

}  // namespace toyroom::app
