#include "app/svg_header.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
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

// SDL2_image's loader reads the file as a C string, cuts it into elements at every '<' and the
// next '>' (quotes and comments aside), takes the size of the last element named "svg", and
// leaks what it parsed when it finds no size. This reader must never find a size the loader
// does not, so it reads the same elements and refuses whatever the loader could read another
// way: anything it sees differently is simply no size.

// More attributes than this on one element and the loader drops the rest.
constexpr std::size_t kMostAttributes = 100;

// An attribute's name as XML writes one (the loader stops reading attributes at a '/').
bool PlainName(std::string_view name) {
  if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) != 0 || name[0] == '_' ||
                        name[0] == ':')) {
    return false;
  }
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == ':' || c == '.' ||
           c == '-';
  });
}

// The attributes of an element's text (from just past its name to before its '>'), each
// written NAME="VALUE" or NAME='VALUE' and standing apart; nothing when one is written
// otherwise, is named twice, or there are too many.
std::optional<std::map<std::string, std::string, std::less<>>> Attributes(std::string_view tag) {
  std::map<std::string, std::string, std::less<>> attributes;
  std::size_t i = 0;
  for (;;) {
    const std::size_t before = i;
    while (i < tag.size() && Space(tag[i]))
      ++i;
    if (i >= tag.size() || (tag[i] == '/' && i + 1 == tag.size())) return attributes;
    if (i == before || attributes.size() >= kMostAttributes) return std::nullopt;
    const std::size_t name = i;
    while (i < tag.size() && !Space(tag[i]) && tag[i] != '=')
      ++i;
    const std::string_view named = tag.substr(name, i - name);
    if (!PlainName(named) || i >= tag.size() || tag[i] != '=') return std::nullopt;
    ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
    const std::size_t close = tag.find(tag[i], i + 1);
    if (close == std::string_view::npos) return std::nullopt;
    if (!attributes.emplace(named, tag.substr(i + 1, close - i - 1)).second) return std::nullopt;
    i = close + 1;
  }
}

// The loader reads at most this many characters of a number and drops the rest, so a longer
// one (a run of zeros before the digits) means another number to it than to strtod.
constexpr std::size_t kLongestNumber = 63;

// A length as the loader reads it the same way: a plain number of user units (or "px").
std::optional<std::string> PlainLength(const std::map<std::string, std::string, std::less<>>& in,
                                       std::string_view name) {
  const auto at = in.find(name);
  if (at == in.end()) return std::nullopt;
  std::string_view value = at->second;
  if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
  if (value.empty() || value.size() > kLongestNumber ||
      value.find_first_not_of("0123456789.") != std::string_view::npos) {
    return std::string("x");  // no number: never positive
  }
  return std::string(value);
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
  // Plain numbers only, the first at the very start: the loader skips no space before it and
  // reads no exponent, "inf" or "nan" the way strtod does.
  if (text.empty() || Space(text.front())) return std::nullopt;
  if (text.find_first_not_of("0123456789.- \t\r\n") != std::string::npos) return std::nullopt;
  const char* at = text.c_str();
  double numbers[4];
  for (double& number : numbers) {
    char* end = nullptr;
    number = std::strtod(at, &end);
    if (end == at || static_cast<std::size_t>(end - at) > kLongestNumber) return std::nullopt;
    at = end;
    while (Space(*at))
      ++at;
  }
  while (Space(*at))
    ++at;
  if (*at != '\0') return std::nullopt;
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
  bytes = bytes.substr(0, bytes.find('\0'));
  std::optional<std::map<std::string, std::string, std::less<>>> attributes;
  int elements = 0;
  for (std::size_t open = bytes.find('<'); open != std::string_view::npos;
       open = bytes.find('<', open + 1)) {
    const std::size_t close = bytes.find('>', open);
    if (close == std::string_view::npos) break;
    std::string_view tag = bytes.substr(open + 1, close - open - 1);
    while (!tag.empty() && Space(tag.front()))
      tag.remove_prefix(1);
    std::size_t name = 0;
    while (name < tag.size() && !Space(tag[name]))
      ++name;
    if (tag.substr(0, name) == "svg" || tag.substr(0, name) == "svg/") {
      ++elements;
      attributes = tag.substr(0, name) == "svg" ? Attributes(tag.substr(name)) : std::nullopt;
    }
    open = close;
  }
  // Two <svg> elements: the loader takes the size of the last, drawn inside the first.
  if (elements != 1 || !attributes) return std::nullopt;
  // A viewBox the loader cannot read spoils the size it scales to, whatever the width says.
  const auto viewBox = attributes->find("viewBox");
  const std::optional<SvgViewBox> box = PositiveViewBox(
      viewBox == attributes->end() ? std::nullopt : std::optional<std::string>(viewBox->second));
  if (viewBox != attributes->end() && !box) return std::nullopt;
  const std::optional<double> width = Positive(PlainLength(*attributes, "width"));
  const std::optional<double> height = Positive(PlainLength(*attributes, "height"));
  if (width && height) return SvgSize{*width, *height};
  // A width or height the loader cannot read makes it find no size, whatever the viewBox says.
  if (attributes->contains("width") || attributes->contains("height")) return std::nullopt;
  if (!box) return std::nullopt;
  return SvgSize{box->width, box->height};
}

std::optional<SvgFrame> SvgFrameOf(std::string_view bytes) {
  // Only a drawing whose size the loader and this reader agree on is framed anew.
  if (!SvgDeclaredSize(bytes)) return std::nullopt;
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
  // Keeps the subtraction below from wrapping round on a path shorter than the extension.
  if (path.size() < 4) return false;
  const std::string_view tail = path.substr(path.size() - 4);
  return tail[0] == '.' && std::tolower(static_cast<unsigned char>(tail[1])) == 's' &&
         std::tolower(static_cast<unsigned char>(tail[2])) == 'v' &&
         std::tolower(static_cast<unsigned char>(tail[3])) == 'g';
}

}  // namespace toyroom::app
