// Every family member of every shipped place is alive: left alone it shows a face of its own
// within seconds (a blink, or the happy or sleepy face of where it sits), and a finger that
// takes it sees it lifted. The shipped art must give each member the face pictures the
// platform shows; a member without them, or with them in the wrong place, stays still.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/script_catalog.h"
#include "runtime/content/content.h"
#include "runtime/core/game.h"
#include "support/shipped_game.h"

namespace toyroom {
namespace {

using runtime::Face;

bool HasFace(const scene::Object& object) {
  for (std::int32_t i = 0; i < object.childCount(); ++i) {
    const scene::Object& child = object.child(i);
    if (child.name() == "face" || HasFace(child)) return true;
  }
  return false;
}

// Blinks come 2 to 6 s apart, so this is long enough for every member's first.
constexpr double kAlone = 8.0;

TEST(MembersAliveTest, EveryMemberOfEveryPlaceShowsAFaceAtRestAndIsLiftedWhenTaken) {
  const scene::ScriptRegistry registry = GameScripts();
  const runtime::Content content = runtime::Content::Load(TOYROOM_CONTENT_DIR);
  ASSERT_EQ(content.problems(), std::vector<std::string>{});
  int members = 0;
  for (const auto& [name, def] : content.scenes()) {
    testing::ShippedGame shipped(content, registry);
    runtime::Game& game = shipped.game;
    ASSERT_TRUE(game.Start(name));
    std::vector<scene::Object*> found;
    for (scene::Object* object : game.scene().DrawOrder()) {
      if (game.scene().TakesDrags(*object) && HasFace(*object)) found.push_back(object);
    }
    std::vector<std::set<Face>> seen(found.size());
    for (double t = 0.0; t < kAlone; t += 1.0 / 30) {
      game.Step(1.0 / 30);
      for (std::size_t i = 0; i < found.size(); ++i)
        seen[i].insert(game.life().FaceOf(*found[i]));
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
      scene::Object& member = *found[i];
      if (!member.activeInHierarchy()) continue;
      ++members;
      seen[i].erase(Face::kNone);
      EXPECT_FALSE(seen[i].empty()) << name << ": " << member.Path() << " never changed its face";
      game.DragStart(member, {640, 360, 0});
      EXPECT_EQ(game.life().FaceOf(member), Face::kLifted) << name << ": " << member.Path();
      game.DragEnd(member, {640, 360, 0});
    }
  }
  EXPECT_GE(members, 30) << "the places' members were found";
}

}  // namespace
}  // namespace toyroom
