#include "app/picture_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "runtime/content/content_limits.h"

namespace toyroom::app {

namespace fs = std::filesystem;

namespace {

// Raised whenever the layout changes: files of another layout are misses, and are replaced.
constexpr std::array<char, 8> kMagic{'T', 'O', 'Y', 'P', 'I', 'X', '0', '3'};

// The fixed part of a file, in the machine's own byte order (a store never leaves its machine;
// the shipped folder is made on the machine that builds the package for its own architecture).
// The key's bytes follow it, then the pixels, ARGB8888 row by row without padding.
struct Header {
  char magic[8];
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t opaque;
  std::uint32_t keyLength;
  std::uint64_t written;   // the store's count of writes, for pruning oldest first
  std::uint64_t checksum;  // of the fields above but the magic, the key and the pixels
};
static_assert(sizeof(Header) == 40, "the header is written as it lies in memory");

// Keys are short names the store makes itself; a longer claim is a damaged file.
constexpr std::uint32_t kLongestKey = 256;
// Past this many files the oldest go too, however small: the folder stays quick to list.
constexpr std::size_t kMostFiles = 4096;
constexpr std::uint64_t kMostWrites = std::uint64_t{1} << 48;
constexpr const char* kExtension = ".pixels";
constexpr const char* kAside = ".partial";

// A 64-bit checksum, four words at a time so that the multiplies overlap: a full-screen
// picture (3.7 MB) costs about a millisecond, a small part of reading it from disk. Not a
// defence against a forger, only against damage and mix-ups, which it finds all but surely.
std::uint64_t Checksum(const void* data, std::size_t size, std::uint64_t seed) {
  constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
  constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
  auto round = [](std::uint64_t lane, std::uint64_t word) {
    lane += word * kPrime2;
    lane = (lane << 31) | (lane >> 33);
    return lane * kPrime1;
  };
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::uint64_t lanes[4] = {seed + kPrime1, seed ^ kPrime2, seed - kPrime1, ~seed};
  std::size_t at = 0;
  for (; at + 32 <= size; at += 32) {
    for (int i = 0; i < 4; ++i) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes + at + static_cast<std::size_t>(i) * 8, 8);
      lanes[i] = round(lanes[i], word);
    }
  }
  std::uint64_t hash = size * kPrime1;
  for (const std::uint64_t lane : lanes)
    hash = round(hash ^ lane, lane);
  for (; at < size; ++at)
    hash = round(hash, bytes[at]);
  hash ^= hash >> 29;
  hash *= kPrime2;
  return hash ^ (hash >> 32);
}

std::uint64_t ChecksumOf(const Header& header, const std::string& key, const void* pixels,
                         std::size_t pixelBytes) {
  const auto* fields = reinterpret_cast<const unsigned char*>(&header) + sizeof header.magic;
  std::uint64_t sum = Checksum(fields, offsetof(Header, checksum) - sizeof header.magic, 0);
  sum = Checksum(key.data(), key.size(), sum);
  return Checksum(pixels, pixelBytes, sum);
}

std::size_t PixelBytes(const Header& header) {
  return std::size_t{header.width} * header.height * 4;
}

// What is wrong with a header read from a file of `fileSize` bytes, before anything past it is
// read or allocated.
std::optional<std::string> HeaderFault(const Header& header, std::uint64_t fileSize) {
  const auto largest = static_cast<std::uint32_t>(runtime::ContentLimits{}.pictureSide);
  if (!std::equal(kMagic.begin(), kMagic.end(), header.magic)) return "not a picture file";
  if (header.width == 0 || header.height == 0 || header.width > largest ||
      header.height > largest) {
    return "a picture size past 4096 a side";
  }
  if (header.keyLength == 0 || header.keyLength > kLongestKey) return "a key of no likely length";
  // Far past any count a store reaches, and it must stay able to count on.
  if (header.written == 0 || header.written > kMostWrites) return "a count of writes past belief";
  if (fileSize != sizeof(Header) + header.keyLength + PixelBytes(header)) {
    return "a file size other than its header claims";
  }
  return std::nullopt;
}

// Reads a stored picture through `read` (which fills exactly the bytes asked or fails) from a
// file of `fileSize` bytes: the picture, or why not.
using Reader = std::function<bool(void* into, std::size_t size)>;
struct Read {
  PictureStore::Picture picture;
  std::string fault;
};

