#include "app/svg_header.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace toyroom::app {

namespace {

bool Space(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Where the attribute `name` lies in the tag text: its name's first character and its quoted
// value's bounds.
struct Span {
  std::size_t name;
  std::size_t value;
  std::size_t valueEnd;
};

std::optional<Span> AttributeSpan(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // A whole attribute name: after a space, then optional space and '='.
    if (at == 0 || !Space(tag[at - 1])) continue;
    std::size_t i = at + name.size();
    while (i < tag.size() && Space(tag[i]))
      ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && Space(tag[i]))
      ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
    const std::size_t close = tag.find(tag[i], i + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return Span{at, i + 1, close};
  }
  return std::nullopt;
}

// The quoted value of the attribute `name` in the tag text, or nothing.
std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
  const std::optional<Span> span = AttributeSpan(tag, name);
  if (!span) return std::nullopt;
  return std::string(tag.substr(span->value, span->valueEnd - span->value));
}

std::optional<double> Positive(const std::optional<std::string>& value) {
  if (!value) return std::nullopt;
  const double number = std::strtod(value->c_str(), nullptr);
  if (!(number > 0.0)) return std::nullopt;
  return number;
}

// "min-x min-y width height", separated by spaces or commas; the width and height positive.
std::optional<SvgViewBox> PositiveViewBox(const std::optional<std::string>& value) {
  if (!value) return std::nullopt;
  std::string text = *value;
  for (char& c : text) {
    if (c == ',') c = ' ';
  }
  const char* at = text.c_str();
  double numbers[4];
  for (double& number : numbers) {
    char* end = nullptr;
    number = std::strtod(at, &end);
    if (end == at) return std::nullopt;
    at = end;
  }
  if (!(numbers[2] > 0.0 && numbers[3] > 0.0)) return std::nullopt;
  return SvgViewBox{numbers[0], numbers[1], numbers[2], numbers[3]};
}

// The text of the <svg> start tag, from its '<' to before its '>', or nothing.
std::optional<std::string_view> RootTag(std::string_view bytes) {
  std::size_t start = bytes.find("<svg");
  while (start != std::string_view::npos) {
    const char after = start + 4 < bytes.size() ? bytes[start + 4] : '\0';
    if (Space(after) || after == '>') break;
    start = bytes.find("<svg", start + 1);
  }
  if (start == std::string_view::npos) return std::nullopt;
  const std::size_t end = bytes.find('>', start);
  if (end == std::string_view::npos) return std::nullopt;
  return bytes.substr(start, end - start);
}

// Whether a stroke-dasharray, as an attribute or a style property, gives anything but "none".
bool UsesDashes(std::string_view bytes) {
  constexpr std::string_view kName = "stroke-dasharray";
  for (std::size_t at = bytes.find(kName); at != std::string_view::npos;
       at = bytes.find(kName, at + 1)) {
    std::size_t i = at + kName.size();
    while (i < bytes.size() && (Space(bytes[i]) || bytes[i] == '=' || bytes[i] == ':' ||
                                bytes[i] == '"' || bytes[i] == '\'')) {
      ++i;
    }
    if (bytes.substr(i, 4) != "none") return true;
  }
  return false;
}

}  // namespace

std::optional<SvgSize> SvgDeclaredSize(std::string_view bytes) {
  const std::optional<std::string_view> tag = RootTag(bytes);
  if (!tag) return std::nullopt;
  const std::optional<double> width = Positive(Attribute(*tag, "width"));
  const std::optional<double> height = Positive(Attribute(*tag, "height"));
  if (width && height) return SvgSize{*width, *height};
  if (const std::optional<SvgViewBox> box = PositiveViewBox(Attribute(*tag, "viewBox"))) {
    return SvgSize{box->width, box->height};
  }
  return std::nullopt;
}

std::optional<SvgFrame> SvgFrameOf(std::string_view bytes) {
  const std::optional<std::string_view> tag = RootTag(bytes);
  if (!tag) return std::nullopt;
  const std::optional<double> width = Positive(Attribute(*tag, "width"));
  const std::optional<double> height = Positive(Attribute(*tag, "height"));
  const std::optional<SvgViewBox> box = PositiveViewBox(Attribute(*tag, "viewBox"));
  if (!width || !height || !box || AttributeSpan(*tag, "preserveAspectRatio")) return std::nullopt;
  return SvgFrame{{*width, *height}, *box};
}

std::string WithSvgFrame(std::string_view bytes, const SvgFrame& frame) {
  const std::string_view tag = *RootTag(bytes);
  const std::size_t begin = static_cast<std::size_t>(tag.data() - bytes.data());
  std::string renamed(tag);
  // The given attributes keep their place under names nothing reads, and the new ones follow.
  for (const std::string_view name : {"width", "height", "viewBox"}) {
    if (const std::optional<Span> span = AttributeSpan(renamed, name)) renamed[span->name] = '_';
  }
  const bool closed = !renamed.empty() && renamed.back() == '/';
  if (closed) renamed.pop_back();
  char added[192];
  std::snprintf(added, sizeof added,
                " width=\"%.9g\" height=\"%.9g\" viewBox=\"%.9g %.9g %.9g %.9g\"", frame.size.width,
                frame.size.height, frame.box.x, frame.box.y, frame.box.width, frame.box.height);
  renamed += added;
  if (closed) renamed += '/';
  std::string result;
  result.reserve(bytes.size() + sizeof added);
  result.append(bytes.substr(0, begin));
  result += renamed;
  result.append(bytes.substr(begin + tag.size()));
  return result;
}

std::optional<std::string> SvgProblem(std::string_view bytes) {
  if (!SvgDeclaredSize(bytes)) {
    return "an SVG picture needs an <svg> element with a width and height or a viewBox";
  }
  if (UsesDashes(bytes)) {
    return "the picture has a dash pattern (stroke-dasharray), which the game does not draw";
  }
  return std::nullopt;
}

bool IsSvgPath(std::string_view path) {
  if (path.size() < 4) return false;
  const std::string_view tail = path.substr(path.size() - 4);
  return tail[0] == '.' && std::tolower(static_cast<unsigned char>(tail[1])) == 's' &&
         std::tolower(static_cast<unsigned char>(tail[2])) == 'v' &&
         std::tolower(static_cast<unsigned char>(tail[3])) == 'g';
}

}  // namespace toyroom::app
