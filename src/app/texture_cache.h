#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/picture.h"
#include "app/picture_store.h"
#include "app/sdl_content_files.h"
#include "app/shipped_pictures.h"

namespace toyroom::app {

// The pictures of a run as textures of one renderer, kept across scenes within a memory
// budget, so that going back to a place costs its blits and not its rasterising again.
//
// An SVG is rasterised at the size it is drawn (rounded up to a step, so an animated scale
// does not rasterise every frame) and each size is kept; a PNG is decoded once and scaled by
// the renderer. When the pixels kept would pass the budget, the pictures used longest ago go
// first, but never one used in the current frame (a frame that needs more than the budget
// keeps what it needs until its end).
//
// A picture that is missing, outside the content folder or does not decode is remembered as
// such and draws nothing; the first time, one line naming the file goes to `complain`. The
// game plays on: `toyroom check` is where such a file is an error.
//
// With a PictureStore, an SVG is looked for there before it is rasterised, and kept there
// once it has been. With ShippedPictures, an SVG found in neither is drawn at once from the
// raster the game shipped, scaled when it was made at another size: such a stand-in is
// replaced by the exact raster a picture a frame (Refine), so none stays blurry.
class TextureCache {
 public:
  using Complaint = std::function<void(const std::string& line)>;
  // At a phone's 1280 x 720 a place's pictures take 5 to 6 MB, so this keeps the place and
  // the menu (a child goes back and forth between them) and some of the place before. A
  // picture past it is read back from the PictureStore, not rasterised again; what a texture
  // costs the GL driver beside its pixels counted here is a few per cent.
  static constexpr std::size_t kDefaultBudget = std::size_t{16} << 20;
  // Bytes of pictures one frame may hold (a shipped scene's first frame asks for 9 MB at most).
  // Past it an SVG is rasterised smaller and drawn scaled up: content that draws one picture
  // at forty sizes gets a blurred picture, not an exhausted phone. `toyroom check` warns of a
  // scene whose first frame needs it.
  static constexpr std::size_t kFrameBudget = std::size_t{48} << 20;

  // Complaints go to stderr when `complain` is empty. `store` and `shipped`, when given,
  // must outlive the cache.
  TextureCache(SDL_Renderer& renderer, std::filesystem::path content,
               std::size_t budgetBytes = kDefaultBudget, Complaint complain = {},
               PictureStore* store = nullptr, const ShippedPictures* shipped = nullptr);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Called before each frame's first Get: what it uses is safe from eviction until the next.
  void BeginFrame() {
    ++frame_;
    frameHeld_ = 0;
    shrank_ = false;
  }
  // The picture at content path `source` for a `width` x `height` pixel rectangle, or null
  // when there is no usable picture.
  SDL_Texture* Get(const std::string& source, int width, int height);
  // Whether every pixel of the picture that Get returned for these arguments is opaque
  // (false when there is none).
  bool Opaque(const std::string& source, int width, int height) const;
  // One white pixel: tinted and stretched, it draws a plain colour.
  SDL_Texture* white() { return white_.get(); }
  // Told of each picture's pixels as they are rasterised, decoded or read back, before they
  // become a texture (the pointer's masks are made from them). `opaque`: no pixel shows through.
  using PixelWatch =
      std::function<void(const std::string& source, SDL_Surface& pixels, bool opaque)>;
  void WatchPixels(PixelWatch watch) { watch_ = std::move(watch); }
  // Rasterises a band of rows of a picture drawn from a stand-in, at its exact size (the one
  // used most recently first); once its last band is done, the exact raster takes the
  // stand-in's place: true then, and what is on screen is stale. Called between frames, so
  // that a frame waits for one band at most.
  bool Refine();
  // Whether some picture is still drawn from a stand-in. A Refine may still have a picture to
  // keep in the store after it says no.
  bool refining() const;
  // Drops every picture (a resized window, a lost render device).
  void Clear();
  // Drops the files read for rasterising; the pictures stay.
  void ForgetFiles() { files_.clear(); }
  std::size_t size() const { return entries_.size(); }
  // Bytes of pixels kept.
  std::size_t bytes() const { return bytes_; }
  // Whether the current frame has so far asked for more than its budget, so that some picture
  // was rasterised smaller than it is drawn.
  bool shrank() const { return shrank_; }
  // The raster an SVG drawn `width` x `height` pixels is made at (its sides rounded up to a
  // step).
  static std::pair<int, int> RasterSize(int width, int height);
  // For tests: a frame budget other than kFrameBudget.
  void SetFrameBudget(std::size_t bytes) { frameBudget_ = bytes; }

 private:
  struct Deleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  };
  using Texture = std::unique_ptr<SDL_Texture, Deleter>;
  using Key = std::pair<std::string, std::pair<int, int>>;
  // Null textures remember pictures that cannot be drawn; they cost nothing.
  struct Entry {
    Texture texture;
    std::size_t bytes = 0;
    bool opaque = false;
    // Drawn from a shipped raster of another size until Refine puts the exact one in place.
    bool standIn = false;
    std::uint64_t usedInFrame = 0;
    std::list<const Key*>::iterator recency;
  };

  static Key KeyOf(const std::string& source, int width, int height);
  Entry Load(const std::string& source, int width, int height, bool vector);
  // The texture of `surface`, as an entry of the cache; no texture when the renderer has none.
  Entry Upload(SDL_Surface& surface, bool opaque) const;
  // Puts the exact raster of `key` in place of its stand-in (still kept when the stand-in has
  // gone meanwhile); false when there is none left to replace.
  bool Replace(const Key& key, std::string storeKey, SurfacePtr exact);
  const std::optional<std::string>& Bytes(const std::string& source);
  void MakeRoom(std::size_t needed);
  void Complain(const std::string& source, const std::string& why);

  SDL_Renderer* renderer_;
  SdlContentFiles pictures_;
  std::size_t budget_;
  Complaint complain_;
  PictureStore* store_;
  PixelWatch watch_;
  const ShippedPictures* shipped_;
  Texture white_;
  std::map<Key, Entry> entries_;
  // Least recently used first.
  std::list<const Key*> recency_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  std::size_t frameBudget_ = kFrameBudget;
  std::size_t frameHeld_ = 0;  // bytes of the pictures the current frame has used
  bool shrank_ = false;
  // File contents, so a new size of an SVG does not read the disk again.
  std::map<std::string, std::optional<std::string>> files_;
  std::set<std::string> complained_;
  // The stand-in being rasterised at its exact size, a band a frame.
  struct Refinement {
    Key key;
    std::string storeKey;
    SvgInBands bands;
  };
  std::optional<Refinement> refinement_;
  // Exact rasters to be kept in the store, one at each Refine: a refined picture put in place
  // (writing it out is the dearest step of its last frame), and a shipped one drawn as it is,
  // so that a later run reads its pixels instead of decoding the file again.
  struct Keeping {
    std::string key;
    SurfacePtr pixels;
    bool opaque;
  };
  std::vector<Keeping> keeping_;
};

}  // namespace toyroom::app