Read ReadPicture(const Reader& read, std::uint64_t fileSize, const std::string& key) {
  Header header{};
  if (fileSize < sizeof header || !read(&header, sizeof header))
    return {{}, "shorter than a header"};
  if (auto fault = HeaderFault(header, fileSize)) return {{}, *fault};
  std::string named(header.keyLength, '\0');
  if (!read(named.data(), named.size())) return {{}, "cannot be read"};
  if (named != key) return {{}, "another picture's file"};
  const std::size_t size = PixelBytes(header);
  // Read straight into memory the surface takes over: a full-screen picture is 3.7 MB, and
  // neither clearing nor copying it again is free at start-up.
  void* pixels = SDL_malloc(size);
  if (pixels == nullptr) return {{}, "no memory"};
  if (!read(pixels, size)) {
    SDL_free(pixels);
    return {{}, "cannot be read"};
  }
  if (ChecksumOf(header, key, pixels, size) != header.checksum) {
    SDL_free(pixels);
    return {{}, "its checksum does not match"};
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels, static_cast<int>(header.width), static_cast<int>(header.height), 32,
      static_cast<int>(header.width * 4), SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    SDL_free(pixels);
    return {{}, "no memory"};
  }
  // The surface frees the pixels with itself.
  surface->flags &= ~static_cast<Uint32>(SDL_PREALLOC);
  return {{std::move(surface), header.opaque != 0}, {}};
}

