/*
 * Computes one scale and one centred viewport at construction; every conversion then only shifts
 * and scales by those two.
 */
#include "app/letterbox.h"

#include <algorithm>

#include "runtime/core/camera.h"

namespace toyroom::app {

using runtime::Camera;

Letterbox::Letterbox(float outputWidth, float outputHeight) {
  // At least one pixel each way, so scale_ stays above zero and ToLogical can divide by it.
  const float width = std::max(outputWidth, 1.0F);
  const float height = std::max(outputHeight, 1.0F);
  // The tighter side decides: 1600 x 720 gives min(1.25, 1) = 1, leaving bars 160 wide left and
  // right.
  scale_ = std::min(width / Camera::kScreenWidth, height / Camera::kScreenHeight);
  const float shownWidth = Camera::kScreenWidth * scale_;
  const float shownHeight = Camera::kScreenHeight * scale_;
  viewport_ = {(width - shownWidth) / 2, (height - shownHeight) / 2, shownWidth, shownHeight};
}

Letterbox::Point Letterbox::ToLogical(float x, float y) const {
  return {(x - viewport_.x) / scale_, (y - viewport_.y) / scale_};
}

Letterbox::Point Letterbox::ToLogicalClamped(float x, float y) const {
  const Point point = ToLogical(x, y);
  return {std::clamp(point.x, 0.0F, Camera::kScreenWidth),
          std::clamp(point.y, 0.0F, Camera::kScreenHeight)};
}

ScreenRect Letterbox::ToOutput(const ScreenRect& logical) const {
  return {viewport_.x + logical.x * scale_, viewport_.y + logical.y * scale_, logical.w * scale_,
          logical.h * scale_};
}

}  // namespace toyroom::app
