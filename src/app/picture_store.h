#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "app/surface.h"

namespace toyroom::app {

// Rasterised pictures kept between runs: rasterising an SVG costs hundreds of instructions a
// pixel, reading its pixels back a few, so a later start (and a first visit of a place in a
// later run) reads what an earlier run drew. Keys name a picture's bytes and size, so an
// edited picture is a new key and never finds stale pixels.
class PictureStore {
 public:
  struct Picture {
    SurfacePtr pixels;    // ARGB8888; null when nothing is kept under the key
    bool opaque = false;  // no pixel shows through
  };

  virtual ~PictureStore() = default;
  virtual Picture Find(const std::string& key) = 0;
  virtual void Keep(const std::string& key, SDL_Surface& pixels, bool opaque) = 0;
};

// A folder of raw pixel files, one a key, within a budget of bytes on disk: past it the files
// this store wrote longest ago go (by its own count of writes, kept in each file, never by the
// file system's clocks).
//
// Nothing on disk is trusted. A file is opened only when it is a regular file (never through a
// link, never blocking on a FIFO), and read only when its size is exactly what its header
// claims, within 4096 pixels a side, before anything is allocated; each file names its own key
// and carries a checksum of its header and pixels, checked on every read. A file that fails any
// of these is a miss: it is removed, and the picture is rasterised and kept again. Files are
// written aside and renamed into place, so a stopped run leaves no half-written file under a
// key; what such a run left aside is swept on the store's first write, when the folder is
// listed once to learn what is in it. A write then costs the file alone, never a scan.
class FolderPictureStore final : public PictureStore {
 public:
  // A phone's share for a cache: a place's pictures at 1280 x 720 take 5 to 6 MB.
  static constexpr std::size_t kDefaultBudget = std::size_t{16} << 20;

  explicit FolderPictureStore(std::filesystem::path folder,
                              std::size_t budgetBytes = kDefaultBudget);

  Picture Find(const std::string& key) override;
  void Keep(const std::string& key, SDL_Surface& pixels, bool opaque) override;

  // Bytes of the files this store knows it holds (after its first write, all of the folder's).
  std::size_t bytes() const { return bytes_; }

 private:
  struct Kept {
    std::size_t bytes = 0;
    std::uint64_t written = 0;  // the store's count of writes when this file was written
  };
  void LearnFolder();
  void Forget(const std::string& key);
  void Note(const std::string& key, Kept kept);

  std::filesystem::path folder_;
  std::size_t budget_;
  bool learned_ = false;
  std::uint64_t writes_ = 0;
  std::size_t bytes_ = 0;
  std::unordered_map<std::string, Kept> kept_;
  std::set<std::pair<std::uint64_t, std::string>> byAge_;  // oldest written first
};

// What names the picture with these bytes at any size: its key without the size.
std::string PictureName(const std::string& bytes);
// The key of the picture with these bytes rasterised at `width` x `height`.
std::string PictureKey(const std::string& bytes, int width, int height);

// What is wrong with the stored picture file `bytes` as the store would read it under `key`,
// or nothing when it reads: the same checks as Find, on bytes in memory (for the fuzzer).
std::optional<std::string> StoredPictureFault(const std::string& bytes, const std::string& key);

// The folder for pictures kept between runs: the user's cache folder on the desktop
// ($XDG_CACHE_HOME/toyroom/pictures, else ~/.cache/toyroom/pictures), the app's own folder
// where the system gives one instead (Android); empty when there is none.
std::filesystem::path PictureCacheFolder();

}  // namespace toyroom::app
