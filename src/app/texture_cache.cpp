#include "app/texture_cache.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "app/picture.h"
#include "app/svg_header.h"
#include "runtime/content/content_limits.h"

namespace toyroom::app {

namespace {

// Sizes are rounded up to a multiple of this, and kept within what any GPU takes.
constexpr int kSizeStep = 8;
constexpr int kLargest = 4096;
// Rows of a picture rasterised between two frames: SVG art costs a few hundred instructions a
// pixel, so a band is a few milliseconds of a phone's frame.
constexpr std::size_t kRefinePixels = std::size_t{1} << 16;

// Gives 8 for 1 to 8, 16 for 9 and 4096 for 5000; zero and negative sizes become 8. Clamping first
// keeps the addition from overflowing.
int Rounded(int pixels) {
  const int clamped = std::clamp(pixels, 1, kLargest);
  return std::min((clamped + kSizeStep - 1) / kSizeStep * kSizeStep, kLargest);
}

// Whether nothing shows through the surface anywhere, so that what lies under it need not be
// drawn at all.
bool AllOpaque(SDL_Surface& surface) {
  const SDL_PixelFormat& format = *surface.format;
  if (format.Amask == 0) return true;
  // The loop below reads 32-bit pixels, so other sizes with alpha count as see-through, which at
  // worst means drawing what lies under them.
  if (format.BytesPerPixel != 4) return false;
  if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; opaque && y < surface.h; ++y) {
    // Rows are found by pitch, as a surface may pad them beyond its width.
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
                           std::size_t budgetBytes, Complaint complain, PictureStore* store,
                           const ShippedPictures* shipped)
    : renderer_(&renderer),
      pictures_(std::move(content)),
      budget_(budgetBytes),
      complain_(std::move(complain)),
      store_(store),
      shipped_(shipped) {
  white_.reset(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1));
  if (white_) {
    const Uint32 pixel = 0xFFFFFFFFU;
    SDL_UpdateTexture(white_.get(), nullptr, &pixel, sizeof pixel);
    SDL_SetTextureBlendMode(white_.get(), SDL_BLENDMODE_BLEND);
  }
}

TextureCache::~TextureCache() = default;

// Also drops exact rasters still waiting to be stored and a refinement under way. complained_ is
// kept, so a picture reported once stays quiet when loaded again.
void TextureCache::Clear() {
  refinement_.reset();
  keeping_.clear();
  recency_.clear();
  entries_.clear();
  files_.clear();
  bytes_ = 0;
}

std::pair<int, int> TextureCache::RasterSize(int width, int height) {
  return {Rounded(width), Rounded(height)};
}

TextureCache::Key TextureCache::KeyOf(const std::string& source, int width, int height) {
  // A raster picture is one texture at its own size, whatever size it is drawn at.
  return {source, IsSvgPath(source) ? RasterSize(width, height) : std::pair{0, 0}};
}

SDL_Texture* TextureCache::Get(const std::string& source, int width, int height) {
  Key key = KeyOf(source, width, height);
  auto at = entries_.find(key);
  // Only the first use of a key in a frame counts against the frame's budget; later draws of it
  // reuse the same texture.
  const bool newInFrame = at == entries_.end() || at->second.usedInFrame != frame_;
  if (newInFrame && IsSvgPath(source)) {
    const auto [rasterWidth, rasterHeight] = key.second;
    const double asked = static_cast<double>(rasterWidth) * static_cast<double>(rasterHeight) * 4.0;
    if (static_cast<double>(frameHeld_) + asked > static_cast<double>(frameBudget_)) {
      // As large as the room left allows, same shape; at the smallest step it is taken
      // anyway, and costs next to nothing.
      const double room =
          frameBudget_ > frameHeld_ ? static_cast<double>(frameBudget_ - frameHeld_) : 0.0;
      // Both sides shrink by the root of the area's ratio. For 800 x 400, asked is 1,280,000
      // bytes; with 320,000 left, shrink is 0.5 and the size becomes 400 x 200.
      const double shrink = std::sqrt(room / asked);
      auto smaller = [shrink](int side) {
        const int shrunk = static_cast<int>(side * shrink) / kSizeStep * kSizeStep;
        return std::max(kSizeStep, shrunk);
      };
      const std::pair<int, int> size{smaller(rasterWidth), smaller(rasterHeight)};
      if (size != key.second) {
        shrank_ = true;
        // The new size is tested again. Each side gets smaller until it reaches 8, and at 8 x 8
        // the size equals the key, so the recursion ends. Only the call that gets the texture adds
        // to frameHeld_.
        return Get(source, size.first, size.second);
      }
    }
  }
  if (at == entries_.end()) {
    const auto [rasterWidth, rasterHeight] = key.second;
    // An SVG's size is known before it is rasterised, so the pictures it puts out go first:
    // its pixels and the driver's copy of them then take their place, not come on top of them.
    MakeRoom(static_cast<std::size_t>(rasterWidth) * static_cast<std::size_t>(rasterHeight) * 4);
    Entry loaded = Load(source, rasterWidth, rasterHeight, IsSvgPath(source));
    // A raster picture's key is 0 x 0, so the call above reserved nothing for it; its size is
    // known only now.
    MakeRoom(loaded.bytes);
    bytes_ += loaded.bytes;
    at = entries_.emplace(std::move(key), std::move(loaded)).first;
    // The list holds the address of the key inside entries_, so that container must not move its
    // elements when others are added.
    at->second.recency = recency_.insert(recency_.end(), &at->first);
  } else {
    // Splicing moves the node itself, so the iterator kept in the entry stays valid.
    recency_.splice(recency_.end(), recency_, at->second.recency);
  }
  if (newInFrame) frameHeld_ += at->second.bytes;
  at->second.usedInFrame = frame_;
  return at->second.texture.get();
}

// Loads nothing: a picture not in the cache under this very size counts as see-through.
bool TextureCache::Opaque(const std::string& source, int width, int height) const {
  const auto at = entries_.find(KeyOf(source, width, height));
  return at != entries_.end() && at->second.texture && at->second.opaque;
}

void TextureCache::MakeRoom(std::size_t needed) {
  auto next = recency_.begin();
  while (bytes_ + needed > budget_ && next != recency_.end()) {
    const auto at = entries_.find(**next);
    // Textures used in this frame may already be in a caller's hands, so they stay even if the
    // budget is exceeded.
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
  // A failed read is remembered too, as an empty optional, and is not tried again until Clear.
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
  // An empty key means the store is neither searched nor written, as for raster pictures or
  // without a store.
  const std::string key = vector && store_ != nullptr ? PictureKey(*bytes, width, height) : "";
  PictureStore::Picture kept = key.empty() ? PictureStore::Picture{} : store_->Find(key);
  SurfacePtr surface = std::move(kept.pixels);
  bool opaque = kept.opaque;
  bool standIn = false;
  bool shippedExact = false;
  if (!surface && vector && shipped_ != nullptr) {
    ShippedPictures::Found found = shipped_->Find(PictureName(*bytes), width, height);
    surface = std::move(found.pixels);
    opaque = found.opaque;
    standIn = surface && !found.exact;
    shippedExact = surface && found.exact;
  }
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
  entry = Upload(*surface, opaque);
  entry.standIn = standIn && entry.texture;
  // Comes last because it moves the surface away, after the watcher and the upload have used it.
  // Refine does the saving later, outside the load.
  if (shippedExact && !key.empty()) keeping_.push_back({key, std::move(surface), opaque});
  return entry;
}

TextureCache::Entry TextureCache::Upload(SDL_Surface& surface, bool opaque) const {
  Entry entry;
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, &surface));
  if (!entry.texture) return entry;
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  entry.bytes = static_cast<std::size_t>(surface.w) * static_cast<std::size_t>(surface.h) * 4;
  entry.opaque = opaque;
  return entry;
}

