#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "runtime/content/content.h"

namespace toyroom::app {

// Whether a content file decodes the way the front end will decode it in play: pictures as
// SVG or PNG through SDL2_image, sounds as WAV. What is wrong, or nothing. Controllers
// and particle presets are the runtime's to read, so they pass here.
std::optional<std::string> CheckDecodes(const std::string& bytes, const std::filesystem::path& file,
                                        runtime::Content::FileKind kind);

// CheckDecodes as the checker takes it.
runtime::Content::FileCheck DecodeCheck();

}  // namespace toyroom::app
