#include "app/frame_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "app/heap_release.h"
#include "app/house_ads.h"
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

Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
}

SDL_FRect ToSdl(const ScreenRect& rect) {
  return {rect.x, rect.y, rect.w, rect.h};
}

bool Drawable(float pixels) {
  return pixels > 0.0F && std::isfinite(pixels);
}

// The size to ask of the texture cache, which makes nothing larger than a GPU takes anyway.
int TextureSide(float pixels) {
  return static_cast<int>(std::ceil(std::min(pixels, 16384.0F)));
}

// The part of `texture` that shows when drawn `width` x `height` about `at`.
std::optional<VisiblePart> Visible(SDL_Texture& texture, SDL_FPoint at, float width, float height,
                                   double degrees, SDL_RendererFlip flip, const Letterbox& box) {
  int textureWidth = 0;
  int textureHeight = 0;
  if (SDL_QueryTexture(&texture, nullptr, nullptr, &textureWidth, &textureHeight) != 0) {
    return std::nullopt;
  }
  return VisibleOf(at, width, height, degrees, flip, textureWidth, textureHeight, box.viewport());
}

// Which picture a texture holds, at which size.
std::size_t DrawnPicture(const std::string& source, int width, int height) {
  std::size_t key = std::hash<std::string>{}(source);
  key ^= (static_cast<std::size_t>(width) << 1) + 0x9e3779b9 + (key << 6) + (key >> 2);
  key ^= (static_cast<std::size_t>(height) << 1) + 0x9e3779b9 + (key << 6) + (key >> 2);
  return key;
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer& renderer, std::filesystem::path content,
                             PictureStore* store, const ShippedPictures* shipped, Target target)
    : renderer_(&renderer),
      textures_(renderer, std::move(content), TextureCache::kDefaultBudget, {}, store, shipped),
      parents_(renderer) {
  if (target == Target::kKept) return;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0) {
    keeping_ = Keeping::kNothing;
  } else if (info.name != nullptr && std::string_view(info.name) == "software") {
    // It draws into the window's own surface, which a present only shows.
    keeping_ = Keeping::kTarget;
    surfaceWindow_ = SDL_RenderGetWindow(renderer_);
  } else {
    keeping_ =
        (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0 ? Keeping::kCanvas : Keeping::kNothing;
  }
}

FrameRenderer::~FrameRenderer() {
  if (canvas_ != nullptr) SDL_DestroyTexture(canvas_);
}

void FrameRenderer::ForgetPictures() {
  textures_.Clear();
  // A lost device lost the canvas's pixels with it; a new size needs a canvas of its own.
  if (canvas_ != nullptr) SDL_DestroyTexture(canvas_);
  canvas_ = nullptr;
  Invalidate();
}

SDL_Texture* FrameRenderer::Canvas(int width, int height) {
  if (canvas_ != nullptr) {
    int w = 0;
    int h = 0;
    if (SDL_QueryTexture(canvas_, nullptr, nullptr, &w, &h) == 0 && w == width && h == height) {
      return canvas_;
    }
    SDL_DestroyTexture(canvas_);
  }
  canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                              height);
  if (canvas_ == nullptr) {
    // Drawn whole, straight to the back buffer, from now on.
    keeping_ = Keeping::kNothing;
    return nullptr;
  }
  SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
  Invalidate();
  return canvas_;
}

