/*
 * Turns PNG or SVG bytes into SDL surfaces, and surfaces back into PNG bytes. DecodePicture picks
 * the reader by its flag; both readers compare the declared size with the limit before allocating
 * pixels, and return either a surface or a sentence saying why there is none.
 */
#include "app/picture.h"

#include <SDL_image.h>
#include <png.h>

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

DecodedPicture DecodeSvg(std::string_view bytes, int width, int height, int maxSide) {
  if (const std::optional<std::string> problem = SvgProblem(bytes)) return {nullptr, *problem};
  // Dereferenced unchecked, so it must hold a value whenever SvgProblem finds nothing.
  const SvgSize size = *SvgDeclaredSize(bytes);
  if (size.width > maxSide || size.height > maxSide) {
    return {nullptr, TooLarge(size.width, size.height, maxSide)};
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return {nullptr, "the picture does not decode"};
  SurfacePtr surface(IMG_LoadSizedSVG_RW(stream, width, height));
  // The SVG loader leaves the stream open, so it is closed here, loaded or not.
  SDL_RWclose(stream);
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
