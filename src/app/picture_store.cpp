#include "app/picture_store.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

namespace toyroom::app {

namespace fs = std::filesystem;

namespace {

constexpr std::array<char, 8> kMagic{'T', 'O', 'Y', 'P', 'I', 'X', '0', '2'};
// Magic, then width, height and whether the picture is opaque.
constexpr std::size_t kHeader = kMagic.size() + 3 * sizeof(std::uint32_t);
// Sizes past any picture's are a damaged file, not a reason to allocate.
constexpr std::uint32_t kLargest = 8192;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

fs::path FileOf(const fs::path& folder, const std::string& key) {
  return folder / (key + ".pixels");
}

PictureStore::Picture Read(const fs::path& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return {};
  char header[kHeader];
  if (std::fread(header, 1, kHeader, file.get()) != kHeader ||
      !std::equal(kMagic.begin(), kMagic.end(), header)) {
    return {};
  }
  std::uint32_t fields[3];
  std::memcpy(fields, header + kMagic.size(), sizeof fields);
  const auto [width, height, opaque] = fields;
  if (width == 0 || height == 0 || width > kLargest || height > kLargest) return {};
  const std::size_t size = std::size_t{width} * height * 4;
  // Read straight into memory the surface takes over: a full-screen picture is 3.7 MB, and
  // neither clearing nor copying it again is free at start-up.
  void* pixels = SDL_malloc(size);
  if (pixels == nullptr) return {};
  char past = 0;
  if (std::fread(pixels, 1, size, file.get()) != size || std::fread(&past, 1, 1, file.get()) != 0) {
    SDL_free(pixels);
    return {};
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels, static_cast<int>(width), static_cast<int>(height), 32, static_cast<int>(width * 4),
      SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    SDL_free(pixels);
    return {};
  }
  // The surface frees the pixels with itself.
  surface->flags &= ~static_cast<Uint32>(SDL_PREALLOC);
  return {std::move(surface), opaque != 0};
}

}  // namespace

std::string PictureName(const std::string& bytes) {
  // FNV-1a over the bytes: a different picture under the same file name is a different name.
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  char name[48];
  std::snprintf(name, sizeof name, "%016llx-%zu", static_cast<unsigned long long>(hash),
                bytes.size());
  return name;
}

std::string PictureKey(const std::string& bytes, int width, int height) {
  return PictureName(bytes) + "-" + std::to_string(width) + "x" + std::to_string(height);
}

FolderPictureStore::FolderPictureStore(fs::path folder, std::size_t budgetBytes)
    : folder_(std::move(folder)), budget_(budgetBytes) {}

PictureStore::Picture FolderPictureStore::Find(const std::string& key) {
  return Read(FileOf(folder_, key));
}

void FolderPictureStore::Keep(const std::string& key, SDL_Surface& picture, bool opaque) {
  SurfacePtr pixels(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!pixels) return;
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) return;
  const std::size_t row = static_cast<std::size_t>(pixels->w) * 4;
  // Written aside and renamed, so that a run stopped half-way leaves no damaged file under
  // the key.
  const fs::path file = FileOf(folder_, key);
  const fs::path partial = file.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    const std::uint32_t fields[3] = {static_cast<std::uint32_t>(pixels->w),
                                     static_cast<std::uint32_t>(pixels->h), opaque ? 1U : 0U};
    out.write(kMagic.data(), kMagic.size());
    out.write(reinterpret_cast<const char*>(fields), sizeof fields);
    for (int y = 0; y < pixels->h; ++y) {
      out.write(
          static_cast<const char*>(pixels->pixels) + static_cast<std::ptrdiff_t>(y) * pixels->pitch,
          static_cast<std::streamsize>(row));
    }
    if (!out) {
      out.close();
      fs::remove(partial, error);
      return;
    }
  }
  fs::rename(partial, file, error);
  if (error) {
    fs::remove(partial, error);
    return;
  }
  Prune();
}

void FolderPictureStore::Prune() {
  std::vector<std::pair<fs::file_time_type, fs::path>> files;
  std::uintmax_t total = 0;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
    if (entry.path().extension() != ".pixels") continue;
    const std::uintmax_t size = entry.file_size(error);
    if (error) continue;
    total += size;
    files.emplace_back(entry.last_write_time(error), entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const auto& [written, path] : files) {
    if (total <= budget_) break;
    const std::uintmax_t size = fs::file_size(path, error);
    if (fs::remove(path, error)) total -= size;
  }
}

}  // namespace toyroom::app
