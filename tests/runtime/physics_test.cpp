// The physics world on the real runtime: bodies, colliders, begin contacts and how the tree and
// the bodies stay in step.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/simulation/scene_simulation.h"
#include "scene/platform.h"
#include "scene/script_type.h"
#include "support/memory_files.h"
#include "support/test_world.h"

namespace toyroom::testing {
namespace {

using scene::Object;

// Records every contact its object begins; `onContact` lets a test act inside the handler.
class ContactLog : public scene::Script {
 public:
  static const scene::ScriptType& Type() {
    // A function-local static, so that all logs share one type object that is made on first use.
    static const scene::ScriptType type =
        scene::ScriptType::Of<ContactLog>("ContactLog", false, {}, {});
    return type;
  }
  const scene::ScriptType& type() const override { return Type(); }
  void OnContact(Object& other) override {
    // The path is noted before the handler runs, because a handler may re-parent or hide either
    // object, and the log should show where the other one was at the touch.
    contacts.push_back(other.Path());
    if (onContact) onContact(object(), other);
  }

  std::vector<std::string> contacts;
  // Left empty unless a test sets it; OnContact then only records.
  std::function<void(Object& self, Object& other)> onContact;
};

// The cast is not checked: the object's first script must be a ContactLog, as Box sets up. Objects
// made with a bare Create have no script and must not be passed here.
ContactLog& LogOf(Object& object) {
  return static_cast<ContactLog&>(*object.scripts().front());
}

// Loads a scene built by `build` with the game's systems.
void LoadRoom(TestWorld& world, TestWorld::Builder build,
              std::map<std::string, std::string> files = {}) {
  // Set before Load, so that the room comes up with the physics and animation systems, which read
  // their files from the given map.
  world.game.SetSystemsFactory(runtime::SceneSystemsFactory(
      std::make_shared<runtime::AssetLibrary>(testing::MemoryFiles(std::move(files)))));
  world.Define("room", std::move(build));
  world.Load("room");
  // Throws away the lines of the load, so that ContactLines counts contacts from here on.
  world.TakeTrace();
}

runtime::PhysicsWorld& Physics(TestWorld& world) {
  return runtime::SimulationOf(world.game)->physics();
}

// Makes a collider centred on the object, with a log but no body. Standing alone it acts as fixed
// ground; below a parent with a body it becomes part of that body. `x` and `y` are local to
// `parent` when one is given.
Object& Box(runtime::Scene& scene, const std::string& name, float x, float y, float width,
            float height, Object* parent = nullptr) {
  Object& object = scene.Create(name, parent);
  object.SetLocalPosition({x, y, 0.0F});
  scene::BoxCollider& collider = object.AddCollider();
  collider.width = width;
  collider.height = height;
  scene.AddScript<ContactLog>(object);
  return object;
}

// A unit box with a body of its own. The body is left at its defaults, under which it falls.
Object& DynamicBox(runtime::Scene& scene, const std::string& name, float x, float y,
                   Object* parent = nullptr) {
  Object& object = Box(scene, name, x, y, 1.0F, 1.0F, parent);
  object.AddBody();
  return object;
}

// A unit box at (0, 0) over a wide static ground whose top is at y = -1.5.
void BoxOverGround(runtime::Scene& scene) {
  // The box comes to rest at y = -1.0, half its height above the ground's top. Tests using this
  // room take that as the sign that it was held up.
  DynamicBox(scene, "box", 0.0F, 0.0F);
  Box(scene, "ground", 0.0F, -2.0F, 10.0F, 1.0F);
}

// Counts the contact lines in the trace without removing them, so the number keeps growing over
// several steps of one test. A pair gives one line, though both of its objects are told.
std::size_t ContactLines(TestWorld& world) {
  std::size_t count = 0;
  for (const auto& line : world.trace.lines()) {
    count += line.text.starts_with("contact ") ? 1 : 0;
  }
  return count;
}

TEST(PhysicsContactTest, AFallingBoxLandsOnceAndBothSidesHearOfItAfterTheStep) {
  TestWorld world;
  LoadRoom(world, BoxOverGround);
  Object& box = *world.scene().FindPath("/box");
  Object& ground = *world.scene().FindPath("/ground");
  std::vector<float> seenAt;
  // The handler must return void, since ASSERT_TRUE leaves it with a bare return. A failure there
  // ends the handler, not the test, and the size check on `seenAt` then fails as well.
  LogOf(box).onContact = [&](Object& self, Object&) {
    // Delivered after the step: the object already stands where the step put its body.
    const auto body = Physics(world).Inspect(self);
    ASSERT_TRUE(body.has_value());
    EXPECT_FLOAT_EQ(self.position().y, body->y);
    seenAt.push_back(self.position().y);
  };

  world.Step(2.0);

  EXPECT_EQ(LogOf(box).contacts, std::vector<std::string>{"/ground"});
  EXPECT_EQ(LogOf(ground).contacts, std::vector<std::string>{"/box"});
  EXPECT_EQ(ContactLines(world), 1U) << "one begin contact for the pair";
  ASSERT_EQ(seenAt.size(), 1U);
  EXPECT_NEAR(seenAt[0], -1.0F, 0.05F) << "touching the ground's top";
  EXPECT_NEAR(box.position().y, -1.0F, 0.02F) << "and it rests there";
}

TEST(PhysicsHoldTest, AFallingBodyTakenByAFingerStaysThereAndIsLetGoFromRest) {
  TestWorld world;
  LoadRoom(world, [](runtime::Scene& scene) { DynamicBox(scene, "box", 0.0F, 3.0F); });
  Object& box = *world.scene().FindPath("/box");
  world.Step(0.5);
  ASSERT_LT(Physics(world).Inspect(box)->velocityY, -4.0F) << "falling";

  box.body().Hold(scene::kPlatform);
  // One short run lets the hold take effect before the height is noted, so `heldAt` is a held
  // position and not the last one of the fall.
  world.Step(0.1);
  const float heldAt = box.position().y;
  world.Step(2.0);
  EXPECT_FLOAT_EQ(box.position().y, heldAt) << "held still, it does not sink";
  box.body().Release(scene::kPlatform);
  // So short a time lets gravity add only a few tenths to the speed. A body that had kept the
  // speed from before the hold would still be faster than 4 and fail the check.
  world.Step(0.02);
  EXPECT_GT(Physics(world).Inspect(box)->velocityY, -0.5F) << "let go from rest";

  // Taken and let go between two steps: it still starts again from rest.
  world.Step(0.3);
  ASSERT_LT(Physics(world).Inspect(box)->velocityY, -2.0F);
  // No step runs between the two calls, so a look at the next step would find the body free and
  // miss the hold. The hold itself has to make the body lose its speed.
  box.body().Hold(scene::kPlatform);
  box.body().Release(scene::kPlatform);
  world.Step(0.02);
  EXPECT_GT(Physics(world).Inspect(box)->velocityY, -0.5F);
}

TEST(PhysicsContactTest, ASensorHearsTheTouchButHoldsNothingUp) {
  TestWorld world;
  LoadRoom(world, [](runtime::Scene& scene) {
    BoxOverGround(scene);
    // The hand spans y from -1.0 to -0.8, between the box's underside at -0.5 and the ground's top
    // at -1.5, so the box must meet it first. That gives the order of the two contacts expected
    // below.
    Box(scene, "hand", 0.0F, -0.9F, 2.0F, 0.2F).findCollider()->sensor = true;
  });
  world.Step(2.0);
  Object& box = *world.scene().FindPath("/box");
  EXPECT_EQ(LogOf(box).contacts, (std::vector<std::string>{"/hand", "/ground"}));
  // At rest the box spans -1.5 to -0.5 and still overlaps the hand, yet the list above holds the
  // hand just once: a lasting overlap begins no new contact.
  EXPECT_NEAR(box.position().y, -1.0F, 0.02F) << "it fell through the sensor onto the ground";
}

TEST(PhysicsContactTest, AHandlerCanSnapTheBodyIntoASlotAndItStaysThere) {
  TestWorld world;
  LoadRoom(world, [](runtime::Scene& scene) {
    DynamicBox(scene, "member", 0.0F, 0.0F);
    // The chair reaches from x = -1 to 3, so the member falling at x = 0 lands on it off centre,
    // and the snap to the middle shows as a move.
    Box(scene, "chair", 1.0F, -2.0F, 4.0F, 1.0F);
  });
  Object& member = *world.scene().FindPath("/member");
  Object& chair = *world.scene().FindPath("/chair");
  LogOf(member).onContact = [](Object& self, Object& other) {
    // What a seat row does: re-parent, place, pin, and switch colliders off, all from inside
    // the contact hand-out.
    self.SetParent(other);
    self.SetLocalPosition({0.0F, 0.8F, 0.0F});
    self.body().SetConstraints(scene::kFreezeAll);
    // In its slot the member's underside is at -1.7, below the chair's top at -1.5. With the
    // colliders left on, the two would overlap.
    self.boxCollider().SetEnabled(false);
    other.boxCollider().SetEnabled(false);
  };

  world.Step(3.0);

  EXPECT_EQ(member.parent(), &chair);
  // Compared exactly: a pinned body must leave the local position just as the handler set it.
  EXPECT_EQ(member.localPosition(), (scene::Vec3{0.0F, 0.8F, 0.0F})) << "pinned, no drift";
  EXPECT_EQ(ContactLines(world), 1U);
  const auto body = Physics(world).Inspect(member);
  // The body is where the new parent puts it: the chair's (1, -2) plus the local (0, 0.8).
  EXPECT_NEAR(body->x, 1.0F, 1e-5F);
  EXPECT_NEAR(body->y, -1.2F, 1e-5F);
}

// `build` changes the objects while the scene is still being made, `loaded` after the load, so a
// case can cover either moment. The one not used is null and is skipped.
struct NoContactCase {
  const char* name;
  std::function<void(Object& box, Object& ground)> build;
  std::function<void(TestWorld& world, Object& box, Object& ground)> loaded;
};

TEST(PhysicsContactTest, CollidersThatTakeNoPartPassThrough) {
  const NoContactCase cases[] = {
      {"the box's collider is disabled",
       [](Object& box, Object&) { box.boxCollider().SetEnabled(false); }, nullptr},
      {"the ground's collider is disabled",
       [](Object&, Object& ground) { ground.boxCollider().SetEnabled(false); }, nullptr},
      {"the ground is hidden", [](Object&, Object& ground) { ground.SetActive(false); }, nullptr},
      {"the ground's parent is hidden", nullptr,
       [](TestWorld& world, Object&, Object& ground) {
         // The shelf stands at the origin, so the ground stays in place under it and only the
         // hiding can let the box through.
         Object& shelf = world.scene().Create("shelf");
         ground.SetParent(shelf);
         shelf.SetActive(false);
       }},
      {"contacts between the two were stopped", nullptr,
       [](TestWorld& world, Object& box, Object& ground) {
         world.game.StopContacts(box.collider(), ground.collider());
       }},
  };
  for (const NoContactCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    LoadRoom(world, [&](runtime::Scene& scene) {
      BoxOverGround(scene);
      // The builder has just created both objects, so they can already be found by path here.
      if (c.build) c.build(*scene.FindPath("/box"), *scene.FindPath("/ground"));
    });
    Object& box = *world.scene().FindPath("/box");
    Object& ground = *world.scene().FindPath("/ground");
    if (c.loaded) c.loaded(world, box, ground);

    world.Step(1.5);

    EXPECT_EQ(ContactLines(world), 0U);
    EXPECT_TRUE(LogOf(box).contacts.empty());
    // A box held up would stop at -1.0. Far below that, it must have passed the ground, which
    // rules out that no contact was seen because the box never got there.
    EXPECT_LT(box.position().y, -3.0F) << "fell through the ground";
  }
}

TEST(PhysicsContactTest, KinematicAndStaticBodiesDoNotTouch) {
  // The dynamic run is the control: the same placement reports a contact there, so the 0 of the
  // kinematic run comes from the body type and not from a bad setup.
  for (const scene::BodyType type : {scene::BodyType::kKinematic, scene::BodyType::kDynamic}) {
    const bool kinematic = type == scene::BodyType::kKinematic;
    SCOPED_TRACE(kinematic ? "kinematic" : "dynamic, for contrast");
    TestWorld world;
    LoadRoom(world, [&](runtime::Scene& scene) {
      Object& mover = DynamicBox(scene, "mover", -5.0F, 3.0F);
      mover.body().SetType(type);
      // Without gravity the dynamic mover stays where it is put as well, so the two runs differ in
      // the body type alone.
      mover.body().SetGravityScale(0.0F);
      Box(scene, "wall", 0.0F, 0.0F, 1.0F, 1.0F);
    });
    Object& mover = *world.scene().FindPath("/mover");
    // Placed by a script onto the wall: pushed to the body before the next step.
    mover.SetPosition({0.2F, 0.1F, 0.0F});
    world.Step(0.1);
    EXPECT_EQ(ContactLines(world), kinematic ? 0U : 1U);
  }
}

TEST(PhysicsContactTest, ContactsBrokenEarlierInTheSameHandOutAreDropped) {
  // Two boxes land in the same step; whichever is handed out first takes the other out.
  const std::pair<const char*, std::function<void(Object&)>> takeOuts[] = {
      {"hidden", [](Object& other) { other.SetActive(false); }},
      {"collider disabled", [](Object& other) { other.boxCollider().SetEnabled(false); }},
  };
  for (const auto& [name, takeOut] : takeOuts) {
    SCOPED_TRACE(name);
    TestWorld world;
    LoadRoom(world, [](runtime::Scene& scene) {
      // The two boxes mirror each other at the same height, so both contacts fall in one step and
      // wait in the same hand-out.
      DynamicBox(scene, "left", -2.0F, 0.0F);
      DynamicBox(scene, "right", 2.0F, 0.0F);
      Box(scene, "ground", 0.0F, -2.0F, 10.0F, 1.0F);
    });
    Object& left = *world.scene().FindPath("/left");
    Object& right = *world.scene().FindPath("/right");
    // Named again for the captures: clang 14 cannot capture a structured binding.
    const auto& act = takeOut;
    LogOf(left).onContact = [&](Object&, Object&) { act(right); };
    LogOf(right).onContact = [&](Object&, Object&) { act(left); };

    world.Step(1.0);

    // The dropped contact leaves no trace line either. The test adds up both logs because it does
    // not matter which box was handed out first.
    EXPECT_EQ(ContactLines(world), 1U);
    EXPECT_EQ(LogOf(left).contacts.size() + LogOf(right).contacts.size(), 1U);
  }
}

struct RunTimeCase {
  const char* name;
  std::function<void(TestWorld& world, Object& box, Object& ground)> change;
};

TEST(PhysicsContactTest, ChangesAtRunTimeLetARestingBoxFall) {
  // None of the cases moves the box itself. It lies at rest, and a change to the ground or to the
  // pair has to be enough to set it falling again.
  const RunTimeCase cases[] = {
      {"ground collider disabled",
       [](TestWorld&, Object&, Object& ground) { ground.boxCollider().SetEnabled(false); }},
      {"ground hidden", [](TestWorld&, Object&, Object& ground) { ground.SetActive(false); }},
      {"contacts stopped",
       [](TestWorld& world, Object& box, Object& ground) {
         world.game.StopContacts(box.collider(), ground.collider());
       }},
      {"ground shrunk to a sliver to the left",
       [](TestWorld&, Object&, Object& ground) {
         // Both fields are assigned directly, and the collision shape has to follow. The ground
         // then covers x from -3.25 to -2.75, clear of the box between -0.5 and 0.5.
         ground.boxCollider().width = 0.5F;
         ground.boxCollider().offsetX = -3.0F;
       }},
      {"ground moved aside",
       [](TestWorld&, Object&, Object& ground) {
         // Ten wide around x = 12, the ground now starts at 7, well away from the box.
         ground.SetLocalPosition({12.0F, -2.0F, 0.0F});
       }},
      {"ground turned on its edge",
       [](TestWorld&, Object&, Object& ground) { ground.SetLocalRotation(90.0F); }},
  };
  for (const RunTimeCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    LoadRoom(world, BoxOverGround);
    Object& box = *world.scene().FindPath("/box");
    Object& ground = *world.scene().FindPath("/ground");
    world.Step(1.5);
    // An ASSERT, since a box that never came to rest would make the later fall prove nothing.
    ASSERT_NEAR(box.position().y, -1.0F, 0.02F) << "resting";

    c.change(world, box, ground);
    world.Step(1.0);

    EXPECT_LT(box.position().y, -2.5F);
  }
}

TEST(PhysicsBodyTest, AHiddenBodyStaysPutAndTouchesAgainWhenShown) {
  TestWorld world;
  LoadRoom(world, BoxOverGround);
  Object& box = *world.scene().FindPath("/box");
  world.Step(1.5);
  ASSERT_EQ(ContactLines(world), 1U);

  box.SetPosition({0.0F, 1.0F, 0.0F});
  box.SetActive(false);
  world.Step(1.0);
  EXPECT_EQ(box.position().y, 1.0F) << "not simulated while hidden";
  // The body is still there to be inspected while its object is hidden; it is switched off, not
  // removed.
  EXPECT_FALSE(Physics(world).Inspect(box)->enabled);

  box.SetActive(true);
  world.Step(1.5);
  // The first landing is still in the trace, so 2 means exactly one more.
  EXPECT_EQ(ContactLines(world), 2U) << "lands again once shown";
}

TEST(PhysicsBodyTest, AColliderBelowABodyMovesWithItAndContactsNameItsOwnObject) {
  TestWorld world;
  LoadRoom(world, [](runtime::Scene& scene) {
    Object& member = scene.Create("member");
    // The body is on the parent while the only collider is on the child. The member has no log,
    // which is why the contact is read from the ground's side.
    member.AddBody();
    Box(scene, "feet", 0.0F, -0.5F, 1.0F, 0.2F, &member);
    Box(scene, "ground", 0.0F, -3.0F, 10.0F, 1.0F);
  });
  world.Step(2.0);
  Object& member = *world.scene().FindPath("/member");
  EXPECT_EQ(LogOf(*world.scene().FindPath("/ground")).contacts,
            std::vector<std::string>{"/member/feet"});
  // Ground top -2.5; the feet's box reaches 0.1 below their centre at member y - 0.5.
  EXPECT_NEAR(member.position().y, -1.9F, 0.03F);
  // The member's body and one for the ground, which gets its own although AddBody was never called
  // for it.
  EXPECT_EQ(Physics(world).bodyCount(), 2U) << "the feet have no body of their own";
}

TEST(PhysicsBodyTest, AScriptMoveIsPushedToTheBodyBeforeTheNextStep) {
  TestWorld world;
  LoadRoom(world, [](runtime::Scene& scene) {
    // With no gravity, the positions checked below come from the script's moves alone.
    DynamicBox(scene, "box", 0.0F, 0.0F).body().SetGravityScale(0.0F);
    scene.Create("stand").SetLocalPosition({-4.0F, 2.0F, 0.0F});
  });
  Object& box = *world.scene().FindPath("/box");
  world.Step(0.1);

  box.SetPosition({3.0F, 1.0F, 0.0F});
  world.Step(0.02);
  EXPECT_NEAR(Physics(world).Inspect(box)->x, 3.0F, 1e-5F);
  EXPECT_NEAR(box.position().x, 3.0F, 1e-5F) << "not pulled back to where the body was";

  // A re-parent that keeps the local pose moves the object in the world.
  box.SetParent(*world.scene().FindPath("/stand"), false);
  world.Step(0.02);
  EXPECT_NEAR(Physics(world).Inspect(box)->x, -1.0F, 1e-5F);
  EXPECT_NEAR(Physics(world).Inspect(box)->y, 3.0F, 1e-5F);
}

// Tells what must still have its starting value after the run: rotation 0, x 0.5 and y 0.
struct FreezeCase {
  std::int32_t constraints;
  bool keepsRotation;
  bool keepsX;
  bool keepsY;
};

TEST(PhysicsBodyTest, ConstraintsFreezeWhatTheySay) {
  // A box dropped onto a 30 degree slope tips and slides unless held.
  constexpr FreezeCase kCases[] = {
      {0, false, false, false},
      {scene::kFreezeRotation, true, false, false},
      {scene::kFreezePositionX, false, true, false},
      {scene::kFreezePositionY, true, true, true},  // held in the air, never reaching the slope
      {scene::kFreezeAll, true, true, true},
  };
  for (const FreezeCase& c : kCases) {
    SCOPED_TRACE("constraints " + std::to_string(c.constraints));
    TestWorld world;
    LoadRoom(world, [&](runtime::Scene& scene) {
      DynamicBox(scene, "box", 0.5F, 0.0F).body().SetConstraints(c.constraints);
      // At the box's right edge, x = 1, the tilted top lies at about -0.85, below the box's
      // underside at -0.5. The box starts clear of the slope and has to fall onto it.
      Box(scene, "slope", 0.0F, -2.0F, 12.0F, 1.0F).SetLocalRotation(30.0F);
    });
    Object& box = *world.scene().FindPath("/box");
    world.Step(2.0);

    // Compared exactly on purpose: what is frozen must not change at all, while a free value is
    // expected to have moved.
    EXPECT_EQ(box.localRotation() == 0.0F, c.keepsRotation) << box.localRotation();
    EXPECT_EQ(box.position().x == 0.5F, c.keepsX) << box.position().x;
    EXPECT_EQ(box.position().y == 0.0F, c.keepsY) << box.position().y;
  }
}

TEST(PhysicsBodyTest, ABodyFrozenInAllAxesRidesItsAnimatedParent) {
  TestWorld world;
  LoadRoom(world,
           [](runtime::Scene& scene) {
             Object& beam = scene.Create("beam");
             // The animation turns the beam from 0 to 90 degrees in one second, which carries the
             // member from (2, 0) along a circle of radius 2 to (0, 2), where the bell is.
             beam.AddAnimator().controller = "anim/rock.json";
             Object& member = DynamicBox(scene, "member", 2.0F, 0.0F, &beam);
             member.body().SetConstraints(scene::kFreezeAll);
             // Where the beam's end is at 90 degrees: touched only if the body rides along.
             Box(scene, "bell", 0.0F, 2.0F, 0.5F, 0.5F);
           },
           {{"anim/rock.json", R"({"defaultState": "rock", "states": {"rock": {"tracks": [
          {"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}
        ]}}})"}});
  Object& member = *world.scene().FindPath("/beam/member");

