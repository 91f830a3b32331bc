// Toys that come to lie past the screen's edge, or carry a toy past it, are put back in view.

#include <gtest/gtest.h>

#include "probe_script.h"
#include "runtime/core/keep_in_view.h"
#include "support/test_world.h"

namespace toyroom::testing {
namespace {

using scene::Object;

// The screen's half width in world units, less the margin a centre is put back by.
constexpr float kEdge = 1280.0F / 2 / 72 - 0.3F;

class KeepInViewTest : public ::testing::Test {
 protected:
  Object& Toy(const std::string& name, float x, Object* parent = nullptr) {
    Object& toy = world.Add(name, parent);
    toy.AddBody();
    toy.SetPosition({x, 0.0F, 0.0F});
    world.Attach<DragProbe>(toy);
    return toy;
  }

  TestWorld world;
};

TEST_F(KeepInViewTest, AToyPastAnEdgeComesBackAndOneInViewStays) {
  Object& right = Toy("right", 9.5F);
  Object& left = Toy("left", -12.0F);
  Object& inside = Toy("inside", 8.0F);
  runtime::KeepToysInView(world.scene());
  EXPECT_FLOAT_EQ(right.position().x, kEdge);
  EXPECT_FLOAT_EQ(left.position().x, -kEdge);
  EXPECT_FLOAT_EQ(inside.position().x, 8.0F);
}

TEST_F(KeepInViewTest, ACarrierMovesInSoThatTheToyInItsHandShows) {
  Object& girl = Toy("girl", 8.3F);
  Object& hand = world.Add("hand", girl);
  hand.SetLocalPosition({1.0F, 0.0F, 0.0F});
  Object& torch = Toy("torch", 9.3F, &hand);
  torch.body().SetType(scene::BodyType::kKinematic);
  runtime::KeepToysInView(world.scene());
  EXPECT_FLOAT_EQ(torch.position().x, kEdge);
  EXPECT_FLOAT_EQ(girl.position().x, kEdge - 1.0F);
}

TEST_F(KeepInViewTest, HeldSeatedAndStillToysAreLeftWhereTheyAre) {
  Object& held = Toy("held", 9.5F);
  held.body().Hold();
  Object& seated = Toy("seated", 9.5F);
  seated.body().SetConstraints(scene::kFreezeAll);
  Object& brush = Toy("brush", 9.5F);
  brush.body().SetType(scene::BodyType::kKinematic);
  Object& picture = world.Add("picture");  // takes no drags
  picture.AddBody();
  picture.SetPosition({9.5F, 0.0F, 0.0F});
  runtime::KeepToysInView(world.scene());
  for (const Object* object : {&held, &seated, &brush, &picture})
    EXPECT_FLOAT_EQ(object->position().x, 9.5F) << object->name();
}

}  // namespace
}  // namespace toyroom::testing
