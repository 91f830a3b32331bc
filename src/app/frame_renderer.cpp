/*
 * Draws one frame by walking the scene's objects from the bottom up, each followed by its
 * particles, and then the overlays. Place works out an object's rectangle on the output, and
 * FirstSeen, Blit and RasterBytes all start from it, so they agree on where a picture goes and how
 * large it is. Pictures come from one TextureCache, asked for by source and whole-pixel size; a
 * texture can serve several objects, so its tint is set again before each copy. RasterBytes
 * follows the same placement without a renderer, only adding up sizes.
 */
#include "app/frame_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/heap_release.h"
#include "app/house_ads.h"
#include "app/parental_gate.h"
#include "app/svg_header.h"
#include "app/visible_part.h"
#include "runtime/core/camera.h"

namespace toyroom::app {

using runtime::Camera;

namespace {

constexpr SDL_Color kBars{0, 0, 0, 255};
// Plain colours for creatives that cannot be drawn: the ad still looks like an ad.
constexpr SDL_Color kBannerFallback{255, 216, 77, 255};
constexpr SDL_Color kInterstitialFallback{110, 198, 255, 255};
constexpr SDL_Color kCloseDisc{255, 255, 255, 255};
constexpr SDL_Color kCloseCross{70, 70, 80, 255};
constexpr int kCircleSegments = 48;

// Clamped before the cast, or a colour above 1 would wrap round: 1.2 gives 306, which a Uint8
// holds as 50. Rounding takes 0.5 to 128.
Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
}

SDL_FRect ToSdl(const ScreenRect& rect) {
  return {rect.x, rect.y, rect.w, rect.h};
}

// A NaN fails the first test, as no comparison with it holds, and infinity fails the second.
bool Drawable(float pixels) {
  return pixels > 0.0F && std::isfinite(pixels);
}

// The size to ask of the texture cache, which makes nothing larger than a GPU takes anyway.
int TextureSide(float pixels) {
  // The cap comes before the cast, since a float too large for an int makes the conversion
  // undefined. Rounding up asks for 101 pixels when 100.2 are to be covered, and for at least 1
  // for anything Drawable.
  return static_cast<int>(std::ceil(std::min(pixels, 16384.0F)));
}

// The part of `texture` that shows when drawn `width` x `height` about `at`.
std::optional<VisiblePart> Visible(SDL_Texture& texture, SDL_FPoint at, float width, float height,
                                   double degrees, SDL_RendererFlip flip, const Letterbox& box) {
  int textureWidth = 0;
  int textureHeight = 0;
  // Asks the texture for its real size, because the cache may hand out a smaller raster than the
  // one asked for, and the source rectangle is measured in the texture's own pixels.
  if (SDL_QueryTexture(&texture, nullptr, nullptr, &textureWidth, &textureHeight) != 0) {
    return std::nullopt;
  }
  return VisibleOf(at, width, height, degrees, flip, textureWidth, textureHeight, box.viewport());
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer& renderer, std::filesystem::path content,
                             PictureStore* store, const ShippedPictures* shipped)
    : renderer_(&renderer),
      textures_(renderer, std::move(content), TextureCache::kDefaultBudget, {}, store, shipped),
      parents_(renderer) {}

void FrameRenderer::Draw(const runtime::Scene& scene, const Overlays& overlays) {
  textures_.BeginFrame();
  // scene_ is only compared, never followed, so the previous scene may be gone by now. It starts
  // null, so the first frame counts as a new scene too.
  const bool newScene = &scene != scene_;
  if (newScene) {
    // The pictures stay for a return to this scene; the files they came from need not.
    textures_.ForgetFiles();
    scene_ = &scene;
  }
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const Letterbox box(static_cast<float>(width), static_cast<float>(height));

  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
  SDL_RenderClear(renderer_);
  // Nothing spills into the bars: an object half off the screen is cut at its edge.
  const ScreenRect shown = box.viewport();
  const SDL_Rect clip{static_cast<int>(std::floor(shown.x)), static_cast<int>(std::floor(shown.y)),
                      static_cast<int>(std::ceil(shown.w)), static_cast<int>(std::ceil(shown.h))};
  SDL_RenderSetClipRect(renderer_, &clip);

  const std::vector<scene::Object*> order = scene.DrawOrder();
  // Starting at the covering object skips the particles of everything below it as well, since each
  // emitter's particles are drawn right after the emitter.
  for (std::size_t i = FirstSeen(order, box); i < order.size(); ++i) {
    const scene::Object& object = *order[i];
    if (const std::optional<Placed> placed = Place(object, box)) Blit(*placed, box);
    // Kept apart from the image test above: an emitter without a picture, or with a disabled one,
    // still shows its particles.
    if (overlays.particles != nullptr && object.findParticles() != nullptr) {
      DrawParticles(object, *overlays.particles, box);
    }
  }
  if (overlays.ads != nullptr) DrawAds(*overlays.ads, box);
  if (overlays.cornerEntry) parents_.DrawEntry(box);
  if (overlays.corner != nullptr && overlays.corner->open())
    parents_.DrawCorner(*overlays.corner, box);
  if (overlays.gate != nullptr && overlays.gate->open()) parents_.DrawGate(*overlays.gate, box);
  // The clip is the renderer's state and would otherwise cut whatever the caller draws next.
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (newScene) ReturnFreePages();
}

std::optional<FrameRenderer::Placed> FrameRenderer::Place(const scene::Object& object,
                                                          const Letterbox& box) {
  const scene::Image* image = object.findImage();
  if (image == nullptr || !image->enabled() || !object.activeInHierarchy()) return std::nullopt;
  const scene::Pose pose = object.worldPose();
  const scene::Vec3 centre = Camera::WorldToScreen(pose.position);
  const float scale = box.scale() * Camera::kPixelsPerUnit;
  // The sign of the scale is dropped here and comes back as a flip in Blit. With a box scale of
  // 1.5, an image 2 units wide under a scale of -0.5 is 1.5 * kPixelsPerUnit pixels wide.
  const float width = image->width * std::abs(pose.scale.x) * scale;
  const float height = image->height * std::abs(pose.scale.y) * scale;
  if (!Drawable(width) || !Drawable(height)) return std::nullopt;
  // The screen centre is already in logical pixels, so it takes the box scale alone, without
  // kPixelsPerUnit. The viewport's corner moves it past the bars, and half the size leads from the
  // centre to the top left. The rectangle is the unturned one; the rotation stays in the pose.
  const ScreenRect rect{box.viewport().x + centre.x * box.scale() - width / 2,
                        box.viewport().y + centre.y * box.scale() - height / 2, width, height};
  return Placed{image, pose, rect};
}

std::size_t FrameRenderer::RasterBytes(const runtime::Scene& scene) {
  const Letterbox box(1280.0F, 720.0F);
  // The key holds the size after RasterSize, so requests that it brings to the same raster are
  // counted once.
  std::set<std::tuple<std::string, int, int>> sizes;
  std::size_t bytes = 0;
  for (const scene::Object* object : scene.DrawOrder()) {
    const std::optional<Placed> placed = Place(*object, box);
    if (!placed || !IsSvgPath(placed->image->source)) continue;
    const ScreenRect& rect = placed->rect;
    const SDL_FPoint at{rect.x + rect.w / 2, rect.y + rect.h / 2};
    // The same test as in Blit, with the same negated angle, so both leave out the same objects.
    // Objects under an opaque cover are still counted: FirstSeen needs the finished texture to
    // find such a cover.
    if (!MeetsScreen(at, rect.w, rect.h, -placed->pose.rotation, box.viewport())) continue;
    const auto [width, height] = TextureCache::RasterSize(TextureSide(rect.w), TextureSide(rect.h));
    if (sizes.emplace(placed->image->source, width, height).second) {
      // Four bytes a pixel, multiplied as size_t: a 512 x 256 raster adds 524,288.
      bytes += static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
  }
  return bytes;
}

// FirstSeen and Blit ask Opaque about the same source and sides, so the sizes there and here must
// go on being worked out alike.
SDL_Texture* FrameRenderer::PictureOf(const Placed& placed) {
  return textures_.Get(placed.image->source, TextureSide(placed.rect.w),
                       TextureSide(placed.rect.h));
}

std::size_t FrameRenderer::FirstSeen(const std::vector<scene::Object*>& order,
                                     const Letterbox& box) {
  const ScreenRect screen = box.viewport();
  // Runs from the topmost object down. The test comes before the decrement, so the body sees size
  // - 1 to 0, and an empty order falls through to the 0 at the end.
  for (std::size_t i = order.size(); i-- > 0;) {
    const std::optional<Placed> placed = Place(*order[i], box);
    // Passing over an object here only means more is drawn beneath it, so doubtful cases are left
    // out: plain colours, anything translucent, and any turn that is not a whole one.
    if (!placed || placed->image->source.empty() || placed->image->color().a < 1.0F ||
        std::fmod(placed->pose.rotation, 360.0F) != 0.0F) {
      continue;
    }
    const ScreenRect& rect = placed->rect;
    // All four edges must reach the viewport's. For a viewport of 1280 x 720 at 0, 0, a picture of
    // 1300 x 740 at -10, -10 covers it, with its right edge at 1290 and its bottom at 730.
    if (rect.x > screen.x || rect.y > screen.y || rect.x + rect.w < screen.x + screen.w ||
        rect.y + rect.h < screen.y + screen.h) {
      continue;
    }
    // Rasterised here rather than on its turn, which comes anyway: the only way to know that
    // the picture hides everything under it (a loading panel over its scene's first frame).
    if (PictureOf(*placed) != nullptr &&
        textures_.Opaque(placed->image->source, TextureSide(rect.w), TextureSide(rect.h))) {
      return i;
    }
  }
  return 0;
}

void FrameRenderer::Blit(const Placed& placed, const Letterbox& box) {
  int flip = SDL_FLIP_NONE;
  if (placed.pose.scale.x < 0.0F) flip |= SDL_FLIP_HORIZONTAL;
  if (placed.pose.scale.y < 0.0F) flip |= SDL_FLIP_VERTICAL;
  // World rotations turn counter-clockwise with y up; the renderer's angle turns clockwise
  // on a y-down screen, which is the same turn seen from the other side.
  const double degrees = -static_cast<double>(placed.pose.rotation);
  const auto flipped = static_cast<SDL_RendererFlip>(flip);
  const ScreenRect& rect = placed.rect;
  const SDL_FPoint at{rect.x + rect.w / 2, rect.y + rect.h / 2};
  // A picture wholly off the screen is not rasterised at all: content can place any number
  // of sizes of one picture out of sight.
  if (!MeetsScreen(at, rect.w, rect.h, degrees, box.viewport())) return;
  // An image without a source is a plain rectangle: the white texture, tinted below with the
  // image's colour.
  SDL_Texture* texture = placed.image->source.empty() ? textures_.white() : PictureOf(placed);
  // A picture that cannot be drawn draws nothing (the cache has said so once).
  if (texture == nullptr) return;

  const scene::Color color = placed.image->color();
  // The mods stay on a texture until they are changed, and objects may share one, so they are set
  // even for plain white.
  SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
  SDL_SetTextureAlphaMod(texture, Channel(color.a));
  // An opaque picture at full strength is copied rather than blended: the same pixels for a
  // fraction of the work (a full-screen panel or backdrop on a software renderer). Turned, it
  // still leaves the corners of its box alone: the renderer copies only the turned picture.
  const bool copied =
      Channel(color.a) == 255 && !placed.image->source.empty() &&
      textures_.Opaque(placed.image->source, TextureSide(rect.w), TextureSide(rect.h));
  // Set either way, because the mode also stays on the texture: the same picture may be opaque in
  // one object and faded in the next.
  SDL_SetTextureBlendMode(texture, copied ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const std::optional<VisiblePart> part =
      Visible(*texture, at, rect.w, rect.h, degrees, flipped, box);
  if (!part) return;
  // With a null centre SDL turns the copy about the middle of part->target, not about `at`, which
  // matters when only a part of the picture is drawn.
  SDL_RenderCopyExF(renderer_, texture, &part->source, &part->target, degrees, nullptr, flipped);
}

void FrameRenderer::DrawParticles(const scene::Object& emitter,
                                  const runtime::ParticleSimulation& particles,
                                  const Letterbox& box) {
  const runtime::ParticlePreset* preset = particles.PresetOf(emitter);
  if (preset == nullptr) return;
  const float scale = box.scale() * Camera::kPixelsPerUnit;
  for (const runtime::ParticleSprite& sprite : particles.Sprites(emitter)) {
    const float side = sprite.size * scale;
    if (!Drawable(side)) continue;
    const scene::Vec3 centre = Camera::WorldToScreen(sprite.position);
    const SDL_FPoint at{box.viewport().x + centre.x * box.scale(),
                        box.viewport().y + centre.y * box.scale()};
    // Sprites are unturned squares, so the angle is 0 here and in the copy.
    if (!MeetsScreen(at, side, side, 0.0, box.viewport())) continue;
    SDL_Texture* texture = preset->image.empty()
                               ? textures_.white()
                               : textures_.Get(preset->image, TextureSide(side), TextureSide(side));
    // Ends the whole emitter rather than one sprite, as all its sprites use the preset's one
    // image.
    if (texture == nullptr) return;
    SDL_SetTextureColorMod(texture, Channel(sprite.color.r), Channel(sprite.color.g),
                           Channel(sprite.color.b));
    SDL_SetTextureAlphaMod(texture, Channel(sprite.color.a));
    const std::optional<VisiblePart> part =
        Visible(*texture, at, side, side, 0.0, SDL_FLIP_NONE, box);
    if (part) SDL_RenderCopyF(renderer_, texture, &part->source, &part->target);
  }
}

void FrameRenderer::DrawPicture(const std::string& source, const ScreenRect& rect,
                                SDL_Color color) {
  SDL_Texture* texture = source.empty() ? nullptr
                                        : textures_.Get(source, static_cast<int>(std::ceil(rect.w)),
                                                        static_cast<int>(std::ceil(rect.h)));
  if (texture == nullptr) {
    FillRect(rect, color);
    return;
  }
  // The scene may have left a tint on this same cached texture; 255 throughout shows the picture
  // as it is.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const SDL_FRect target = ToSdl(rect);
  SDL_RenderCopyF(renderer_, texture, nullptr, &target);
}

// Stretches the white texture instead of filling a rectangle, because SDL's fill cannot be turned.
// The turn is clockwise, in degrees, about the rectangle's centre.
void FrameRenderer::FillRect(const ScreenRect& rect, SDL_Color color, double degrees) {
  SDL_Texture* white = textures_.white();
  if (white == nullptr) return;
  SDL_SetTextureColorMod(white, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(white, color.a);
  const SDL_FRect target = ToSdl(rect);
  SDL_RenderCopyExF(renderer_, white, nullptr, &target, degrees, nullptr, SDL_FLIP_NONE);
}

// Builds a fan of 48 separate triangles of 7.5 degrees each, 144 vertices in all. The straight
// edges fall short of the true circle by about 0.2 pixels at a radius of 100.
void FrameRenderer::FillCircle(float x, float y, float radius, SDL_Color color) {
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(kCircleSegments * 3);
  const SDL_Vertex middle{{x, y}, color, {0.0F, 0.0F}};
  auto rim = [&](int i) {
    const double angle = 2.0 * std::numbers::pi * i / kCircleSegments;
    return SDL_Vertex{{x + radius * static_cast<float>(std::cos(angle)),
                       y + radius * static_cast<float>(std::sin(angle))},
                      color,
                      {0.0F, 0.0F}};
  };
  for (int i = 0; i < kCircleSegments; ++i) {
    vertices.push_back(middle);
    vertices.push_back(rim(i));
    // The last triangle asks for rim(48), a full turn, which meets rim(0) and closes the circle.
    vertices.push_back(rim(i + 1));
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     nullptr, 0);
}

void FrameRenderer::DrawAds(const HouseAds& ads, const Letterbox& box) {
  if (ads.bannerDrawn()) {
    DrawPicture(ads.bannerCreative(), box.ToOutput(HouseAds::kBanner), kBannerFallback);
  }
  if (!ads.interstitialUp()) return;
  DrawPicture(ads.interstitialCreative(), box.ToOutput(HouseAds::kInterstitial),
              kInterstitialFallback);
  if (!ads.closeButtonShown()) return;
  // The same rectangle that HouseAds::PointerDown tests taps against, so the disc is drawn where a
  // tap closes the ad.
  const ScreenRect button = box.ToOutput(HouseAds::kCloseButton);
  const float radius = button.w / 2;
  // A faint shadow, drawn first so that the disc hides all but its lower edge: at a radius of 50
  // it sits 3 pixels lower.
  FillCircle(button.centerX(), button.centerY() + radius * 0.06F, radius, {0, 0, 0, 70});
  FillCircle(button.centerX(), button.centerY(), radius, kCloseDisc);
  // The cross is two bars turned opposite ways about the disc's centre. At a radius of 50 each is
  // 55 x 10, reaching 27.5 pixels from the centre, well inside the disc.
  const float arm = radius * 1.1F;
  const float thickness = radius * 0.2F;
  for (const double degrees : {45.0, -45.0}) {
    FillRect({button.centerX() - arm / 2, button.centerY() - thickness / 2, arm, thickness},
             kCloseCross, degrees);
  }
}

}  // namespace toyroom::app
