#include "app/texture_cache.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "app/picture.h"
#include "app/svg_header.h"
#include "runtime/content/content_limits.h"

namespace toyroom::app {

namespace {

// Sizes are rounded up to a multiple of this, and kept within what any GPU takes.
constexpr int kSizeStep = 8;
constexpr int kLargest = 4096;

int Rounded(int pixels) {
  const int clamped = std::clamp(pixels, 1, kLargest);
  return std::min((clamped + kSizeStep - 1) / kSizeStep * kSizeStep, kLargest);
}

// Whether nothing shows through the surface anywhere, so that what lies under it need not be
// drawn at all.
bool AllOpaque(SDL_Surface& surface) {
  const SDL_PixelFormat& format = *surface.format;
  if (format.Amask == 0) return true;
  if (format.BytesPerPixel != 4) return false;
  if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; opaque && y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(
        static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      if ((row[x] & format.Amask) != format.Amask) {
        opaque = false;
        break;
      }
    }
  }
  if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
  return opaque;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, std::filesystem::path content,
                           std::size_t budgetBytes, Complaint complain, PictureStore* store)
    : renderer_(&renderer),
      pictures_(std::move(content)),
      budget_(budgetBytes),
      complain_(std::move(complain)),
      store_(store) {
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
  recency_.clear();
  entries_.clear();
  files_.clear();
  bytes_ = 0;
}

TextureCache::Key TextureCache::KeyOf(const std::string& source, int width, int height) {
  // A raster picture is one texture at its own size, whatever size it is drawn at.
  return {source, IsSvgPath(source) ? std::pair{Rounded(width), Rounded(height)} : std::pair{0, 0}};
}

SDL_Texture* TextureCache::Get(const std::string& source, int width, int height) {
  Key key = KeyOf(source, width, height);
  auto at = entries_.find(key);
  if (at == entries_.end()) {
    const auto [rasterWidth, rasterHeight] = key.second;
    // An SVG's size is known before it is rasterised, so the pictures it puts out go first:
    // its pixels and the driver's copy of them then take their place, not come on top of them.
    MakeRoom(static_cast<std::size_t>(rasterWidth) * static_cast<std::size_t>(rasterHeight) * 4);
    Entry loaded = Load(source, rasterWidth, rasterHeight, IsSvgPath(source));
    MakeRoom(loaded.bytes);
    bytes_ += loaded.bytes;
    at = entries_.emplace(std::move(key), std::move(loaded)).first;
    at->second.recency = recency_.insert(recency_.end(), &at->first);
  } else {
    recency_.splice(recency_.end(), recency_, at->second.recency);
  }
  at->second.usedInFrame = frame_;
  return at->second.texture.get();
}

bool TextureCache::Opaque(const std::string& source, int width, int height) const {
  const auto at = entries_.find(KeyOf(source, width, height));
  return at != entries_.end() && at->second.texture && at->second.opaque;
}

void TextureCache::MakeRoom(std::size_t needed) {
  auto next = recency_.begin();
  while (bytes_ + needed > budget_ && next != recency_.end()) {
    const auto at = entries_.find(**next);
    if (at->second.usedInFrame == frame_) {
      ++next;
      continue;
    }
    // Pictures that cannot be drawn stay remembered: they cost nothing and would complain
    // again.
    if (!at->second.texture) {
      ++next;
      continue;
    }
    bytes_ -= at->second.bytes;
    next = recency_.erase(next);
    entries_.erase(at);
  }
}

const std::optional<std::string>& TextureCache::Bytes(const std::string& source) {
  const auto at = files_.find(source);
  if (at != files_.end()) return at->second;
  return files_.emplace(source, pictures_.Read(source, runtime::ContentKind::kPicture).bytes)
      .first->second;
}

void TextureCache::Complain(const std::string& source, const std::string& why) {
  if (!complained_.insert(source).second) return;
  const std::string line = "toyroom: picture \"" + source + "\" " + why + "; it is not drawn";
  if (complain_) {
    complain_(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

TextureCache::Entry TextureCache::Load(const std::string& source, int width, int height,
                                       bool vector) {
  Entry entry;
  const std::optional<std::string>& bytes = Bytes(source);
  if (!bytes) {
    Complain(source, "cannot be read from the content folder");
    return entry;
  }
  if (bytes->empty()) {
    Complain(source, "does not decode");
    return entry;
  }
  const std::string key = vector && store_ != nullptr ? PictureKey(*bytes, width, height) : "";
  PictureStore::Picture kept = key.empty() ? PictureStore::Picture{} : store_->Find(key);
  SurfacePtr surface = std::move(kept.pixels);
  bool opaque = kept.opaque;
  if (!surface) {
    DecodedPicture picture =
        DecodePicture(*bytes, vector, width, height, runtime::ContentLimits{}.pictureSide);
    if (!picture.surface) {
      const bool plain = picture.problem == "the picture does not decode";
      Complain(source, plain ? "does not decode" : "does not decode: " + picture.problem);
      return entry;
    }
    surface = std::move(picture.surface);
    opaque = AllOpaque(*surface);
    if (!key.empty()) store_->Keep(key, *surface, opaque);
  }
  if (watch_) watch_(source, *surface, opaque);
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!entry.texture) return entry;
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  entry.bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
  entry.opaque = opaque;
  return entry;
}

}  // namespace toyroom::app