bool TextureCache::refining() const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [](const auto& entry) { return entry.second.standIn; });
}

// Does one piece of work a call, a waiting save first, else a step of rasterising. True only when
// a texture was replaced.
bool TextureCache::Refine() {
  if (!keeping_.empty()) {
    const Keeping& next = keeping_.front();
    // store_ needs no check: both places that fill keeping_ do so only when there is a store.
    store_->Keep(next.key, *next.pixels, next.opaque);
    keeping_.erase(keeping_.begin());
    return false;
  }
  if (!refinement_) {
    // Most recently used last: what the frame just drawn shows comes first.
    const auto next = std::find_if(recency_.rbegin(), recency_.rend(),
                                   [this](const Key* key) { return entries_.at(*key).standIn; });
    if (next == recency_.rend()) return false;
    // Copied, because the entry may be evicted before the bands are done.
    const Key key = **next;
    const auto [width, height] = key.second;
    const std::optional<std::string>& bytes = Bytes(key.first);
    // With no exact raster to be had, the stand-in is what there is.
    if (!bytes) {
      entries_.at(key).standIn = false;
      return false;
    }
    const int maxSide = runtime::ContentLimits{}.pictureSide;
    std::optional<SvgInBands> bands = SvgInBands::Start(*bytes, width, height, maxSide);
    if (!bands) {
      // A drawing that cannot be done in bands is rasterised whole, in this one call.
      DecodedPicture whole = DecodePicture(*bytes, true, width, height, maxSide);
      if (!whole.surface) {
        entries_.at(key).standIn = false;
        return false;
      }
      return Replace(key, PictureKey(*bytes, width, height), std::move(whole.surface));
    }
    refinement_.emplace(Refinement{key, PictureKey(*bytes, width, height), std::move(*bands)});
  }
  SvgInBands& bands = refinement_->bands;
  if (!bands.Next(kRefinePixels)) {
    // Not failed means rows remain, so the next call goes on from here.
    if (!bands.failed()) return false;
    const auto at = entries_.find(refinement_->key);
    // Clearing the mark keeps Refine from picking the same failing picture for ever.
    if (at != entries_.end()) at->second.standIn = false;
    refinement_.reset();
    return false;
  }
  SurfacePtr exact = bands.Take();
  Refinement done = std::move(*refinement_);
  refinement_.reset();
  return Replace(done.key, std::move(done.storeKey), std::move(exact));
}

bool TextureCache::Replace(const Key& key, std::string storeKey, SurfacePtr exact) {
  const bool opaque = AllOpaque(*exact);
  const auto at = entries_.find(key);
  // If the entry was evicted meanwhile, the exact pixels go to the store alone.
  const bool shown = at != entries_.end() && at->second.standIn;
  // The exact pixels make a finer mask than the stand-in's.
  if (shown && watch_) watch_(key.first, *exact, opaque);
  // Uploaded before the next line moves the pixels away.
  Entry replaced = shown ? Upload(*exact, opaque) : Entry{};
  if (store_ != nullptr) keeping_.push_back({std::move(storeKey), std::move(exact), opaque});
  if (!shown) return false;
  Entry& entry = at->second;
  entry.standIn = false;
  if (!replaced.texture) return false;
  bytes_ = bytes_ - entry.bytes + replaced.bytes;
  replaced.usedInFrame = entry.usedInFrame;
  // Without the old list position, the entry could no longer be moved to the end by Get.
  replaced.recency = entry.recency;
  entry = std::move(replaced);
  MakeRoom(0);
  return true;
}

}  // namespace toyroom::app
