#pragma once

#include <SDL.h>

#include <string_view>
#include <vector>

#include "app/letterbox.h"
#include "app/parental_gate.h"
#include "app/parents_corner.h"

namespace toyroom::app {

// Draws what the front end shows grown-ups: the picture menu's padlock that leads to the
// parents' corner, the corner, and the parental gate, in flat shapes and the stroke font.
// Positions are logical screen pixels mapped through the letterbox; it does not present.
class ParentDrawing {
 public:
  explicit ParentDrawing(SDL_Renderer& renderer) : renderer_(&renderer) {}

  void DrawEntry(const Letterbox& box);
  void DrawCorner(const ParentsCorner& corner, const Letterbox& box);
  void DrawGate(const ParentalGate& gate, const Letterbox& box);

 private:
  void Dim(const Letterbox& box);
  void Panel(const ScreenRect& rect, const Letterbox& box);
  void Rect(const ScreenRect& rect, SDL_Color color, const Letterbox& box);
  void Circle(float x, float y, float radius, SDL_Color color, const Letterbox& box);
  void Line(float x1, float y1, float x2, float y2, float thickness, SDL_Color color,
            const Letterbox& box);
  // `text` centred on `centreX`, its top at `top`, `height` tall.
  void Text(std::string_view text, float centreX, float top, float height, SDL_Color color,
            const Letterbox& box);
  void Padlock(float centreX, float centreY, float size, SDL_Color color, const Letterbox& box);
  void Flush();

  SDL_Renderer* renderer_;
  // Triangles gathered and drawn in one call per shape group.
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace toyroom::app
