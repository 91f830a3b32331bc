#pragma once

#include "app/screen_rect.h"

namespace toyroom::app {

// Fits the 1280 x 720 logical screen into an output of any size, as large as it goes without
// changing its shape, centred, with bars on the two sides that are left over.
//
// The same mapping serves drawing (output in renderer pixels) and input (output in window
// coordinates, which differ from renderer pixels on high-density displays).
class Letterbox {
 public:
  struct Point {
    float x = 0.0F;
    float y = 0.0F;
  };

  Letterbox(float outputWidth, float outputHeight);

  // Output pixels per logical pixel.
  float scale() const { return scale_; }
  // Where the logical screen lands in the output.
  const ScreenRect& viewport() const { return viewport_; }

  // An output point in logical pixels; points in the bars map outside 0..1280 x 0..720.
  Point ToLogical(float x, float y) const;
  // As ToLogical, pulled onto the logical screen's edge (a drag that slides into a bar).
  Point ToLogicalClamped(float x, float y) const;
  bool OnScreen(float x, float y) const { return viewport_.Contains(x, y); }
  // A logical rectangle in output pixels.
  ScreenRect ToOutput(const ScreenRect& logical) const;

 private:
  float scale_ = 1.0F;
  ScreenRect viewport_;
};

}  // namespace toyroom::app
