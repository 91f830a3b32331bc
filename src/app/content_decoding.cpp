/*
 * Tries the bytes of a picture or sound with the decoder that the file name's extension calls for,
 * and hands back what went wrong, or nothing when they decode. Other kinds pass untouched. The
 * decoded result is thrown away, as only the verdict counts, and DecodeCheck hands CheckDecodes on
 * as a callable.
 */
#include "app/content_decoding.h"

#include <algorithm>
#include <cctype>

#include "app/picture.h"
#include "app/wav_clip.h"
#include "runtime/content/content_limits.h"

namespace toyroom::app {

namespace {

// Lower-cased so that "Cat.PNG" gives ".png". The lambda takes unsigned char because std::tolower
// is undefined for negative values other than EOF, which a plain char may hold.
std::string Extension(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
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
  if (extension != ".wav") return "a sound must be a WAV file (the game plays no other kind)";
  // Decoded as play decodes it, for the format a device most often takes.
  auto decoded = DecodeWav(bytes, SampleFormat{});
  if (auto* problem = std::get_if<std::string>(&decoded)) return *problem;
  return std::nullopt;
}

runtime::Content::FileCheck DecodeCheck() {
  return CheckDecodes;
}

}  // namespace toyroom::app
