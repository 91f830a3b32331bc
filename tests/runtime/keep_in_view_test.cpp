// Toys that come to lie past the screen's edge, or carry a toy past it, are put back in view;
// one that is pushed straight back out is put back once.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "probe_script.h"
#include "runtime/core/keep_in_view.h"
#include "runtime/simulation/scene_simulation.h"
#include "scene/platform.h"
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
  void Check() { keeper.Check(world.scene()); }

  TestWorld world;
  runtime::KeepInView keeper;
  KeepInViewTest() { world.scene().AddObserver(keeper); }
};

TEST_F(KeepInViewTest, AToyPastAnEdgeComesBackAndOneInViewStays) {
  Object& right = Toy("right", 9.5F);
  Object& left = Toy("left", -12.0F);
  Object& inside = Toy("inside", 8.0F);
  Check();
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
  Object& ball = Toy("ball", 0.0F);
  ball.body().SetType(scene::BodyType::kKinematic);
  Check();
  EXPECT_FLOAT_EQ(torch.position().x, kEdge);
  EXPECT_FLOAT_EQ(girl.position().x, kEdge - 1.0F);

  // A toy put in a hand is carried from then on; a hidden one is not, while the hand still shows.
  ball.SetParent(hand, false);
  ball.SetLocalPosition({2.0F, 0.0F, 0.0F});
  Check();
  EXPECT_FLOAT_EQ(ball.position().x, kEdge);
  ball.SetActive(false);
  torch.SetActive(false);
  girl.SetPosition({kEdge + 2.0F, 0.0F, 0.0F});
  Check();
  EXPECT_FLOAT_EQ(girl.position().x, kEdge - 1.0F);
}

TEST_F(KeepInViewTest, HeldSeatedAndStillToysAreLeftWhereTheyAre) {
  Object& held = Toy("held", 9.5F);
  held.body().Hold(scene::kPlatform);
  Object& seated = Toy("seated", 9.5F);
  seated.body().SetConstraints(scene::kFreezeAll);
  Object& brush = Toy("brush", 9.5F);
  brush.body().SetType(scene::BodyType::kKinematic);
  Object& picture = world.Add("picture");  // takes no drags
  picture.AddBody();
  picture.SetPosition({9.5F, 0.0F, 0.0F});
  Check();
  for (const Object* object : {&held, &seated, &brush, &picture})
    EXPECT_FLOAT_EQ(object->position().x, 9.5F) << object->name();
}

TEST_F(KeepInViewTest, AToyPushedBackOutIsMovedInOnceThenShownInViewQuietly) {
  Object& toy = Toy("toy", 9.5F);
  Check();
  ASSERT_FLOAT_EQ(toy.position().x, kEdge);
  struct Case {
    const char* what;
    float x;
    // Told of, as a drag or a script moves a toy; otherwise written back unannounced, as the
    // physics does when a squeeze between wall and furniture pushes the toy back.
    bool announced;
    bool movedAgain;  // with a notice, rather than only shown in view
  };
  const Case cases[] = {
      {"pushed back where it lay", 9.5F, false, false},
      {"nearly where it lay", 9.7F, false, false},
      {"pushed further out", 10.5F, false, true},
      {"pushed back there again", 10.5F, false, false},
      {"dragged there", 10.5F, true, true},
      {"past the other edge", -9.5F, false, true},
  };
  for (const Case& c : cases) {
    if (c.announced) {
      toy.SetPosition({c.x, 0.0F, 0.0F});
    } else {
      toy.SetWorldPoseQuietly(scene::kPlatform, {c.x, 0.0F, 0.0F}, 0.0F);
    }
    world.TakeTrace();
    Check();
    EXPECT_FLOAT_EQ(toy.position().x, c.x > 0 ? kEdge : -kEdge) << c.what;
    EXPECT_EQ(world.TakeTrace().size(), c.movedAgain ? 1U : 0U) << c.what;
  }
}

// A real squeeze: a box that fits between a cabinet and the wall with its centre past the edge.
// Moved in, it overlaps the cabinet and the physics pushes it straight back; it is shown in view
// all the same.
TEST_F(KeepInViewTest, ASqueezedToyIsMovedOnceNotEveryFrame) {
  world.game.SetSystemsFactory(runtime::SceneSystemsFactory(std::make_shared<runtime::AssetLibrary>(
      [](const std::string&) -> std::optional<std::string> { return std::nullopt; })));
  world.Define("room", [](runtime::Scene& scene) {
    auto block = [&](const char* name, float x, float y, float width, float height) {
      Object& object = scene.Create(name);
      object.SetLocalPosition({x, y, 0.0F});
      scene::BoxCollider& collider = object.AddCollider();
      collider.width = width;
      collider.height = height;
      return &object;
    };
    block("floor", 0.0F, -4.0F, 30.0F, 1.0F);
    block("cabinet", 7.5F, -2.5F, 2.0F, 2.0F);
    block("wall", 10.0F, 0.0F, 1.0F, 10.0F);
    Object& box = *block("box", 9.0F, -3.0F, 0.98F, 0.98F);
    box.AddBody();
    scene.AddScript<DragProbe>(box);
  });
  world.Load("room");
  world.TakeTrace();
  world.Step(3.0);
  const auto trace = world.TakeTrace();
  auto count = [&](const std::string& start) {
    return std::count_if(trace.begin(), trace.end(),
                         [&](const std::string& line) { return line.starts_with(start); });
  };
  EXPECT_EQ(count("position /box"), 1);
  EXPECT_FLOAT_EQ(world.scene().FindPath("/box")->position().x, kEdge);
}

}  // namespace
}  // namespace toyroom::testing
