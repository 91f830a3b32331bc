/*
 * Draws the entry button, the grown-ups' menu and the number gate as plain coloured triangles,
 * with no textures or font files. Callers give logical coordinates, which are turned into output
 * pixels through the letterbox as shapes are built. Shapes append to one shared vertex list, and a
 * flush hands that list to the renderer in order, so later shapes cover earlier ones. Lines only
 * append, while rectangles, circles, texts and padlocks flush themselves. The screens are painted
 * back to front: dimming, panel, then contents, with state read from the corner or gate on each
 * call.
 */
#include "app/parent_drawing.h"

#include <cmath>
#include <numbers>
#include <string>

#include "app/stroke_font.h"

namespace toyroom::app {

namespace {

// Alpha 170 covers about two thirds: a white pixel of 255 under this black ends near 85, so the
// scene stays faintly visible.
constexpr SDL_Color kDim{0, 0, 0, 170};
constexpr SDL_Color kPanel{250, 246, 235, 255};
constexpr SDL_Color kPanelEdge{120, 110, 95, 255};
constexpr SDL_Color kInk{60, 56, 70, 255};
constexpr SDL_Color kSoftInk{120, 116, 128, 255};
constexpr SDL_Color kKey{80, 140, 230, 255};
constexpr SDL_Color kKeyLocked{190, 190, 196, 255};
constexpr SDL_Color kCloseKey{150, 150, 160, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kWrong{230, 90, 80, 255};
constexpr SDL_Color kMusicOn{90, 190, 120, 255};
constexpr SDL_Color kEntryDisc{255, 255, 255, 200};
constexpr int kCircleSegments = 40;

// With scale 1.5 and a viewport starting at (0, 60), logical (100, 100) lands on (150, 210).
// Lengths such as radii and thicknesses take the scale alone, without the offset.
SDL_FPoint Out(float x, float y, const Letterbox& box) {
  return {box.viewport().x + x * box.scale(), box.viewport().y + y * box.scale()};
}

}  // namespace

// Without an index list, each three vertices in a row form one triangle, so every shape must
// append a multiple of three. The blend mode is set on each flush because untextured geometry uses
// the renderer's own mode, and the translucent colours need blending.
void ParentDrawing::Flush() {
  if (vertices_.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                     nullptr, 0);
  vertices_.clear();
}

void ParentDrawing::Rect(const ScreenRect& rect, SDL_Color color, const Letterbox& box) {
  const SDL_FPoint a = Out(rect.x, rect.y, box);
  const SDL_FPoint b = Out(rect.x + rect.w, rect.y + rect.h, box);
  const SDL_Vertex corners[4] = {{{a.x, a.y}, color, {0, 0}},
                                 {{b.x, a.y}, color, {0, 0}},
                                 {{b.x, b.y}, color, {0, 0}},
                                 {{a.x, b.y}, color, {0, 0}}};
  // Two triangles share the diagonal from corner 0 to corner 2; they meet without overlapping, so
  // a translucent colour is not blended twice.
  for (const int i : {0, 1, 2, 0, 2, 3})
    vertices_.push_back(corners[i]);
  Flush();
}

// A fan of 40 triangles around the centre, 9 degrees each and 120 vertices in all. The last one
// ends at rim(40), a full turn, which closes the disc on rim(0).
void ParentDrawing::Circle(float x, float y, float radius, SDL_Color color, const Letterbox& box) {
  const SDL_FPoint centre = Out(x, y, box);
  const float r = radius * box.scale();
  auto rim = [&](int i) {
    const double angle = 2.0 * std::numbers::pi * i / kCircleSegments;
    return SDL_Vertex{{centre.x + r * static_cast<float>(std::cos(angle)),
                       centre.y + r * static_cast<float>(std::sin(angle))},
                      color,
                      {0, 0}};
  };
  for (int i = 0; i < kCircleSegments; ++i) {
    vertices_.push_back({centre, color, {0, 0}});
    vertices_.push_back(rim(i));
    vertices_.push_back(rim(i + 1));
  }
  Flush();
}

// Appends one stroke as a quad and leaves the flush to the caller, so a whole text or icon goes
// out in one draw call.
void ParentDrawing::Line(float x1, float y1, float x2, float y2, float thickness, SDL_Color color,
                         const Letterbox& box) {
  const SDL_FPoint a = Out(x1, y1, box);
  const SDL_FPoint b = Out(x2, y2, box);
  const float half = thickness * box.scale() / 2;
  float dx = b.x - a.x;
  float dy = b.y - a.y;
  const float length = std::hypot(dx, dy);
  // A stroke without length has no direction, and dividing by it would give invalid coordinates,
  // so it draws nothing.
  if (length <= 0.0F) return;
  // From here (dx, dy) points along the stroke and is half a thickness long. A stroke from (0, 0)
  // to (10, 0), 4 thick at scale 1, gets (2, 0) and covers x from -2 to 12 and y from -2 to 2.
  dx = dx / length * half;
  dy = dy / length * half;
  // Square ends that reach past the points, so strokes meeting at a corner close it.
  const SDL_Vertex corners[4] = {{{a.x - dx - dy, a.y - dy + dx}, color, {0, 0}},
                                 {{a.x - dx + dy, a.y - dy - dx}, color, {0, 0}},
                                 {{b.x + dx + dy, b.y + dy - dx}, color, {0, 0}},
                                 {{b.x + dx - dy, b.y + dy + dx}, color, {0, 0}}};
  for (const int i : {0, 1, 2, 0, 2, 3})
    vertices_.push_back(corners[i]);
}

void ParentDrawing::Text(std::string_view text, float centreX, float top, float height,
                         SDL_Color color, const Letterbox& box) {
  const float unit = height / StrokeFont::kGlyphHeight;
  // The stroke grows with the glyph but keeps at least 2 logical units, so small text stays
  // legible: a unit of 2 would give 1.7 and is raised to 2.
  const float thickness = std::max(2.0F, unit * 0.85F);
  float left = centreX - StrokeFont::Width(text, height) / 2;
  for (const char character : text) {
    for (const StrokeFont::Stroke& stroke : StrokeFont::Glyph(character)) {
      Line(left + stroke.x1 * unit, top + stroke.y1 * unit, left + stroke.x2 * unit,
           top + stroke.y2 * unit, thickness, color, box);
    }
    left += StrokeFont::kAdvance * unit;
  }
  Flush();
}

void ParentDrawing::Padlock(float centreX, float centreY, float size, SDL_Color color,
                            const Letterbox& box) {
  // A body below and a tall shackle above, so it reads as a lock and not as a bag.
  const float half = size / 2;
  // `centreY` is where body and shackle meet, not the middle of the body: at size 100 the body
  // reaches 50 below it and the shackle's top line lies 45 above.
  Rect({centreX - half, centreY, size, size * 0.5F}, color, box);
  const float arm = size * 0.28F;
  const float thickness = size * 0.13F;
  const float top = centreY - size * 0.45F;
  Line(centreX - arm, centreY, centreX - arm, top + size * 0.12F, thickness, color, box);
  Line(centreX - arm, top + size * 0.12F, centreX - arm * 0.6F, top, thickness, color, box);
  Line(centreX - arm * 0.6F, top, centreX + arm * 0.6F, top, thickness, color, box);
  Line(centreX + arm * 0.6F, top, centreX + arm, top + size * 0.12F, thickness, color, box);
  Line(centreX + arm, top + size * 0.12F, centreX + arm, centreY, thickness, color, box);
  Flush();
}

void ParentDrawing::Dim(const Letterbox& box) {
  Rect({0.0F, 0.0F, runtime::Camera::kScreenWidth, runtime::Camera::kScreenHeight}, kDim, box);
}

void ParentDrawing::Panel(const ScreenRect& rect, const Letterbox& box) {
  const float edge = 4.0F;
  // The larger rectangle goes first and the panel covers its middle, leaving a 4-unit border
  // outside `rect`.
  Rect({rect.x - edge, rect.y - edge, rect.w + 2 * edge, rect.h + 2 * edge}, kPanelEdge, box);
  Rect(rect, kPanel, box);
}

void ParentDrawing::DrawEntry(const Letterbox& box) {
  const ScreenRect& entry = ParentsCorner::kEntry;
  Circle(entry.centerX(), entry.centerY(), entry.w / 2, kEntryDisc, box);
  Padlock(entry.centerX(), entry.centerY() + entry.h * 0.05F, entry.w * 0.45F, kSoftInk, box);
}

void ParentDrawing::DrawCorner(const ParentsCorner& corner, const Letterbox& box) {
  Dim(box);
  const ScreenRect& panel = ParentsCorner::kPanel;
  Panel(panel, box);
  Text("FOR GROWN-UPS", panel.centerX(), panel.y + 34.0F, 30.0F, kInk, box);
  for (const ParentsCorner::Button& button : ParentsCorner::kButtons) {
    SDL_Color color = kKey;
    // The music button shows its state twice, by colour and by label, both read from musicOn().
    if (button.action == ParentsCorner::Action::kMusic)
      color = corner.musicOn() ? kMusicOn : kCloseKey;
    if (button.action == ParentsCorner::Action::kClose) color = kCloseKey;
    Rect(button.rect, color, box);
    const float height = button.rect.h * 0.3F;
    Text(ParentsCorner::Label(button.action, corner.musicOn()), button.rect.centerX(),
         button.rect.centerY() - height / 2, height, kWhite, box);
  }
}

void ParentDrawing::DrawGate(const ParentalGate& gate, const Letterbox& box) {
  Dim(box);
  Panel(ParentalGate::kPanel, box);
  const ScreenRect& hint = ParentalGate::kHintLine;
  const ScreenRect& question = ParentalGate::kQuestionLine;
  const ScreenRect& answer = ParentalGate::kAnswerBox;
  if (gate.locked()) {
    Text("PLEASE WAIT", hint.centerX(), hint.y, hint.h, kSoftInk, box);
    Padlock(question.centerX(), question.centerY() + 20.0F, 70.0F, kInk, box);
    // What is left of the lock, as a bar that shrinks.
    const float width = 2 * answer.w + ParentalGate::kAnswerGap;
    Rect({answer.x, answer.y + 40.0F, width, 14.0F}, kKeyLocked, box);
    Rect({answer.x, answer.y + 40.0F, width * gate.lockShare(), 14.0F}, kSoftInk, box);
  } else {
    Text("GROWN-UPS: TYPE THE NUMBER", hint.centerX(), hint.y, hint.h, kSoftInk, box);
    Text(gate.QuestionInWords(), question.centerX(), question.y, question.h, kInk, box);
    for (std::int32_t i = 0; i < ParentalGate::kAnswerDigits; ++i) {
      const ScreenRect slot{
          answer.x + static_cast<float>(i) * (answer.w + ParentalGate::kAnswerGap), answer.y,
          answer.w, answer.h};
      // The coloured slot stays visible only as a 4-unit frame around the white box, so a wrong
      // answer turns the frame red and leaves the digits readable.
      Rect(slot, gate.showingWrong() ? kWrong : kPanelEdge, box);
      Rect({slot.x + 4.0F, slot.y + 4.0F, slot.w - 8.0F, slot.h - 8.0F}, kWhite, box);
      if (i < static_cast<std::int32_t>(gate.typed().size())) {
        // Typed entries are numbers, not characters: 7 becomes the character '7'. The size check
        // above keeps slots not yet filled blank.
        const std::string digit(1, static_cast<char>('0' + gate.typed()[i]));
        Text(digit, slot.centerX(), slot.y + 18.0F, slot.h - 36.0F, kInk, box);
      }
    }
  }
  for (const ParentalGate::Key& key : ParentalGate::Keys()) {
    const bool close = key.digit == ParentalGate::kCloseKey;
    // The keys stay in place while the gate is locked and only turn grey; the close key keeps its
    // colour in both states.
    Rect(key.rect, close ? kCloseKey : (gate.locked() ? kKeyLocked : kKey), box);
    const float height = key.rect.h * 0.5F;
    if (close) {
      const float arm = height / 2;
      const float x = key.rect.centerX();
      const float y = key.rect.centerY();
      Line(x - arm, y - arm, x + arm, y + arm, 8.0F, kWhite, box);
      Line(x - arm, y + arm, x + arm, y - arm, 8.0F, kWhite, box);
      // The cross is made of bare lines, so it needs its own flush; if this were the last key, the
      // lines would otherwise stay in the list after the gate is drawn.
      Flush();
      continue;
    }
    const std::string digit(1, static_cast<char>('0' + key.digit));
    Text(digit, key.rect.centerX(), key.rect.centerY() - height / 2, height, kWhite, box);
  }
}

}  // namespace toyroom::app
