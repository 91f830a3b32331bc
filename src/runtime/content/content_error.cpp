/*
 * Builds the text of fault lines, escaping control characters so that a name with a line break
 * still gives one line.
 */
#include "runtime/content/content_error.h"

#include <cstdio>

namespace toyroom::runtime {

namespace {

// Control characters as JSON escapes; with `quotes`, quotes and backslashes too.
std::string Escape(std::string_view text, bool quotes) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '"':
      case '\\':
        if (quotes) out += '\\';
        out += c;
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          char code[8];
          std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned char>(c));
          out += code;
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::string Or(const std::string& spot) {
  // The dash keeps an empty part visible.
  return spot.empty() ? "-" : Escape(spot, false);
}

}  // namespace

std::string Quote(std::string_view text) {
  return "\"" + Escape(text, true) + "\"";
}

std::string FaultLine(const std::string& file, TextSpot spot, const std::string& path,
                      const std::string& field, const std::string& problem) {
  // Quotes stay as they are, since the problem may hold text that Quote already escaped.
  return Escape(file, false) + ":" + std::to_string(spot.line) + ":" + std::to_string(spot.column) +
         ": " + Or(path) + ": " + Or(field) + ": " + Escape(problem, false);
}

}  // namespace toyroom::runtime
