// Where a child drops a toy or a member, it lands on a spot and is drawn with it; nothing drawn
// later may hide that spot and take the taps meant for what rests on it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/script_catalog.h"
#include "runtime/content/content.h"
#include "runtime/core/game.h"
#include "support/shipped_game.h"

namespace toyroom {
namespace {

struct Rect {
  float left, right, bottom, top;
  float Area() const { return std::max(0.0F, right - left) * std::max(0.0F, top - bottom); }
  Rect Meet(const Rect& other) const {
    return {std::max(left, other.left), std::min(right, other.right),
            std::max(bottom, other.bottom), std::min(top, other.top)};
  }
};

// The world rectangle around a local `width` x `height` box at `offset` of `object`.
Rect WorldRect(const scene::Object& object, float width, float height, float offsetX,
               float offsetY) {
  const scene::Pose pose = object.worldPose();
  Rect rect{INFINITY, -INFINITY, INFINITY, -INFINITY};
  for (const float x : {-0.5F, 0.5F}) {
    for (const float y : {-0.5F, 0.5F}) {
      const scene::Vec3 at = pose.Apply({offsetX + x * width, offsetY + y * height, 0.0F});
      rect = {std::min(rect.left, at.x), std::max(rect.right, at.x), std::min(rect.bottom, at.y),
              std::max(rect.top, at.y)};
    }
  }
  return rect;
}

bool Within(const scene::Object& object, const scene::Object& ancestor) {
  for (const scene::Object* at = &object; at != nullptr; at = at->parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

// Toys and members that land on an object of this name become its children (the items' and
// the members' contact rows).
constexpr const char* kDropSpot = "collider";
// What rests on a spot stands about this high above its top (a toy is 1 to 2 units tall).
constexpr float kResting = 1.0F;
// More of the resting strip than this hidden under one picture that takes taps is a toy lost.
constexpr float kHiddenShare = 0.25F;

TEST(DropSpotsTest, NoPictureThatTakesTapsIsDrawnOverWhereAToyRests) {
  const scene::ScriptRegistry registry = GameScripts();
  const runtime::Content content = runtime::Content::Load(TOYROOM_CONTENT_DIR);
  ASSERT_EQ(content.problems(), std::vector<std::string>{});
  int spots = 0;
  for (const auto& [name, def] : content.scenes()) {
    testing::ShippedGame shipped(content, registry);
    runtime::Game& game = shipped.game;
    ASSERT_TRUE(game.Start(name));
    const std::vector<scene::Object*> order = game.scene().DrawOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
      const scene::Object& spot = *order[i];
      const scene::BoxCollider* collider = spot.findCollider();
      if (spot.name() != kDropSpot || collider == nullptr) continue;
      ++spots;
      const Rect top =
          WorldRect(spot, collider->width, collider->height, collider->offsetX, collider->offsetY);
      const Rect resting{top.left, top.right, top.top, top.top + kResting};
      for (std::size_t j = i + 1; j < order.size(); ++j) {
        const scene::Object& over = *order[j];
        const scene::Image* image = over.findImage();
        if (image == nullptr || Within(over, spot)) continue;
        const bool takesTaps = (over.findButton() != nullptr && over.findButton()->enabled()) ||
                               game.scene().TakesDrags(over);
        if (!takesTaps) continue;
        const float hidden =
            resting.Meet(WorldRect(over, image->width, image->height, 0.0F, 0.0F)).Area();
        EXPECT_LE(hidden, kHiddenShare * resting.Area())
            << name << ": " << over.Path() << " is drawn over what rests on " << spot.Path()
            << " and takes its taps";
      }
    }
  }
  EXPECT_GT(spots, 0) << "the places have drop spots to look at";
}

}  // namespace
}  // namespace toyroom
