#pragma once

#include <string_view>

namespace toyroom::app {

// Whether `bytes` open an <svg> element that gives its size (width and height, or a viewBox).
//
// SDL2_image's SVG loader (2.6) leaks the parsed drawing when it finds no size, so text that
// fails this test never reaches it: it is no picture we can draw.
bool SvgHasSize(std::string_view bytes);

// Whether a content path names an SVG file (by its extension, in any case): the front end
// rasterises those at the size they are drawn and decodes any other picture as it is.
bool IsSvgPath(std::string_view path);

}  // namespace toyroom::app
