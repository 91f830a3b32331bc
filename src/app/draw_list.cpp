/*
 * Records a frame's renderer calls with the pixels each may touch, and compares two such frames to
 * find the rectangles that differ. Begin empties the list, BeginPart opens a group and Add files
 * calls under the latest group, so a part's calls lie side by side in calls_, with bounds_ running
 * in step. Damage pairs the parts of both frames, joins old and new bounds where calls differ, and
 * merges the results.
 */
#include "app/draw_list.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace toyroom::app {

namespace {

// Past what a call's target covers: linear filtering at a scaled edge, and the software
// renderer's turned copies, which it sizes by rounding up both ways.
constexpr int kReach = 2;
// What changed covering more than this share of the output is drawn whole: clipping it into
// pieces would cost more than it saves.
constexpr double kMostShare = 0.6;

bool Empty(const SDL_Rect& rect) {
  return rect.w <= 0 || rect.h <= 0;
}

// An empty rectangle adds nothing wherever it lies, so a union started from {0, 0, 0, 0} is not
// dragged to the output's corner.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  SDL_Rect both;
  SDL_UnionRect(&a, &b, &both);
  return both;
}

long long Area(const SDL_Rect& rect) {
  return Empty(rect) ? 0 : static_cast<long long>(rect.w) * rect.h;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameRect(const SDL_FRect& a, const SDL_FRect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

// Floats are compared exactly, so the slightest move counts as a change, and a NaN coordinate in
// `target` makes a call differ even from itself.
bool DrawCall::SameAs(const DrawCall& other) const {
  return kind == other.kind && texture == other.texture && picture == other.picture &&
         wholeSource == other.wholeSource && (wholeSource || SameRect(source, other.source)) &&
         SameRect(target, other.target) && degrees == other.degrees && flip == other.flip &&
         mod.r == other.mod.r && mod.g == other.mod.g && mod.b == other.mod.b &&
         mod.a == other.mod.a && blend == other.blend;
}

SDL_Rect DrawCall::Bounds() const {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  if (kind == Kind::kDisc) {
    left = target.x - target.w;
    right = target.x + target.w;
    top = target.y - target.w;
    bottom = target.y + target.w;
  } else {
    const double cx = target.x + target.w / 2.0;
    const double cy = target.y + target.h / 2.0;
    double halfWidth = target.w / 2.0;
    double halfHeight = target.h / 2.0;
    // The box around a turned rectangle: 100 x 20 turned by 90 degrees has half sides 50 and 10,
    // which become 10 and 50. Whole turns skip the rounding of pi.
    if (kind == Kind::kCopyEx && std::fmod(degrees, 360.0) != 0.0) {
      const double turn = degrees * std::numbers::pi / 180.0;
      const double cos = std::abs(std::cos(turn));
      const double sin = std::abs(std::sin(turn));
      const double w = halfWidth * cos + halfHeight * sin;
      const double h = halfWidth * sin + halfHeight * cos;
      halfWidth = w;
      halfHeight = h;
    }
    left = cx - halfWidth;
    right = cx + halfWidth;
    top = cy - halfHeight;
    bottom = cy + halfHeight;
  }
  // Tested before the casts, since turning a NaN into an int is undefined, and before kReach,
  // which would give a call without area a few pixels.
  if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) ||
      !std::isfinite(bottom) || !(left < right) || !(top < bottom)) {
    return {0, 0, 0, 0};
  }
  // Kept within what an int holds: a huge picture's bounds are cut to the output anyway.
  constexpr double kFar = 1 << 24;
  // Floor and ceil keep pixels that are only partly covered: a span from 10.4 to 20.2 gives x0 = 8
  // and x1 = 23, so a width of 15.
  const auto x0 = static_cast<int>(std::floor(std::clamp(left, -kFar, kFar))) - kReach;
  const auto y0 = static_cast<int>(std::floor(std::clamp(top, -kFar, kFar))) - kReach;
  const auto x1 = static_cast<int>(std::ceil(std::clamp(right, -kFar, kFar))) + kReach;
  const auto y1 = static_cast<int>(std::ceil(std::clamp(bottom, -kFar, kFar))) + kReach;
  return {x0, y0, x1 - x0, y1 - y0};
}

void DrawList::Begin(int width, int height) {
  width_ = width;
  height_ = height;
  calls_.clear();
  bounds_.clear();
  parts_.clear();
}

void DrawList::BeginPart(const void* owner) {
  parts_.push_back({owner, static_cast<std::uint32_t>(calls_.size()), 0});
}

void DrawList::Add(const DrawCall& call) {
  // Calls added before any BeginPart get a part without an owner, as parts_.back() needs one to
  // exist.
  if (parts_.empty()) BeginPart(nullptr);
  calls_.push_back(call);
  bounds_.push_back(call.Bounds());
  ++parts_.back().count;
}

std::vector<SDL_Rect> DrawList::Damage(const DrawList& next) const {
  const SDL_Rect whole{0, 0, next.width_, next.height_};
  const std::vector<SDL_Rect> all{whole};
  if (width_ != next.width_ || height_ != next.height_ || parts_.size() != next.parts_.size()) {
    return all;
  }
  std::vector<SDL_Rect> rects;
  for (std::size_t p = 0; p < parts_.size(); ++p) {
    const Part& was = parts_[p];
    const Part& now = next.parts_[p];
    if (was.owner != now.owner) return all;
    bool same = was.count == now.count;
    for (std::uint32_t i = 0; same && i < was.count; ++i) {
      same = calls_[was.first + i].SameAs(next.calls_[now.first + i]);
    }
    if (same) continue;
    // The old bounds are where something must vanish, the new ones where something must appear; a
    // moved object needs both.
    SDL_Rect before{0, 0, 0, 0};
    for (std::uint32_t i = 0; i < was.count; ++i)
      before = Union(before, bounds_[was.first + i]);
    SDL_Rect after{0, 0, 0, 0};
    for (std::uint32_t i = 0; i < now.count; ++i)
      after = Union(after, next.bounds_[now.first + i]);
    for (const SDL_Rect& rect : {before, after}) {
      SDL_Rect cut;
      if (!Empty(rect) && SDL_IntersectRect(&rect, &whole, &cut) == SDL_TRUE) rects.push_back(cut);
    }
  }
  // Rectangles that overlap, or whose union costs no more than the two, become one, until no
  // two do.
  for (bool merged = true; merged;) {
    // A merged rectangle may now meet one already passed, so the search starts over. Each merge
    // removes a rectangle, so it ends.
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < rects.size() && !merged; ++j) {
        const SDL_Rect both = Union(rects[i], rects[j]);
        // Two 10 x 10 squares side by side do not intersect, but their union is 200 pixels, no
        // more than 100 + 100, so they merge. With a gap of 5 between them it is 250 and they stay
        // apart.
        if (SDL_HasIntersection(&rects[i], &rects[j]) == SDL_TRUE ||
            Area(both) <= Area(rects[i]) + Area(rects[j])) {
          rects[i] = both;
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
      }
    }
  }
  if (rects.size() > kMostRects) {
    SDL_Rect around{0, 0, 0, 0};
    for (const SDL_Rect& rect : rects)
      around = Union(around, rect);
    rects.assign(1, around);
  }
  long long area = 0;
  for (const SDL_Rect& rect : rects)
    area += Area(rect);
  // No two rectangles overlap by now, so the sum counts no pixel twice.
  if (static_cast<double>(area) > kMostShare * static_cast<double>(Area(whole))) return all;
  return rects;
}

}  // namespace toyroom::app
