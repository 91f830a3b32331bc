/*
 * Turns characters into straight line strokes on a small grid and measures text drawn with them.
 * The glyph rows are checked at compile time, then unpacked on first use into an array indexed by
 * character code. Lookups return views into that array, which is not changed once built, so a
 * caller may keep them while the program runs.
 */
#include "app/stroke_font.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace toyroom::app {

namespace {

// Each glyph's strokes as four grid digits a stroke, "x1 y1 x2 y2", a space between strokes.
struct GlyphRow {
  char character;
  std::string_view strokes;
};

constexpr auto kGlyphs = std::to_array<GlyphRow>({
    {'A', "0602 0220 2042 4246 0343"},
    {'B', "0006 0030 3041 4142 4233 0333 3344 4445 4536 3606"},
    {'C', "4130 3010 1001 0105 0516 1636 3645"},
    {'D', "0006 0020 2042 4244 4426 2606"},
    {'E', "4000 0006 0646 0333"},
    {'F', "4000 0006 0333"},
    {'G', "4130 3010 1001 0105 0516 1636 3645 4543 4323"},
    {'H', "0006 4046 0343"},
    {'I', "1030 2026 1636"},
    {'J', "4045 4536 3616 1605"},
    {'K', "0006 4004 1346"},
    {'L', "0006 0646"},
    {'M', "0600 0023 2340 4046"},
    {'N', "0600 0046 4640"},
    {'O', "1030 3041 4145 4536 3616 1605 0501 0110"},
    {'P', "0600 0030 3041 4142 4233 3303"},
    {'Q', "1030 3041 4145 4536 3616 1605 0501 0110 2446"},
    {'R', "0600 0030 3041 4142 4233 3303 2346"},
    {'S', "4130 3010 1001 0102 0213 1333 3344 4445 4536 3616 1605"},
    {'T', "0040 2026"},
    {'U', "0005 0516 1636 3645 4540"},
    {'V', "0026 2640"},
    {'W', "0016 1623 2336 3640"},
    {'X', "0046 4006"},
    {'Y', "0023 4023 2326"},
    {'Z', "0040 4006 0646"},
    {'0', "1030 3041 4145 4536 3616 1605 0501 0110 3115"},
    {'1', "1120 2026 1636"},
    {'2', "0110 1030 3041 4142 4206 0646"},
    {'3', "0110 1030 3041 4142 4233 3313 3344 4445 4536 3616 1605"},
    {'4', "3630 3004 0444"},
    {'5', "4000 0003 0333 3344 4445 4536 3606"},
    {'6', "3010 1001 0105 0516 1636 3645 4544 4433 3303"},
    {'7', "0040 4016"},
    {'8', "1030 3041 4142 4233 3313 1302 0201 0110 3344 4445 4536 3616 1605 0504 0413"},
    {'9', "4313 1302 0201 0110 1030 3041 4145 4536 3616"},
    {'-', "1333"},
    {':', "2122 2425"},
    {'/', "4006"},
    {'.', "2526"},
});

constexpr bool WellFormed(std::string_view strokes) {
  // A row of n strokes has 4n digits and n - 1 spaces, 5n - 1 characters in all: "0602 0220" is 9
  // long and 9 + 1 divides by 5. An empty row fails.
  if ((strokes.size() + 1) % 5 != 0) return false;
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    const char c = strokes[i];
    // Offset 4 of each group of five is the space; offsets 0 and 2 are x, at most 4, and 1 and 3
    // are y, at most 6.
    if (i % 5 == 4 ? c != ' ' : (c < '0' || c > '6' || (i % 5 % 2 == 0 && c > '4'))) return false;
  }
  return true;
}

static_assert(
    [] {
      for (const GlyphRow& glyph : kGlyphs) {
        if (!WellFormed(glyph.strokes)) return false;
      }
      return true;
    }(),
    "every stroke is four grid digits inside the 4 x 6 grid, one space between strokes");

// The strokes of every glyph, read once from the rows above.
const std::array<std::vector<StrokeFont::Stroke>, 128>& Table() {
  static const std::array<std::vector<StrokeFont::Stroke>, 128> table = [] {
    std::array<std::vector<StrokeFont::Stroke>, 128> strokes{};
    for (const GlyphRow& glyph : kGlyphs) {
      // Strokes are appended, so a character listed in two rows would get both sets.
      auto& out = strokes[static_cast<unsigned char>(glyph.character)];
      // For 9 characters i is 0, then 5; stepping by 5 skips the space.
      for (std::size_t i = 0; i + 3 < glyph.strokes.size(); i += 5) {
        const auto digit = [&](std::size_t at) {
          return static_cast<float>(glyph.strokes[i + at] - '0');
        };
        out.push_back({digit(0), digit(1), digit(2), digit(3)});
      }
    }
    return strokes;
  }();
  return table;
}

}  // namespace

std::span<const StrokeFont::Stroke> StrokeFont::Glyph(char character) {
  const auto upper =
      static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(character)));
  // Bytes from 128 up, such as those of a UTF-8 sequence, would index past the table.
  if (upper >= 128) return {};
  return Table()[upper];
}

float StrokeFont::Width(std::string_view text, float height) {
  // With no characters, the unsigned size() - 1 below would wrap round.
  if (text.empty()) return 0.0F;
  const float unit = height / kGlyphHeight;
  // Three characters at height 12: a unit is 2, so (6 * 2 + 4) * 2 = 32.
  return (kAdvance * static_cast<float>(text.size() - 1) + kGlyphWidth) * unit;
}

}  // namespace toyroom::app
