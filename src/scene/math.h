#pragma once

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

}  // namespace toyroom::scene