bool FrameRenderer::Draw(const runtime::Scene& scene, const Overlays& overlays) {
  textures_.BeginFrame();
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
  // Nothing spills into the bars: an object half off the screen is cut at its edge.
  const ScreenRect shown = box.viewport();
  const SDL_Rect clip{static_cast<int>(std::floor(shown.x)), static_cast<int>(std::floor(shown.y)),
                      static_cast<int>(std::ceil(shown.w)), static_cast<int>(std::ceil(shown.h))};

  frame_.Begin(width, height);
  const std::vector<scene::Object*> order = scene.DrawOrder();
  const std::size_t first = FirstSeen(order, box);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const scene::Object& object = *order[i];
    frame_.BeginPart(&object);
    if (i < first) continue;
    if (const std::optional<Placed> placed = Place(object, box)) Blit(*placed, box);
    if (overlays.particles != nullptr && object.findParticles() != nullptr) {
      DrawParticles(object, *overlays.particles, box);
    }
  }
  frame_.BeginPart(nullptr);
  if (overlays.ads != nullptr) DrawAds(*overlays.ads, box);
  // The grown-ups' drawings draw themselves, at their turn of each rectangle drawn (see Replay).
  // The padlock never changes; an open corner or gate changes with every key, so while one is
  // up the frame is drawn whole.
  parentsBox_.emplace(box);
  parentsCorner_ = overlays.corner;
  parentsGate_ = overlays.gate;
  const bool cornerOpen = overlays.corner != nullptr && overlays.corner->open();
  const bool gateOpen = overlays.gate != nullptr && overlays.gate->open();
  frame_.BeginPart(nullptr);
  if (overlays.cornerEntry) AddParents(ParentsPart::kEntry, box.ToOutput(ParentsCorner::kEntry));
  frame_.BeginPart(nullptr);
  if (cornerOpen) AddParents(ParentsPart::kCorner, box.viewport());
  frame_.BeginPart(nullptr);
  if (gateOpen) AddParents(ParentsPart::kGate, box.viewport());

  SDL_Texture* canvas = keeping_ == Keeping::kCanvas ? Canvas(width, height) : nullptr;
  std::vector<SDL_Rect> damage = drawn_.Damage(frame_);
  if (keeping_ == Keeping::kNothing || cornerOpen || gateOpen) {
    damage.assign(1, SDL_Rect{0, 0, width, height});
  }
  if (damage.empty()) {
    // An animator that moved an object drawing nothing (an emitter between showers) costs no
    // drawing and no present.
    std::swap(drawn_, frame_);
    return false;
  }
  if (canvas != nullptr) SDL_SetRenderTarget(renderer_, canvas);
  Render(damage, clip);
  presented_ = std::move(damage);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (canvas != nullptr) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, canvas, nullptr, nullptr);
  }
  std::swap(drawn_, frame_);
  if (newScene) ReturnFreePages();
  return true;
}

void FrameRenderer::Present() {
  if (surfaceWindow_ == nullptr || presented_.empty()) {
    SDL_RenderPresent(renderer_);
    return;
  }
  SDL_RenderFlush(renderer_);
  SDL_UpdateWindowSurfaceRects(surfaceWindow_, presented_.data(),
                               static_cast<int>(presented_.size()));
}

void FrameRenderer::Render(const std::vector<SDL_Rect>& damage, const SDL_Rect& shown) {
  SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
  const std::span<const DrawCall> calls = frame_.calls();
  if (damage.size() == 1 && damage[0].x == 0 && damage[0].y == 0 && damage[0].w == frame_.width() &&
      damage[0].h == frame_.height()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    SDL_RenderSetClipRect(renderer_, &shown);
    for (const DrawCall& call : calls)
      Replay(call);
    return;
  }
  const std::span<const SDL_Rect> bounds = frame_.bounds();
  for (const SDL_Rect& rect : damage) {
    SDL_Rect area;
    // The bars never change.
    if (SDL_IntersectRect(&rect, &shown, &area) != SDL_TRUE) continue;
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &area);
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (SDL_HasIntersection(&bounds[i], &area) == SDL_TRUE) Replay(calls[i]);
    }
  }
}

void FrameRenderer::Replay(const DrawCall& call) {
  if (call.kind == DrawCall::Kind::kDisc) {
    FillCircle(call.target.x, call.target.y, call.target.w, call.mod);
    return;
  }
  if (call.kind == DrawCall::Kind::kParents) {
    switch (static_cast<ParentsPart>(call.picture)) {
      case ParentsPart::kEntry:
        parents_.DrawEntry(*parentsBox_);
        break;
      case ParentsPart::kCorner:
        parents_.DrawCorner(*parentsCorner_, *parentsBox_);
        break;
      case ParentsPart::kGate:
        parents_.DrawGate(*parentsGate_, *parentsBox_);
        break;
    }
    return;
  }
  if (call.kind == DrawCall::Kind::kFill) {
    SDL_SetRenderDrawColor(renderer_, call.mod.r, call.mod.g, call.mod.b, call.mod.a);
    SDL_SetRenderDrawBlendMode(renderer_, call.blend);
    SDL_RenderFillRectF(renderer_, &call.target);
    return;
  }
  SDL_SetTextureColorMod(call.texture, call.mod.r, call.mod.g, call.mod.b);
  SDL_SetTextureAlphaMod(call.texture, call.mod.a);
  SDL_SetTextureBlendMode(call.texture, call.blend);
  const SDL_Rect* source = call.wholeSource ? nullptr : &call.source;
  if (call.kind == DrawCall::Kind::kCopy) {
    SDL_RenderCopyF(renderer_, call.texture, source, &call.target);
  } else {
    SDL_RenderCopyExF(renderer_, call.texture, source, &call.target, call.degrees, nullptr,
                      call.flip);
  }
}

