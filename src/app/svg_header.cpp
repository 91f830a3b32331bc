#include "app/svg_header.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>

namespace toyroom::app {

namespace {

bool Space(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The quoted value of the attribute `name` in the tag text, or nothing.
std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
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
    return std::string(tag.substr(i + 1, close - i - 1));
  }
  return std::nullopt;
}

std::optional<double> Positive(const std::optional<std::string>& value) {
  if (!value) return std::nullopt;
  const double number = std::strtod(value->c_str(), nullptr);
  if (!(number > 0.0)) return std::nullopt;
  return number;
}

// "min-x min-y width height", separated by spaces or commas.
std::optional<SvgSize> PositiveViewBox(const std::optional<std::string>& value) {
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
  return SvgSize{numbers[2], numbers[3]};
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
  std::size_t start = bytes.find("<svg");
  while (start != std::string_view::npos) {
    const char after = start + 4 < bytes.size() ? bytes[start + 4] : '\0';
    if (Space(after) || after == '>') break;
    start = bytes.find("<svg", start + 1);
  }
  if (start == std::string_view::npos) return std::nullopt;
  const std::size_t end = bytes.find('>', start);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view tag = bytes.substr(start, end - start);
  const std::optional<double> width = Positive(Attribute(tag, "width"));
  const std::optional<double> height = Positive(Attribute(tag, "height"));
  if (width && height) return SvgSize{*width, *height};
  return PositiveViewBox(Attribute(tag, "viewBox"));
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