  world.Step(0.5);
  EXPECT_EQ(member.localPosition(), (scene::Vec3{2.0F, 0.0F, 0.0F})) << "gravity moves nothing";
  // Animators run after physics in a frame, so the body is at most one frame behind.
  const float frameOfArc = 2.0F * 1.5708F / 60.0F;
  EXPECT_NEAR(Physics(world).Inspect(member)->x, member.position().x, frameOfArc);
  EXPECT_NEAR(Physics(world).Inspect(member)->y, member.position().y, frameOfArc);

  // Now at 1.2 s, past the last key. The beam stands still, so the body has caught up and a much
  // smaller tolerance will do.
  world.Step(0.7);
  EXPECT_NEAR(Physics(world).Inspect(member)->x, 0.0F, 1e-4F) << "at rest at 90 degrees";
  EXPECT_NEAR(Physics(world).Inspect(member)->y, 2.0F, 1e-4F);
  // Pinned in all axes, the body still begins contacts with what its parent carries it into.
  EXPECT_EQ(LogOf(member).contacts, std::vector<std::string>{"/bell"});
}

TEST(PhysicsBodyTest, ABodyPinnedUnderAFallingToyFallsWithIt) {
  // The step writes the toy back without a notice; what it carries must follow all the same,
  // step after step, though nothing else about it changes.
  TestWorld world;
  LoadRoom(world, [](runtime::Scene& scene) {
    Object& toy = DynamicBox(scene, "toy", 0.0F, 0.0F);
    // The cup is 2 units to the side, clear of the toy's own box, so it can only fall by being
    // carried.
    DynamicBox(scene, "cup", 2.0F, 0.0F, &toy).body().SetConstraints(scene::kFreezeAll);
  });
  Object& cup = *world.scene().FindPath("/toy/cup");
  // Two rounds, so that a cup which followed at first and then stayed behind would be caught in
  // the second.
  for (const double seconds : {0.3, 0.3}) {
    world.Step(seconds);
    // The body is pushed before each step, so it is one step's fall behind (0.12 at 0.6 s).
    EXPECT_NEAR(Physics(world).Inspect(cup)->x, cup.position().x, 1e-5F);
    EXPECT_NEAR(Physics(world).Inspect(cup)->y, cup.position().y, 0.15F);
  }
  EXPECT_LT(Physics(world).Inspect(cup)->y, -1.0F) << "fell with the toy";
}

TEST(PhysicsBodyTest, APinnedBodyHoldsUpAFallingOneWithoutGivingWay) {
  TestWorld world;
  LoadRoom(world, [](runtime::Scene& scene) {
    DynamicBox(scene, "box", 0.0F, 0.0F);
    DynamicBox(scene, "member", 0.0F, -2.0F).body().SetConstraints(scene::kFreezeAll);
  });
  world.Step(2.0);
  Object& member = *world.scene().FindPath("/member");
  // Compared exactly: the weight of the box may not push the pinned member down even slightly.
  EXPECT_EQ(member.position(), (scene::Vec3{0.0F, -2.0F, 0.0F}));
  // The member's top is at -1.5, as the ground's is in other tests, so the box again rests at
  // -1.0.
  EXPECT_NEAR(world.scene().FindPath("/box")->position().y, -1.0F, 0.02F) << "resting on it";
  EXPECT_EQ(LogOf(member).contacts, std::vector<std::string>{"/box"});
}

}  // namespace
}  // namespace toyroom::testing
