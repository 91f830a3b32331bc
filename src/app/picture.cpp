#include "app/picture.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cmath>

#include "app/svg_header.h"

namespace toyroom::app {

namespace {

std::string TooLarge(double width, double height, int maxSide) {
  return "the picture is " + std::to_string(std::llround(width)) + " x " +
         std::to_string(std::llround(height)) + " pixels; at most " + std::to_string(maxSide) +
         " a side";
}

DecodedPicture DecodePng(std::string_view bytes, int maxSide) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    return {nullptr, "the picture does not decode"};
  }
  if (image.width > static_cast<png_uint_32>(maxSide) ||
      image.height > static_cast<png_uint_32>(maxSide)) {
    // A successful begin leaves reader state behind the image, so each return before the finish
    // call must free it. A failed begin, and the finish call whether it succeeds or not, free it
    // themselves.
    png_image_free(&image);
    return {nullptr, TooLarge(image.width, image.height, maxSide)};
  }
  image.format = PNG_FORMAT_RGBA;
  // RGBA32 means bytes in the order R, G, B, A on either endianness, matching what PNG_FORMAT_RGBA
  // writes.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                    static_cast<int>(image.height), 32,
                                                    SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    png_image_free(&image);
    return {nullptr, "no memory for the picture"};
  }
  // One byte a component, so the stride in components is the pitch.
  if (png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr) == 0) {
    return {nullptr, "the picture does not decode"};
  }
  return {std::move(surface), {}};
}

SurfacePtr Rasterise(std::string_view bytes, int width, int height) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return nullptr;
  SurfacePtr surface(IMG_LoadSizedSVG_RW(stream, width, height));
  SDL_RWclose(stream);
  return surface;
}

DecodedPicture DecodeSvg(std::string_view bytes, int width, int height, int maxSide) {
  if (const std::optional<std::string> problem = SvgProblem(bytes)) return {nullptr, *problem};
  const SvgSize size = *SvgDeclaredSize(bytes);
  if (size.width > maxSide || size.height > maxSide) {
    return {nullptr, TooLarge(size.width, size.height, maxSide)};
  }
  SurfacePtr surface = Rasterise(bytes, width, height);
  if (!surface) return {nullptr, "the picture does not decode"};
  return {std::move(surface), {}};
}

}  // namespace

DecodedPicture DecodePicture(std::string_view bytes, bool vector, int width, int height,
                             int maxSide) {
  // SDL_RWFromConstMem takes the length as an int, so the cast in DecodeSvg relies on this bound.
  if (bytes.size() > static_cast<std::size_t>(SDL_MAX_SINT32)) {
    return {nullptr, "the picture does not decode"};
  }
  return vector ? DecodeSvg(bytes, width, height, maxSide) : DecodePng(bytes, maxSide);
}

std::optional<SvgInBands> SvgInBands::Start(std::string bytes, int width, int height, int maxSide) {
  if (bytes.size() > static_cast<std::size_t>(SDL_MAX_SINT32) || SvgProblem(bytes)) {
    return std::nullopt;
  }
  const std::optional<SvgFrame> frame = SvgFrameOf(bytes);
  if (!frame || frame->size.width > maxSide || frame->size.height > maxSide) return std::nullopt;
  // A band is a strip of the viewBox, which maps onto the picture alike in both directions only
  // when the whole viewBox does.
  const double across = frame->box.width / frame->size.width;
  const double down = frame->box.height / frame->size.height;
  if (std::abs(across - down) > 1e-6 * across) return std::nullopt;
  SvgInBands bands;
  // The scale and size as SDL_image works them out for the whole picture, in its floats.
  const auto svgWidth = static_cast<float>(frame->size.width);
  const auto svgHeight = static_cast<float>(frame->size.height);
  bands.scale_ =
      std::min(static_cast<float>(width) / svgWidth, static_cast<float>(height) / svgHeight);
  bands.width_ = static_cast<int>(std::ceil(svgWidth * bands.scale_));
  const int rows = static_cast<int>(std::ceil(svgHeight * bands.scale_));
  if (bands.width_ <= 0 || rows <= 0) return std::nullopt;
  // In the order of the game's textures and kept pixels, each band converted as it comes, so
  // that the last band is no dearer than the others.
  bands.surface_.reset(
      SDL_CreateRGBSurfaceWithFormat(0, bands.width_, rows, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!bands.surface_) return std::nullopt;
  bands.frame_ = *frame;
  bands.bytes_ = std::move(bytes);
  return bands;
}

bool SvgInBands::Next(std::size_t pixels) {
  if (!surface_) return false;
  const int rows = surface_->h;
  if (done_ >= rows) return true;
  const int band =
      std::clamp(static_cast<int>(pixels / static_cast<std::size_t>(width_)), 1, rows - done_);
  // The rows done_ to done_ + band of the picture are a strip of the drawing's own units.
  const double unitsPerRow = 1.0 / scale_;
  const double boxPerUnit = frame_.box.height / frame_.size.height;
  SvgFrame strip = frame_;
  strip.size.height = band * unitsPerRow;
  strip.box.y = frame_.box.y + done_ * unitsPerRow * boxPerUnit;
  strip.box.height = strip.size.height * boxPerUnit;
  SurfacePtr part = Rasterise(WithSvgFrame(bytes_, strip), width_, band);
  if (!part || SDL_LockSurface(part.get()) != 0) {
    surface_.reset();
    return false;
  }
  // A band's own size can come out a pixel over the whole picture's, rounded up on its own.
  const int converted = SDL_ConvertPixels(
      std::min(width_, part->w), std::min(band, part->h), part->format->format, part->pixels,
      part->pitch, SDL_PIXELFORMAT_ARGB8888,
      static_cast<Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(done_) * surface_->pitch,
      surface_->pitch);
  SDL_UnlockSurface(part.get());
  if (converted != 0) {
    surface_.reset();
    return false;
  }
  done_ += band;
  return done_ >= rows;
}

SurfacePtr SvgInBands::Take() {
  if (!surface_ || done_ < surface_->h) return nullptr;
  return std::move(surface_);
}

std::optional<std::string> EncodePng(SDL_Surface& surface) {
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(rgba->w);
  image.height = static_cast<png_uint_32>(rgba->h);
  image.format = PNG_FORMAT_RGBA;
  std::string bytes(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
  // Goes in as the buffer's capacity, an upper bound for this image, and comes out as the bytes
  // used, to which the string is then cut.
  png_alloc_size_t written = bytes.size();
  if (png_image_write_to_memory(&image, bytes.data(), &written, 0, rgba->pixels, rgba->pitch,
                                nullptr) == 0) {
    return std::nullopt;
  }
  bytes.resize(written);
  return bytes;
}

}  // namespace toyroom::app
