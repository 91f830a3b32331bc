// Re-parenting that would make the tree a cycle is refused and leaves everything as it was.

#include <gtest/gtest.h>

#include <string>

#include "support/test_world.h"

namespace toyroom::testing {
namespace {

TEST(ObjectTreeTest, SetParentRefusesAParentThatWouldMakeACycle) {
  TestWorld world;
  scene::Object& top = world.Add("top");
  top.SetLocalPosition({1.0F, 2.0F, 0.0F});
  scene::Object& middle = world.Add("middle", top);
  scene::Object& bottom = world.Add("bottom", middle);
  world.TakeTrace();

  const struct {
    const char* what;
    scene::Object* parent;
  } cases[] = {{"itself", &top}, {"its child", &middle}, {"its grandchild", &bottom}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("under ") + c.what);
    top.SetParent(*c.parent);
    EXPECT_EQ(top.parent(), &world.scene().root());
    EXPECT_EQ(top.position().x, 1.0F);
    EXPECT_EQ(bottom.Path(), "/top/middle/bottom");
    EXPECT_EQ(world.TakeTrace(), std::vector<std::string>{}) << "a refusal changes nothing";
  }

  // A move that keeps the tree a tree still happens.
  bottom.SetParent(top);
  EXPECT_EQ(bottom.Path(), "/top/bottom");
}

}  // namespace
}  // namespace toyroom::testing
