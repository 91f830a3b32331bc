#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace toyroom::app {

struct SvgSize {
  double width;
  double height;
};

// The size the <svg> element declares: its width and height when both are positive, else its
// viewBox's; nothing when it gives neither, or when SDL2_image's loader might read a size other
// than this reader does (a NUL byte before the element, two <svg> elements, attributes it
// would read otherwise).
std::optional<SvgSize> SvgDeclaredSize(std::string_view bytes);

struct SvgViewBox {
  double x;
  double y;
  double width;
  double height;
};

// What maps the drawing onto its picture: the <svg> element's width and height, and the part
// of the drawing's own coordinates (its viewBox) that fills them.
struct SvgFrame {
  SvgSize size;
  SvgViewBox box;
};

// The <svg> element's frame when it gives a positive width, height and viewBox and no
// preserveAspectRatio (whose alignment a changed frame would have to follow); else nothing.
std::optional<SvgFrame> SvgFrameOf(std::string_view bytes);

// The drawing with its <svg> element framed by `frame` instead: the same drawing seen through
// another window, such as a band of its rows. `bytes` must have an <svg> element.
std::string WithSvgFrame(std::string_view bytes, const SvgFrame& frame);

// Why a drawing must not reach SDL2_image's SVG loader, or nothing:
//  - no declared size: the loader (2.6) leaks the parsed drawing when it finds none;
//  - a dash pattern: the rasteriser walks a dashed stroke one dash at a time, with nothing to
//    stop it, so a tiny pattern keeps it busy for minutes.
std::optional<std::string> SvgProblem(std::string_view bytes);

// Whether a content path names an SVG file (by its extension, in any case): the front end
// rasterises those at the size they are drawn and decodes any other picture as it is.
bool IsSvgPath(std::string_view path);

}  // namespace toyroom::app
