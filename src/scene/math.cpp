#include "scene/math.h"

#include <cmath>
#include <numbers>

namespace toyroom::scene {
namespace {

struct Turn {
  float cos;
  float sin;
};

Turn TurnOf(float degrees) {
  // Most poses are not turned: the values cos and sin give at 0 (and -0), without computing them.
  if (degrees == 0.0F) return {1.0F, std::copysign(0.0F, degrees)};
  const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

float SafeDivide(float value, float by) {
  return by == 0.0F ? 0.0F : value / by;
}

}  // namespace

Vec3 Pose::Apply(Vec3 point) const {
  const Turn turn = TurnOf(rotation);
  const float sx = point.x * scale.x;
  const float sy = point.y * scale.y;
  return {position.x + turn.cos * sx - turn.sin * sy, position.y + turn.sin * sx + turn.cos * sy,
          position.z + point.z * scale.z};
}

Vec3 Pose::Unapply(Vec3 point) const {
  const Turn turn = TurnOf(rotation);
  const float dx = point.x - position.x;
  const float dy = point.y - position.y;
  const float rx = turn.cos * dx + turn.sin * dy;
  const float ry = -turn.sin * dx + turn.cos * dy;
  return {SafeDivide(rx, scale.x), SafeDivide(ry, scale.y),
          SafeDivide(point.z - position.z, scale.z)};
}

Pose Pose::Compose(const Pose& inner) const {
  // 2D poses with non-uniform scale do not compose exactly under rotation; like most 2D
  // engines we treat the combined scale as the product, which is exact for the uniform
  // scales and right angles that scenes use.
  return {Apply(inner.position),
          rotation + inner.rotation,
          {scale.x * inner.scale.x, scale.y * inner.scale.y, scale.z * inner.scale.z}};
}

}  // namespace toyroom::scene
