#include "app/shipped_pictures.h"

#include <png.h>

#include <charconv>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

namespace toyroom::app {

namespace fs = std::filesystem;

namespace {

// libpng reports a damaged file here; the game says nothing of it in play (the file reads as
// none) and libpng must not print it either.
[[noreturn]] void Refuse(png_structp png, png_const_charp /*message*/) {
  png_longjmp(png, 1);
}
void Ignore(png_structp /*png*/, png_const_charp /*message*/) {}

constexpr const char* kExtension = ".png";
// Sizes past any picture's are a damaged file, not a reason to allocate.
constexpr png_uint_32 kLargest = 8192;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// "NAME-WxH" into its name and size; false for any other file name.
bool Parse(const std::string& stem, std::string& name, int& width, int& height) {
  const std::size_t dash = stem.rfind('-');
  const std::size_t by = stem.rfind('x');
  if (dash == std::string::npos || by == std::string::npos || by < dash) return false;
  const char* end = stem.data() + stem.size();
  const auto w = std::from_chars(stem.data() + dash + 1, stem.data() + by, width);
  const auto h = std::from_chars(stem.data() + by + 1, end, height);
  if (w.ec != std::errc{} || w.ptr != stem.data() + by || h.ec != std::errc{} || h.ptr != end ||
      width <= 0 || height <= 0) {
    return false;
  }
  name = stem.substr(0, dash);
  return true;
}

ShippedPictures::Found Decode(const fs::path& path) {
  FilePtr file(std::fopen(path.c_str(), "rb"));
  if (!file) return {};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Refuse, Ignore);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return {};
  }
  // Made before libpng may jump back, so that nothing needs freeing past the jump but what
  // this frame holds.
  SurfacePtr surface;
  std::vector<png_byte> row;
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_read_struct(&png, &info, nullptr);
    return {};
  }
  png_init_io(png, file.get());
  // The files came with the game and are read before anything shows: a damaged one decodes
  // to wrong colours at worst, so the checksums, a fifth of the work, are not computed.
  png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const int type = png_get_color_type(png, info);
  if (png_get_bit_depth(png, info) != 8 ||
      (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGB_ALPHA) || width > kLargest ||
      height > kLargest) {
    png_destroy_read_struct(&png, &info, nullptr);
    return {};
  }
  const bool opaque = type == PNG_COLOR_TYPE_RGB;
  surface.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height),
                                               32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    png_destroy_read_struct(&png, &info, nullptr);
    return {};
  }
  // A row at a time, turned into the game's own pixels by one plain loop: libpng's channel
  // swap and filler take a pass each, as long as the decoding itself.
  const std::size_t channels = opaque ? 3 : 4;
  row.resize(std::size_t{width} * channels);
  for (png_uint_32 y = 0; y < height; ++y) {
    png_read_row(png, row.data(), nullptr);
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
    const png_byte* in = row.data();
    if (opaque) {
      for (png_uint_32 x = 0; x < width; ++x, in += 3)
        out[x] = 0xFF000000U | Uint32{in[0]} << 16 | Uint32{in[1]} << 8 | in[2];
    } else {
      for (png_uint_32 x = 0; x < width; ++x, in += 4)
        out[x] = Uint32{in[3]} << 24 | Uint32{in[0]} << 16 | Uint32{in[1]} << 8 | in[2];
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return {std::move(surface), opaque, false};
}

}  // namespace

ShippedPictures::ShippedPictures(const fs::path& folder) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() != kExtension) continue;
    std::string name;
    int width = 0;
    int height = 0;
    if (Parse(entry.path().stem().string(), name, width, height)) {
      files_[name].push_back({width, height, entry.path()});
    }
  }
}

ShippedPictures::Found ShippedPictures::Find(const std::string& name, int width, int height) const {
  const auto at = files_.find(name);
  if (at == files_.end()) return {};
  const File* best = nullptr;
  for (const File& file : at->second) {
    if (file.width == width && file.height == height) {
      best = &file;
      break;
    }
    if (best == nullptr || file.width * file.height > best->width * best->height) best = &file;
  }
  Found found = Decode(best->path);
  found.exact = found.pixels && best->width == width && best->height == height;
  return found;
}

bool ShippedPictures::Write(const fs::path& folder, const std::string& key, SDL_Surface& pixels,
                            bool opaque) {
  SurfacePtr bgra(SDL_ConvertSurfaceFormat(&pixels, SDL_PIXELFORMAT_BGRA32, 0));
  if (!bgra) return false;
  const fs::path path = folder / (key + kExtension);
  FilePtr file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Refuse, Ignore);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(bgra->h));
  for (int y = 0; y < bgra->h; ++y) {
    rows[static_cast<std::size_t>(y)] =
        static_cast<png_bytep>(bgra->pixels) + static_cast<std::ptrdiff_t>(y) * bgra->pitch;
  }
  // libpng reports a failure by jumping back here.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(bgra->w), static_cast<png_uint_32>(bgra->h), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The first run reads these before anything shows, so they are made to read fast: no row
  // filter (drawn art is mostly runs of one colour, which deflate finds as well unfiltered,
  // and the files come out smaller) and the strongest compression, which costs only the
  // build.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  png_set_bgr(png);
  // An opaque picture's alpha bytes are left out of the file.
  if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fflush(file.get()) == 0 && std::ferror(file.get()) == 0;
}

}  // namespace toyroom::app
