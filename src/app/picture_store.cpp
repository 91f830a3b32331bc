#include "app/picture_store.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

#include "runtime/content.h"

namespace toyroom::app {

namespace fs = std::filesystem;

namespace {

constexpr std::array<char, 8> kMagic{'T', 'O', 'Y', 'P', 'I', 'X', '0', '1'};
// Magic, width, height.
constexpr std::size_t kHeader = kMagic.size() + 2 * sizeof(std::uint32_t);

}  // namespace

std::string PictureKey(const std::string& bytes, int width, int height) {
  // FNV-1a over the bytes: a different picture under the same name is a different key.
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  char key[64];
  std::snprintf(key, sizeof key, "%016llx-%zu-%dx%d", static_cast<unsigned long long>(hash),
                bytes.size(), width, height);
  return key;
}

FolderPictureStore::FolderPictureStore(fs::path folder, std::size_t budgetBytes)
    : folder_(std::move(folder)), budget_(budgetBytes) {}

fs::path FolderPictureStore::FileOf(const std::string& key) const {
  return folder_ / (key + ".pixels");
}

PictureSurface FolderPictureStore::Find(const std::string& key) {
  const std::optional<std::string> bytes = runtime::ReadFile(FileOf(key));
  if (!bytes || bytes->size() < kHeader ||
      !std::equal(kMagic.begin(), kMagic.end(), bytes->begin())) {
    return nullptr;
  }
  std::uint32_t size[2];
  std::memcpy(size, bytes->data() + kMagic.size(), sizeof size);
  const std::size_t row = std::size_t{size[0]} * 4;
  // Sizes past any picture's are a damaged file, not a reason to allocate.
  constexpr std::uint32_t kLargest = 8192;
  if (size[0] == 0 || size[1] == 0 || size[0] > kLargest || size[1] > kLargest ||
      bytes->size() != kHeader + row * size[1]) {
    return nullptr;
  }
  const int width = static_cast<int>(size[0]);
  const int height = static_cast<int>(size[1]);
  PictureSurface surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  for (int y = 0; y < height; ++y) {
    std::memcpy(
        static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
        bytes->data() + kHeader + row * static_cast<std::size_t>(y), row);
  }
  return surface;
}

void FolderPictureStore::Keep(const std::string& key, SDL_Surface& surface) {
  PictureSurface pixels(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!pixels) return;
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) return;
  const std::size_t row = static_cast<std::size_t>(pixels->w) * 4;
  // Written aside and renamed, so that a run stopped half-way leaves no damaged file under
  // the key.
  const fs::path file = FileOf(key);
  const fs::path partial = file.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    const std::uint32_t size[2] = {static_cast<std::uint32_t>(pixels->w),
                                   static_cast<std::uint32_t>(pixels->h)};
    out.write(kMagic.data(), kMagic.size());
    out.write(reinterpret_cast<const char*>(size), sizeof size);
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
