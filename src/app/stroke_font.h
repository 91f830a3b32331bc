#pragma once

#include <span>
#include <string_view>

namespace toyroom::app {

// The game's own small capital letters, digits and a few marks, drawn as straight strokes:
// the only text it shows is for grown-ups (the parental gate, the parents' corner), and no
// font comes with the platform.
//
// A glyph lies on a grid 4 units wide and 6 tall, y down, with 2 units between glyphs.
class StrokeFont {
 public:
  struct Stroke {
    float x1;
    float y1;
    float x2;
    float y2;
  };

  static constexpr float kGlyphWidth = 4.0F;
  static constexpr float kGlyphHeight = 6.0F;
  static constexpr float kAdvance = 6.0F;

  // The strokes of a character, in grid units; none for a space or a character it lacks
  // (lower case is drawn as capitals).
  static std::span<const Stroke> Glyph(char character);
  // How wide `text` is at a height of `height`: the advance of every glyph but the last.
  static float Width(std::string_view text, float height);
};

}  // namespace toyroom::app
