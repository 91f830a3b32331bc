/*
 * Looks at raw SVG text, without parsing the XML, to tell whether its opening tag states a usable
 * size, and recognises SVG paths by their ending. SvgHasSize cuts out the tag, Attribute picks
 * quoted values from it, and the two Positive helpers judge the numbers. A missing attribute
 * travels as an empty optional and counts as no size.
 */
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
  // A hit inside a longer name, such as "width" in "stroke-width", fails the space test and the
  // search moves on. A whole name with an unquoted or unclosed value ends the search instead.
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

bool Positive(const std::optional<std::string>& value) {
  // strtod reads the leading number and ignores what follows, so "12px" and "50%" pass, while "0",
  // "auto" and an empty value give 0 and fail.
  return value && std::strtod(value->c_str(), nullptr) > 0.0;
}

// "min-x min-y width height", separated by spaces or commas.
bool PositiveViewBox(const std::optional<std::string>& value) {
  if (!value) return false;
  std::string text = *value;
  for (char& c : text) {
    if (c == ',') c = ' ';
  }
  const char* at = text.c_str();
  double numbers[4];
  for (double& number : numbers) {
    char* end = nullptr;
    number = std::strtod(at, &end);
    // strtod leaves end at its start when it finds no number, so "0 0 24" fails on the fourth
    // pass. "0,0,24,24" yields all four, and only the last two must be positive.
    if (end == at) return false;
    at = end;
  }
  return numbers[2] > 0.0 && numbers[3] > 0.0;
}

}  // namespace

bool SvgHasSize(std::string_view bytes) {
  std::size_t start = bytes.find("<svg");
  while (start != std::string_view::npos) {
    const char after = start + 4 < bytes.size() ? bytes[start + 4] : '\0';
    // The character after "<svg" must end the element's name, so a longer name such as "<svgfoo"
    // is passed over.
    if (Space(after) || after == '>') break;
    start = bytes.find("<svg", start + 1);
  }
  if (start == std::string_view::npos) return false;
  const std::size_t end = bytes.find('>', start);
  if (end == std::string_view::npos) return false;
  const std::string_view tag = bytes.substr(start, end - start);
  if (PositiveViewBox(Attribute(tag, "viewBox"))) return true;
  return Positive(Attribute(tag, "width")) && Positive(Attribute(tag, "height"));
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
