#pragma once

#include <cmath>
#include <numbers>

// Small value types shared by scripts and the platform. World units: the main camera shows
// 10 units from bottom to top; UI objects live under a root scaled 1/72, so their local
// positions read as reference pixels of the 1280 x 720 screen.

namespace toyroom::scene {

struct Vec3 {
  float x = 0.0F;
  float y = 0.0F;
  float z = 0.0F;

  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
};

// Colour channels in 0..1, alpha included.
struct Color {
  float r = 1.0F;
  float g = 1.0F;
  float b = 1.0F;
  float a = 1.0F;

  friend constexpr bool operator==(Color a, Color b) = default;
};

// An object's place relative to its parent: position, rotation about z in degrees, scale.
struct Pose {
  Vec3 position;
  float rotation = 0.0F;
  Vec3 scale{1.0F, 1.0F, 1.0F};

  // Maps a point given in this pose's space into the space that holds the pose.
  Vec3 Apply(Vec3 point) const;
  // The inverse of Apply. A zero scale component maps to 0 on that axis.
  Vec3 Unapply(Vec3 point) const;
  // This pose followed by `inner`: the pose of a child with local pose `inner`.
  Pose Compose(const Pose& inner) const;
};

// Inline: the picking walk and every world pose run these many times an event.
// Rotations are in degrees; the maths of turning takes radians.
inline constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

namespace detail {

struct Turn {
  float cos;
  float sin;
};

inline Turn TurnOf(float degrees) {
  // Most poses are not turned: the values cos and sin give at 0 (and -0), without computing them.
  if (degrees == 0.0F) return {1.0F, std::copysign(0.0F, degrees)};
  const double radians = static_cast<double>(degrees) * kRadiansPerDegree;
  return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

inline float SafeDivide(float value, float by) {
  return by == 0.0F ? 0.0F : value / by;
}

}  // namespace detail

inline Vec3 Pose::Apply(Vec3 point) const {
  const detail::Turn turn = detail::TurnOf(rotation);
  const float sx = point.x * scale.x;
  const float sy = point.y * scale.y;
  return {position.x + turn.cos * sx - turn.sin * sy, position.y + turn.sin * sx + turn.cos * sy,
          position.z + point.z * scale.z};
}

inline Vec3 Pose::Unapply(Vec3 point) const {
  const detail::Turn turn = detail::TurnOf(rotation);
  const float dx = point.x - position.x;
  const float dy = point.y - position.y;
  const float rx = turn.cos * dx + turn.sin * dy;
  const float ry = -turn.sin * dx + turn.cos * dy;
  return {detail::SafeDivide(rx, scale.x), detail::SafeDivide(ry, scale.y),
          detail::SafeDivide(point.z - position.z, scale.z)};
}

inline Pose Pose::Compose(const Pose& inner) const {
  // 2D poses with non-uniform scale do not compose exactly under rotation; like most 2D
  // engines we treat the combined scale as the product, which is exact for the uniform
  // scales and right angles that scenes use.
  return {Apply(inner.position),
          rotation + inner.rotation,
          {scale.x * inner.scale.x, scale.y * inner.scale.y, scale.z * inner.scale.z}};
}

}  // namespace toyroom::scene
