// Dragging a family member: the order of the hold steps, the play area's four edges, the
// release, freeing seats that became empty (and only those), and the seesaw re-balancing.

#include <gtest/gtest.h>

#include "character_fixture.h"

namespace toyroom::testing {
namespace {

// Drives Character through the fixture's simulated pointer and checks the result two ways: by the
// trace lines a move returns, where order can matter, and by the state left on members, seats and
// beam. Tests seat members with Contact, move them with DragTo and, in a few cases, finish with
// Release; until then a dragged member stays under the drag layer. Slots and beam are shared by
// all members of a place, so one member's move is also checked for its effect on the others.
class CharacterDragTest : public CharacterFixture {
 protected:
  CharacterDragTest() {
    // The drag layer is moved and scaled, so world and local positions differ under it.
    drag->SetLocalPosition({1, 1, 0});
    drag->SetLocalScale({2, 2, 1});
    world.TakeTrace();
  }
};

TEST_F(CharacterDragTest, EachMoveHoldsTheMemberInOrderThenGoesOnToTheSlots) {
  // The boy starts tilted, shrunk and kinematic, with the grid shown and count at 1, so that
  // resetting each of these is a real change. The sitting pose is already hidden, yet its hide
  // line is expected: the trace records a write even when the value stays the same.
  Member boy = AddMember("boy");
  boy->SetLocalRotation(15.0F);
  boy->SetLocalScale(0.9F);
  boy.body().SetType(scene::BodyType::kKinematic);
  grid->SetActive(true);
  boy.script->count = 1;
  world.TakeTrace();

  const Lines effects = DragTo(boy, 2.0F, 1.0F);
  // The paths show when the parent changes: the first three steps run under /room, the member's
  // later ones under /drag. World (2, 1) becomes local (0.5, 0) because the layer sits at (1, 1)
  // with scale 2: (2 - 1) / 2 and (1 - 1) / 2.
  const Lines hold = {
      "position /room/boy (2, 1, 90)",
      "collider /room/boy off",
      "gravity /room/boy 0",
      "parent /drag/boy -> /drag",
      "scale /drag/boy (1, 1, 1)",
      "position /drag/boy (0.5, 0, 90)",
      "rotation /drag/boy 0",
      "bodytype /drag/boy dynamic",
      "front /drag/boy",
      "constraints /drag/boy 4",
      "hide /drag/boy/sitting",
      "show /drag/boy/standing",
      "hide /chooser/grid",
      "collider /chair1 on",
  };
  // Stops here on a shorter trace, since the next line would otherwise build a range past its end.
  // Lines after the hold steps are not compared.
  ASSERT_GE(effects.size(), hold.size());
  EXPECT_EQ(Lines(effects.begin(), effects.begin() + hold.size()), hold);

  EXPECT_EQ(boy->parent(), drag);
  EXPECT_FALSE(boy.colliderOn());
  EXPECT_EQ(boy.body().gravityScale(), 0.0F);
  EXPECT_EQ(boy.body().type(), scene::BodyType::kDynamic);
  EXPECT_EQ(boy.body().constraints(), scene::kFreezeRotation);
  EXPECT_TRUE(boy.stands());
  EXPECT_FALSE(grid->activeSelf());
  EXPECT_EQ(boy.script->count, 0);
}

TEST_F(CharacterDragTest, ThePointerIsFollowedInsideThePlayAreaAndClampedAtEachEdge) {
  struct Case {
    const char* name;
    float px, py;  // screen pixels
    float x, y;    // world position the member ends at
  };
  // One world unit is 72 pixels, pixel (640, 360) is world (0, 0) and pixel y grows downwards, so
  // (784, 288) gives (144 / 72, 72 / 72) = (2, 1). Pixel y 0 would be 5 and 720 would be -5, so
  // the limits 3.5 and -3.4 already apply at the screen's own edges.
  const std::vector<Case> cases = {
      {"inside", 784, 288, 2.0F, 1.0F},
      {"left of the screen", -500, 300, -9.0F, 60.0F / 72.0F},
      {"right of the screen", 2000, 300, 9.0F, 60.0F / 72.0F},
      {"top edge of the screen", 640, 0, 0.0F, 3.5F},
      {"above the screen", 640, -400, 0.0F, 3.5F},
      {"bottom edge of the screen", 640, 720, 0.0F, -3.4F},
      {"below the screen", 640, 1500, 0.0F, -3.4F},
      {"far corner", -500, 1500, -9.0F, -3.4F},
  };
  Member boy = AddMember("boy");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.Drag(*boy, c.px, c.py);
    const scene::Vec3 at = boy->position();
    EXPECT_NEAR(at.x, c.x, 1e-4);
    EXPECT_NEAR(at.y, c.y, 1e-4);
    EXPECT_NEAR(at.z, 90.0F, 1e-4) << "the camera's depth is left alone";
  }
}

TEST_F(CharacterDragTest, ReleaseLetsTheMemberFallFromInFrontUnderItsRestingParent) {
  Member boy = AddMember("boy");
  // The rug gives the boy a sibling; without one he would be last in the room's child list
  // whatever the release did.
  world.Add("rug", room);
  DragTo(boy, 2.0F, 1.0F);

  EXPECT_EQ(Release(boy), (Lines{"collider /drag/boy on", "gravity /drag/boy 1",
                                 "parent /room/boy -> /room", "front /room/boy"}));
  EXPECT_EQ(room->children().back(), boy.object);
  EXPECT_NEAR(boy->position().x, 2.0F, 1e-4) << "the world position is kept";
  EXPECT_EQ(boy.body().constraints(), scene::kFreezeRotation);
  EXPECT_EQ(boy.body().type(), scene::BodyType::kDynamic);
}

TEST_F(CharacterDragTest, LeavingAChairReopensExactlyTheChairsThatAreNowEmpty) {
  Member boy = AddMember("boy");
  Member girl = AddMember("girl");
  Contact(boy, "chair3");
  Contact(girl, "chair5");
  ASSERT_EQ(boy->parent(), chairs[2]);
  ASSERT_EQ(girl->parent(), chairs[4]);
  // Every chair closed before the move, so the move alone decides which open.
  for (scene::Object* chair : chairs)
    chair->findCollider()->SetEnabled(false);

  const Lines effects = DragTo(boy, 0.0F, 0.0F);
  for (std::size_t i = 0; i < chairs.size(); ++i) {
    SCOPED_TRACE(chairs[i]->name());
    // Index 4 is chair5, where the girl still sits. Index 2, which the boy has just left, must
    // open in the same move, as must the fourteen chairs nobody used.
    EXPECT_EQ(ColliderOn(chairs[i]), i != 4);
  }
  EXPECT_FALSE(Has(effects, "collider /chair5 on"));
  EXPECT_TRUE(boy.stands()) << "stood up on the first move, while the drag goes on";
  EXPECT_TRUE(girl.sits());
}

TEST_F(CharacterDragTest, BedsToysAndTheLiftOpenOnlyWhenEmpty) {
  Member boy = AddMember("boy");
  Member girl = AddMember("girl");
  Member baby = AddMember("baby");
  Contact(boy, "bedch1");
  Contact(girl, "jumper");
  // The box is a plain child, not a member, and must keep liftch closed all the same. Nobody is in
  // bedch2, but it is closed and blanket2 shown by hand, so the baby's move has something to put
  // right.
  world.Add("box", liftch);
  liftch->findCollider()->SetEnabled(false);
  bedch2->findCollider()->SetEnabled(false);
  blanket2->SetActive(true);

  Lines effects = DragTo(baby, 0.0F, 0.0F);
  EXPECT_FALSE(ColliderOn(bedch1));
  EXPECT_TRUE(blanket1->activeSelf());
  EXPECT_FALSE(ColliderOn(jumperch));
  EXPECT_FALSE(Has(effects, "play /jumper \"jumper1\""));
  EXPECT_FALSE(ColliderOn(liftch)) << "something of the scene's own sits in it";
  EXPECT_TRUE(ColliderOn(bedch2));
  EXPECT_FALSE(blanket2->activeSelf());
  EXPECT_TRUE(Has(effects, "play /jumper2 \"jumper1\""));

  effects = DragTo(boy, 0.0F, 0.0F);
  EXPECT_TRUE(ColliderOn(bedch1));
  EXPECT_FALSE(blanket1->activeSelf());
  EXPECT_TRUE(Has(effects, "play /jumper2 \"jumper1\"")) << "every move plays it while empty";

  effects = DragTo(girl, 0.0F, 0.0F);
  EXPECT_TRUE(ColliderOn(jumperch));
  EXPECT_TRUE(Has(effects, "play /jumper \"jumper1\""));
}

TEST_F(CharacterDragTest, TheSeesawTiltsToTheTakenSideRocksWithBothAndLevelsWhenEmpty) {
  Member boy = AddMember("boy");
  Member girl = AddMember("girl");
  scene::Animator& rocking = *UpAndDown->findAnimator();

  Contact(boy, "side1");
  EXPECT_EQ(UpAndDown->localRotation(), 20.0F);
  EXPECT_FALSE(rocking.enabled());
  EXPECT_FALSE(ColliderOn(side1));

  const Lines second = Contact(girl, "side2");
  EXPECT_EQ(UpAndDown->localRotation(), -20.0F);
  EXPECT_TRUE(rocking.enabled());
  const auto tilt = std::find(second.begin(), second.end(), "rotation /UpAndDown -20");
  const auto rock = std::find(second.begin(), second.end(), "animator /UpAndDown on");
  EXPECT_LT(tilt, rock) << "the tilt comes before the rocking starts";

  // The second move starts with the boy already in the drag layer and side1 already open, so the
  // lean must also hold when nothing about the seats changes.
  for (int move = 1; move <= 2; ++move) {
    SCOPED_TRACE("move " + std::to_string(move) + " of the boy off side1");
    DragTo(boy, 0.0F, 0.0F);
    EXPECT_FALSE(rocking.enabled());
    EXPECT_EQ(UpAndDown->localRotation(), -20.0F) << "leans to the girl's side";
    EXPECT_TRUE(ColliderOn(side1));
    EXPECT_FALSE(ColliderOn(side2));
  }

  DragTo(girl, 0.0F, 0.0F);
  EXPECT_EQ(UpAndDown->localRotation(), 0.0F);
  EXPECT_FALSE(rocking.enabled());
  EXPECT_TRUE(ColliderOn(side2));
}

// With both sides taken the beam is at -20, so the boy who remains has to turn it to 20. When he
// leaves first, the angle is -20 before and after, which cannot tell a new lean from a leftover
// one.
TEST_F(CharacterDragTest, DraggingOffTheSecondSideLeansTheBeamToTheFirst) {
  Member boy = AddMember("boy");
  Member girl = AddMember("girl");
  Contact(boy, "side1");
  Contact(girl, "side2");

  DragTo(girl, 0.0F, 0.0F);
  EXPECT_EQ(UpAndDown->localRotation(), 20.0F);
  EXPECT_FALSE(UpAndDown->findAnimator()->enabled());
}

TEST_F(CharacterDragTest, ALoneMemberOnTheSecondSideLeansTheBeamWithoutRocking) {
  Member girl = AddMember("girl");
  Contact(girl, "side2");
  EXPECT_EQ(UpAndDown->localRotation(), -20.0F);
  EXPECT_FALSE(UpAndDown->findAnimator()->enabled());

  Member boy = AddMember("boy");
  DragTo(boy, 0.0F, 0.0F);
  EXPECT_EQ(UpAndDown->localRotation(), -20.0F) << "another member's move keeps the lean";
  EXPECT_FALSE(UpAndDown->findAnimator()->enabled());
}

TEST_F(CharacterDragTest, AShortChairListEndsTheMoveAtTheFirstMissingChair) {
  Member boy = AddMember("boy");
  std::vector<scene::Object*> fifteen(chairs.begin(), chairs.begin() + 15);
  boy.script->chair = fifteen;
  // The script gets fifteen chairs while the fixture keeps sixteen. count1 at 1 and an empty but
  // closed liftch are the marks that must survive if the move ends at the missing chair.
  boy.script->count1 = 1;
  liftch->findCollider()->SetEnabled(false);

  DragTo(boy, 0.0F, 0.0F);
  EXPECT_TRUE(boy.stands()) << "what came before stays done";
  EXPECT_FALSE(ColliderOn(liftch)) << "the rest of the move is dropped";
  EXPECT_EQ(boy.script->count1, 1);

  EXPECT_EQ(Release(boy).size(), 4U) << "the next event is handled normally";
}

}  // namespace
}  // namespace toyroom::testing