bool ReadAll(int fd, void* into, std::size_t size) {
  auto* at = static_cast<char*>(into);
  while (size > 0) {
    const ssize_t got = ::read(fd, at, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    at += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

bool WriteAll(int fd, const void* from, std::size_t size) {
  const auto* at = static_cast<const char*>(from);
  while (size > 0) {
    const ssize_t put = ::write(fd, at, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    at += put;
    size -= static_cast<std::size_t>(put);
  }
  return true;
}

class File {
 public:
  explicit File(int fd) : fd_(fd) {}
  ~File() {
    if (fd_ >= 0) ::close(fd_);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  int fd() const { return fd_; }
  void Reset(int fd) {
    Close();
    fd_ = fd;
  }
  // Closes now, for a writer that must know the close went well.
  bool Close() {
    const int fd = std::exchange(fd_, -1);
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

enum class Opened { kFile, kNone, kDamaged };

// Opens `path` for reading only when it is a regular file: never through a link, and without
// blocking on a FIFO (which is then seen for what it is by fstat).
Opened OpenRegular(const fs::path& path, File& file, struct stat& status) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? Opened::kNone : Opened::kDamaged;
  file.Reset(fd);
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return Opened::kDamaged;
  return Opened::kFile;
}

// Takes whatever stands at `path` away: a file, a link (not what it points at) or a folder.
void RemoveAt(const fs::path& path) {
  std::error_code error;
  if (fs::is_directory(fs::symlink_status(path, error))) {
    fs::remove_all(path, error);
  } else {
    fs::remove(path, error);
  }
}

fs::path FileOf(const fs::path& folder, const std::string& key) {
  return folder / (key + kExtension);
}

bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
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

std::optional<std::string> StoredPictureFault(const std::string& bytes, const std::string& key) {
  std::size_t at = 0;
  const Reader read = [&](void* into, std::size_t size) {
    if (size > bytes.size() - at) return false;
    std::memcpy(into, bytes.data() + at, size);
    at += size;
    return true;
  };
  Read got = ReadPicture(read, bytes.size(), key);
  if (got.picture.pixels) return std::nullopt;
  return got.fault;
}

fs::path PictureCacheFolder() {
#if defined(__linux__) && !defined(__ANDROID__)
  const char* cache = std::getenv("XDG_CACHE_HOME");
  // The base directory rules: a relative path there is to be ignored.
  if (cache != nullptr && cache[0] == '/') return fs::path(cache) / "toyroom" / "pictures";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return fs::path(home) / ".cache" / "toyroom" / "pictures";
  return {};
#else
  char* own = SDL_GetPrefPath("", "toyroom");
  if (own == nullptr) return {};
  fs::path folder = fs::path(own) / "pictures";
  SDL_free(own);
  return folder;
#endif
}

FolderPictureStore::FolderPictureStore(fs::path folder, std::size_t budgetBytes)
    : folder_(std::move(folder)), budget_(budgetBytes) {}

PictureStore::Picture FolderPictureStore::Find(const std::string& key) {
  if (folder_.empty()) return {};
  const fs::path path = FileOf(folder_, key);
  File file(-1);
  struct stat status {};
  const Opened opened = OpenRegular(path, file, status);
  if (opened == Opened::kNone) return {};
  if (opened == Opened::kFile) {
    const int fd = file.fd();
    Read got = ReadPicture([fd](void* into, std::size_t size) { return ReadAll(fd, into, size); },
                           static_cast<std::uint64_t>(status.st_size), key);
    if (got.picture.pixels) {
      // Written by another game running beside this one: counted from now on.
      if (learned_ && !kept_.contains(key)) {
        Note(key, {static_cast<std::size_t>(status.st_size), writes_ + 1});
        ++writes_;
      }
      return std::move(got.picture);
    }
  }
  // What fails is made again.
  file.Close();
  RemoveAt(path);
  Forget(key);
  return {};
}

void FolderPictureStore::Forget(const std::string& key) {
  const auto at = kept_.find(key);
  if (at == kept_.end()) return;
  bytes_ -= at->second.bytes;
  byAge_.erase({at->second.written, key});
  kept_.erase(at);
}

void FolderPictureStore::Note(const std::string& key, Kept kept) {
  Forget(key);
  writes_ = std::max(writes_, kept.written);
  bytes_ += kept.bytes;
  kept_.emplace(key, kept);
  // Two games at once may each write the same count: both files are kept in mind.
  byAge_.emplace(kept.written, key);
}

void FolderPictureStore::LearnFolder() {
  learned_ = true;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
    const std::string name = entry.path().filename().string();
    // Left by a run that stopped while writing (or by one writing now, which then keeps
    // nothing: a cache can afford that).
    if (EndsWith(name, kAside)) {
      RemoveAt(entry.path());
      continue;
    }
    if (!EndsWith(name, kExtension)) continue;
    const std::string key = name.substr(0, name.size() - std::strlen(kExtension));
    File file(-1);
    struct stat status {};
    Header header{};
    const bool fits = OpenRegular(entry.path(), file, status) == Opened::kFile &&
                      ReadAll(file.fd(), &header, sizeof header) &&
                      !HeaderFault(header, static_cast<std::uint64_t>(status.st_size)) &&
                      header.keyLength == key.size();
    if (!fits) {
      file.Close();
      RemoveAt(entry.path());
      continue;
    }
    Note(key, {static_cast<std::size_t>(status.st_size), header.written});
  }
}

void FolderPictureStore::Keep(const std::string& key, SDL_Surface& picture, bool opaque) {
  if (key.empty() || key.size() > kLongestKey) return;
  SurfacePtr pixels(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!pixels || pixels->pitch != pixels->w * 4) return;
  Header header{};
  std::copy(kMagic.begin(), kMagic.end(), header.magic);
  header.width = static_cast<std::uint32_t>(pixels->w);
  header.height = static_cast<std::uint32_t>(pixels->h);
  header.opaque = opaque ? 1U : 0U;
  header.keyLength = static_cast<std::uint32_t>(key.size());
  const std::size_t pixelBytes = PixelBytes(header);
  const std::size_t size = sizeof header + key.size() + pixelBytes;
  // A picture larger than the whole budget would only push everything else out, then itself.
  if (size > budget_) return;

  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) return;
  if (!learned_) LearnFolder();
  header.written = writes_ + 1;
  header.checksum = ChecksumOf(header, key, pixels->pixels, pixelBytes);

  // Written aside under a name of this process and renamed: a run stopped half-way leaves no
  // damaged file under the key, and two games at once never write into one file.
  const fs::path file = FileOf(folder_, key);
  const fs::path aside = file.string() + "." + std::to_string(::getpid()) + kAside;
  {
    File out(::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
    const bool written = out.fd() >= 0 && WriteAll(out.fd(), &header, sizeof header) &&
                         WriteAll(out.fd(), key.data(), key.size()) &&
                         WriteAll(out.fd(), pixels->pixels, pixelBytes);
    if (!out.Close() || !written) {
      fs::remove(aside, error);
      return;
    }
  }
  if (::rename(aside.c_str(), file.c_str()) != 0) {
    // Something that is no file stands under the key (a folder): it goes, and the file takes
    // its place.
    RemoveAt(file);
    if (::rename(aside.c_str(), file.c_str()) != 0) {
      fs::remove(aside, error);
      return;
    }
  }
  Note(key, {size, header.written});
  while ((bytes_ > budget_ || kept_.size() > kMostFiles) && byAge_.size() > 1) {
    const std::string oldest = byAge_.begin()->second;
    RemoveAt(FileOf(folder_, oldest));
    Forget(oldest);
  }
}

}  // namespace toyroom::app