std::optional<FrameRenderer::Placed> FrameRenderer::Place(const scene::Object& object,
                                                          const Letterbox& box) {
  const scene::Image* image = object.findImage();
  if (image == nullptr || !image->enabled() || !object.activeInHierarchy()) return std::nullopt;
  const scene::Pose pose = object.worldPose();
  const scene::Vec3 centre = Camera::WorldToScreen(pose.position);
  const float scale = box.scale() * Camera::kPixelsPerUnit;
  const float width = image->width * std::abs(pose.scale.x) * scale;
  const float height = image->height * std::abs(pose.scale.y) * scale;
  if (!Drawable(width) || !Drawable(height)) return std::nullopt;
  const ScreenRect rect{box.viewport().x + centre.x * box.scale() - width / 2,
                        box.viewport().y + centre.y * box.scale() - height / 2, width, height};
  return Placed{image, pose, rect};
}

std::size_t FrameRenderer::RasterBytes(const runtime::Scene& scene) {
  const Letterbox box(1280.0F, 720.0F);
  std::set<std::tuple<std::string, int, int>> sizes;
  std::size_t bytes = 0;
  for (const scene::Object* object : scene.DrawOrder()) {
    const std::optional<Placed> placed = Place(*object, box);
    if (!placed || !IsSvgPath(placed->image->source)) continue;
    const ScreenRect& rect = placed->rect;
    const SDL_FPoint at{rect.x + rect.w / 2, rect.y + rect.h / 2};
    if (!MeetsScreen(at, rect.w, rect.h, -placed->pose.rotation, box.viewport())) continue;
    const auto [width, height] = TextureCache::RasterSize(TextureSide(rect.w), TextureSide(rect.h));
    if (sizes.emplace(placed->image->source, width, height).second) {
      bytes += static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
  }
  return bytes;
}

SDL_Texture* FrameRenderer::PictureOf(const Placed& placed) {
  return textures_.Get(placed.image->source, TextureSide(placed.rect.w),
                       TextureSide(placed.rect.h));
}

std::size_t FrameRenderer::FirstSeen(const std::vector<scene::Object*>& order,
                                     const Letterbox& box) {
  const ScreenRect screen = box.viewport();
  for (std::size_t i = order.size(); i-- > 0;) {
    const std::optional<Placed> placed = Place(*order[i], box);
    if (!placed || placed->image->source.empty() || placed->image->color().a < 1.0F ||
        std::fmod(placed->pose.rotation, 360.0F) != 0.0F) {
      continue;
    }
    const ScreenRect& rect = placed->rect;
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
  // A picture wholly off the screen is not rasterised at all: content can place any number
  // of sizes of one picture out of sight.
  if (!MeetsScreen({rect.x + rect.w / 2, rect.y + rect.h / 2}, rect.w, rect.h, degrees,
                   box.viewport())) {
    return;
  }
  SDL_Texture* texture = placed.image->source.empty() ? textures_.white() : PictureOf(placed);
  // A picture that cannot be drawn draws nothing (the cache has said so once).
  if (texture == nullptr) return;
  const scene::Color color = placed.image->color();
  // An opaque picture at full strength is copied rather than blended: the same pixels for a
  // fraction of the work (a full-screen panel or backdrop on a software renderer). Turned, it
  // still leaves the corners of its box alone: the renderer copies only the turned picture.
  const bool copied =
      Channel(color.a) == 255 && !placed.image->source.empty() &&
      textures_.Opaque(placed.image->source, TextureSide(rect.w), TextureSide(rect.h));
  const SDL_FPoint at{rect.x + rect.w / 2, rect.y + rect.h / 2};
  const std::optional<VisiblePart> part =
      Visible(*texture, at, rect.w, rect.h, degrees, flipped, box);
  if (!part) return;
  DrawCall call;
  call.kind = DrawCall::Kind::kCopyEx;
  call.texture = texture;
  call.picture = DrawnPicture(placed.image->source, TextureSide(rect.w), TextureSide(rect.h));
  call.source = part->source;
  call.target = part->target;
  call.degrees = degrees;
  call.flip = flipped;
  call.mod = {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  call.blend = copied ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  // A plain colour is filled rather than stretched from one texel: the software renderer
  // cannot cut a stretched texel to a clip rectangle (it rounds the part of the texel that
  // shows to nothing).
  if (texture == textures_.white() && std::fmod(degrees, 360.0) == 0.0) {
    call.kind = DrawCall::Kind::kFill;
    call.texture = nullptr;
    call.target = ToSdl(rect);
  }
  frame_.Add(call);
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
    if (!MeetsScreen(at, side, side, 0.0, box.viewport())) continue;
    SDL_Texture* texture = preset->image.empty()
                               ? textures_.white()
                               : textures_.Get(preset->image, TextureSide(side), TextureSide(side));
    if (texture == nullptr) return;
    const std::optional<VisiblePart> part =
        Visible(*texture, at, side, side, 0.0, SDL_FLIP_NONE, box);
    if (!part) continue;
    DrawCall call;
    call.texture = texture;
    call.picture = DrawnPicture(preset->image, TextureSide(side), TextureSide(side));
    call.source = part->source;
    call.target = part->target;
    call.mod = {Channel(sprite.color.r), Channel(sprite.color.g), Channel(sprite.color.b),
                Channel(sprite.color.a)};
    // Sprites fade as they age: always blended.
    call.blend = SDL_BLENDMODE_BLEND;
    if (texture == textures_.white()) {
      // Filled, as a plain colour object is (see Blit).
      call.kind = DrawCall::Kind::kFill;
      call.texture = nullptr;
    }
    frame_.Add(call);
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
  DrawCall call;
  call.texture = texture;
  call.picture = DrawnPicture(source, static_cast<int>(std::ceil(rect.w)),
                              static_cast<int>(std::ceil(rect.h)));
  call.wholeSource = true;
  call.target = ToSdl(rect);
  SDL_GetTextureBlendMode(texture, &call.blend);
  frame_.Add(call);
}

void FrameRenderer::FillRect(const ScreenRect& rect, SDL_Color color, double degrees) {
  SDL_Texture* white = textures_.white();
  if (white == nullptr) return;
  DrawCall call;
  call.kind = std::fmod(degrees, 360.0) == 0.0 ? DrawCall::Kind::kFill : DrawCall::Kind::kCopyEx;
  call.texture = call.kind == DrawCall::Kind::kFill ? nullptr : white;
  call.wholeSource = true;
  call.target = ToSdl(rect);
  call.degrees = degrees;
  call.mod = color;
  frame_.Add(call);
}

void FrameRenderer::AddParents(ParentsPart part, const ScreenRect& rect) {
  DrawCall call;
  call.kind = DrawCall::Kind::kParents;
  call.picture = static_cast<std::size_t>(part);
  call.target = ToSdl(rect);
  frame_.Add(call);
}

void FrameRenderer::AddDisc(float x, float y, float radius, SDL_Color color) {
  DrawCall call;
  call.kind = DrawCall::Kind::kDisc;
  call.target = {x, y, radius, radius};
  call.mod = color;
  frame_.Add(call);
}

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
  const ScreenRect button = box.ToOutput(HouseAds::kCloseButton);
  const float radius = button.w / 2;
  AddDisc(button.centerX(), button.centerY() + radius * 0.06F, radius, {0, 0, 0, 70});
  AddDisc(button.centerX(), button.centerY(), radius, kCloseDisc);
  const float arm = radius * 1.1F;
  const float thickness = radius * 0.2F;
  for (const double degrees : {45.0, -45.0}) {
    FillRect({button.centerX() - arm / 2, button.centerY() - thickness / 2, arm, thickness},
             kCloseCross, degrees);
  }
}

}  // namespace toyroom::app
