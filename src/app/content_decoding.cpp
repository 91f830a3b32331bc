/*
 * Tries out a content file's bytes in memory and returns the first problem found as text. The
 * extension picks which test runs, and the bytes must then match it, so a PNG named .svg is handed
 * to the SVG path. Pictures are really decoded, WAV files are loaded in full through SDL, and Ogg
 * files are only recognised by their opening and header bytes.
 */
#include "app/content_decoding.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

#include "app/picture.h"
#include "runtime/content/content_limits.h"

namespace toyroom::app {

namespace {

// The dot is kept and letters are lower-cased, so "Door.PNG" gives ".png". A name without an
// extension gives an empty string, which matches no format and is refused.
std::string Extension(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

struct StreamCloser {
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using Stream = std::unique_ptr<SDL_RWops, StreamCloser>;

// The stream reads straight from the string's memory without copying it, so `bytes` must outlive
// the stream.
Stream Open(const std::string& bytes) {
  return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

bool WavDecodes(const std::string& bytes) {
  Stream stream = Open(bytes);
  if (!stream) return false;
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  // The 0 tells SDL to leave the stream open; StreamCloser closes it, and passing 1 would close it
  // twice.
  if (SDL_LoadWAV_RW(stream.get(), 0, &format, &samples, &length) == nullptr) return false;
  SDL_FreeWAV(samples);
  // A well-formed WAV with no sample data counts as a failure too.
  return length > 0;
}

// The mixer decodes OGG only once an audio device is open, which a checker has no need of;
// an Ogg stream that starts with a Vorbis header is what the mixer plays.
bool OggVorbis(const std::string& bytes) {
  constexpr std::string_view kVorbisHeader("\x01vorbis", 7);
  return bytes.starts_with("OggS") && bytes.find(kVorbisHeader) != std::string::npos;
}

}  // namespace

std::optional<std::string> CheckDecodes(const std::string& bytes, const std::filesystem::path& file,
                                        runtime::Content::FileKind kind) {
  using Kind = runtime::Content::FileKind;
  if (kind != Kind::kImage && kind != Kind::kSound) return std::nullopt;
  const std::string extension = Extension(file);
  if (kind == Kind::kImage) {
    if (extension != ".svg" && extension != ".png") return "a picture must be an SVG or PNG file";
    // A small size is enough to know that a drawing parses.
    const DecodedPicture picture =
        DecodePicture(bytes, extension == ".svg", 16, 16, runtime::ContentLimits{}.pictureSide);
    if (!picture.surface) return picture.problem;
    return std::nullopt;
  }
  if (extension == ".wav") {
    if (!WavDecodes(bytes)) return "the sound does not decode as WAV";
    return std::nullopt;
  }
  if (extension == ".ogg") {
    if (!OggVorbis(bytes)) return "the sound does not decode as Ogg Vorbis";
    return std::nullopt;
  }
  return "a sound must be a WAV or OGG file";
}

runtime::Content::FileCheck DecodeCheck() {
  return CheckDecodes;
}

}  // namespace toyroom::app
