#include "app/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>

#include "app/svg_header.h"

namespace toyroom::app {

namespace {

// Sizes are rounded up to a multiple of this, and kept within what any GPU takes.
constexpr int kSizeStep = 8;
constexpr int kLargest = 4096;

int Rounded(int pixels) {
  const int clamped = std::clamp(pixels, 1, kLargest);
  return std::min((clamped + kSizeStep - 1) / kSizeStep * kSizeStep, kLargest);
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, std::filesystem::path content)
    : renderer_(&renderer), pictures_(std::move(content)) {
  white_.reset(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1));
  if (white_) {
    const Uint32 pixel = 0xFFFFFFFFU;
    SDL_UpdateTexture(white_.get(), nullptr, &pixel, sizeof pixel);
    SDL_SetTextureBlendMode(white_.get(), SDL_BLENDMODE_BLEND);
  }
}

TextureCache::~TextureCache() = default;

void TextureCache::Clear() {
  textures_.clear();
  files_.clear();
}

SDL_Texture* TextureCache::Get(const std::string& source, int width, int height) {
  const bool vector = IsSvgPath(source);
  // A raster picture is one texture at its own size, whatever size it is drawn at.
  const Key key{source, vector ? std::pair{Rounded(width), Rounded(height)} : std::pair{0, 0}};
  const auto at = textures_.find(key);
  if (at != textures_.end()) return at->second.get();
  SDL_Texture* texture = Load(source, key.second.first, key.second.second, vector);
  textures_.emplace(key, Texture(texture));
  return texture;
}

const std::optional<std::string>& TextureCache::Bytes(const std::string& source) {
  const auto at = files_.find(source);
  if (at != files_.end()) return at->second;
  return files_.emplace(source, pictures_.Read(source, runtime::ContentKind::kPicture).bytes)
      .first->second;
}

SDL_Texture* TextureCache::Load(const std::string& source, int width, int height, bool vector) {
  const std::optional<std::string>& bytes = Bytes(source);
  if (!bytes || bytes->empty()) return nullptr;
  if (vector && !SvgHasSize(*bytes)) return nullptr;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  if (stream == nullptr) return nullptr;
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
      vector ? IMG_LoadSizedSVG_RW(stream, width, height) : IMG_Load_RW(stream, 0));
  SDL_RWclose(stream);
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace toyroom::app
