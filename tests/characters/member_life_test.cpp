// The members' life on the real Character rows: blinking and breathing at rest, the lifted
// face on a pick-up, happy in a seat, asleep in bed, chewing what is held to the face, the
// voices of those moments, and that none of it moves a member or changes what a row does.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "character_fixture.h"
#include "runtime/core/member_life.h"

namespace toyroom::testing {
namespace {

using runtime::Face;
using scene::Object;

// Something a child can carry: food when the place's life says its type is.
class Snack final : public scene::ScriptOf<Snack> {
 public:
  // The local static is built on the first call and shared by all later ones. Its name "Snack" is
  // the string LifePlace lists as food, so renaming one without the other turns the cake into a
  // toy.
  static const scene::ScriptType& Type() {
    static const scene::ScriptType type = scene::ScriptType::Of<Snack>("Snack", true, {}, {});
    return type;
  }
};

// Built like Snack, but its type name is not in the food list, which makes it the counterexample
// for feeding.
class Toy final : public scene::ScriptOf<Toy> {
 public:
  static const scene::ScriptType& Type() {
    static const scene::ScriptType type = scene::ScriptType::Of<Toy>("Toy", true, {}, {});
    return type;
  }
};

// What the members said, as "VOICE MEMBER".
class Heard final : public runtime::SceneObserver {
 public:
  void OnChange(Object& /*object*/, scene::Change /*change*/) override {}
  // The clip is ignored, so tests compare only who said what and in which order, such as "pickUp
  // boy".
  void OnVoice(runtime::Voice voice, Object& member, const std::string& /*clip*/) override {
    said.push_back(std::string(runtime::VoiceName(voice)) + " " + member.name());
  }
  // Hands over the list and leaves an empty one, so the next check sees only what was said since.
  std::vector<std::string> TakeSaid() { return std::exchange(said, {}); }

  // Read directly where a test wants to know that nothing was said, without clearing it.
  std::vector<std::string> said;
};

// Face::kNone is left out because it has no picture: it is the state in which no look is enabled.
constexpr Face kFaces[] = {Face::kBlink,  Face::kHappy, Face::kLifted,
                           Face::kAsleep, Face::kChew,  Face::kMunch};

// A place whose members have pose pictures and, with `faces`, the face pictures of their art.
class LifePlace : public CharacterPlace {
 public:
  // Each voice gets a clip path made from its own name, and food is given by script type name.
  // Both are set before any member exists.
  explicit LifePlace(bool faces = true) : faces_(faces) {
    runtime::LifeSettings life;
    for (const runtime::Voice voice : runtime::kVoices)
      life.Of(voice) = "sounds/" + std::string(runtime::VoiceName(voice)) + ".wav";
    life.food = {"Snack"};
    world.scene().SetLife(life);
    world.scene().AddObserver(heard);
  }

  // Adds to AddMember what the life draws on: a picture on both poses and, under each, a "face"
  // object with one picture per face. The face must stay the pose's first child, because
  // ShownPictures and the feeding test reach it as child(0).
  Member AddLiving(const std::string& name) {
    Member m = AddMember(name);
    for (Object* pose : {m.stand, m.sitting}) {
      scene::Image& picture = pose->AddImage();
      picture.width = 1.1F;
      picture.height = 2.2F;
      // Without faces the pose keeps its picture but has no children, a case ShownPictures skips.
      if (!faces_) continue;
      Object& face = world.Add("face", *pose);
      face.SetLocalPosition({0, 0.7F, 0});
      for (const Face each : kFaces) {
        scene::Image& look = world.Add(std::string(runtime::FaceName(each)), face).AddImage();
        look.width = 1.1F;
        look.height = 0.9F;
        // All looks start disabled, so one found enabled later was switched on by the life.
        look.SetEnabled(false);
      }
    }
    world.TakeTrace();
    return m;
  }

  Object& AddCarried(const std::string& name, bool food) {
    Object& object = world.Add(name);
    if (food) {
      world.Attach<Snack>(object);
    } else {
      world.Attach<Toy>(object);
    }
    // Four units aside, so that nothing is near the face of a member at the origin until a test
    // carries it there.
    object.SetLocalPosition({4, 0, 0});
    world.TakeTrace();
    return object;
  }

  const runtime::MemberLife& life() { return world.game.life(); }
  // This is the state the life reports, while ShownPictures reads the images themselves; tests use
  // both to see that they agree.
  Face FaceOf(const Member& m) { return life().FaceOf(*m); }
  // The face picture shown under the pose that is shown, as the renderer finds it.
  std::vector<std::string> ShownPictures(const Member& m) {
    std::vector<std::string> shown;
    for (Object* pose : {m.stand, m.sitting}) {
      // A look enabled under the hidden pose doesn't count, so a face left on the wrong pose after
      // standing up or sitting down shows as missing.
      if (!pose->activeSelf() || pose->childCount() == 0) continue;
      for (Object* look : pose->child(0).children()) {
        if (look->findImage()->enabled()) shown.push_back(look->name());
      }
    }
    return shown;
  }

  // The drag starts at the screen point of world (0, 0) and moves to world (1, 1), which DragTo
  // turns into the point (712, 288). It ends still held; Release is a separate call.
  void PickUp(const Member& m) {
    world.DragStart(*m, 640, 360);
    DragTo(m, 1.0F, 1.0F);
  }
  // The position is set first and the drag event follows, so whatever reacts to the event already
  // finds the object in place. The event's own point is fixed and doesn't say where the object is.
  void Carry(Object& object, scene::Vec3 at) {
    object.SetPosition(at);
    world.Drag(object, 640, 360);
  }

  Heard heard;

 private:
  // Fixed at construction: every member of one place has faces, or none has.
  bool faces_;
};

class MemberLifeTest : public ::testing::Test, public LifePlace {};

TEST_F(MemberLifeTest, AtRestAMemberBlinksWithinSecondsReopensItsEyesAndBreathes) {
  const Member boy = AddLiving("boy");
  double closed = -1;
  double reopened = -1;
  bool breathed = false;
  // At most 480 frames, or 8 s, ending early at the first reopening. A time left at -1 means that
  // the moment never came and fails the checks below.
  for (int frame = 0; frame < 60 * 8 && reopened < 0; ++frame) {
    world.Step(1.0 / 60);
    // Kept once true, since breathing need not be under way on the frame where the loop ends.
    breathed = breathed || life().Breathing(*boy);
    const Face face = FaceOf(boy);
    if (face == Face::kBlink && closed < 0) closed = world.now();
    if (face == Face::kNone && closed >= 0) reopened = world.now();
    ASSERT_LE(ShownPictures(boy).size(), 1U) << "one face at a time";
  }
  EXPECT_GE(closed, 0) << "a blink within 8 s";
  EXPECT_GE(reopened, 0) << "and the eyes open again";
  EXPECT_TRUE(breathed);
  // Breathing is the pose picture's own: it stays on its feet, and the member stays put.
  const float bottom =
      boy.stand->localPosition().y - boy.stand->localScale().y * boy.stand->findImage()->height / 2;
  // The feet sit at 0 - 1 * 2.2 / 2 = -1.1. Squashed to a scale of 0.98 the half height is 1.078,
  // so the pose has to move down by 0.022 to keep them there.
  EXPECT_NEAR(bottom, -1.1F, 1e-4F);
  EXPECT_EQ(boy->localPosition().x, 0.0F);
  EXPECT_EQ(boy->localPosition().y, 0.0F);
  EXPECT_TRUE(heard.said.empty()) << "nothing to say at rest";
}

TEST_F(MemberLifeTest, PickedUpShowsTheLiftedFaceAtOnceHoldsStillAndGiggles) {
  const Member boy = AddLiving("boy");
  // A second at rest first, so that the pick-up meets a member whose idle life is already running.
  world.Step(1.0);
  PickUp(boy);
  EXPECT_EQ(FaceOf(boy), Face::kLifted) << "at once, not at the next tick";
  EXPECT_EQ(ShownPictures(boy), std::vector<std::string>{"lifted"});
  EXPECT_EQ(heard.TakeSaid(), std::vector<std::string>{"pickUp boy"});
  // Six seconds of holding is time in which a resting member could well blink, so the absence of a
  // blink means something.
  for (int frame = 0; frame < 60 * 6; ++frame) {
    world.Step(1.0 / 60);
    ASSERT_EQ(FaceOf(boy), Face::kLifted) << "no blink while held, frame " << frame;
    ASSERT_FALSE(life().Breathing(*boy)) << "held still, frame " << frame;
  }
  // Compared exactly, not nearly: the pick-up has to restore the pose, not leave it partway
  // through a breath.
  EXPECT_EQ(boy.stand->localScale().y, 1.0F);
  EXPECT_EQ(boy.stand->localPosition().y, 0.0F) << "the pose as content made it";

  Release(boy);
  // A single tick has to be enough to drop the lifted face and start the landing.
  world.Step(runtime::MemberLife::kTick);
  EXPECT_EQ(FaceOf(boy), Face::kNone);
  EXPECT_TRUE(life().Breathing(*boy)) << "it lands and squashes";
  EXPECT_TRUE(heard.said.empty()) << "a drop says nothing";
}

TEST_F(MemberLifeTest, SeatedItIsHappyAndOnARiderOrASlideItSaysWheee) {
  struct Case {
    const char* slot;
    Face face;
    std::vector<std::string> said;
  };
  // The rows separate face from voice: a chair is happy but silent, the jumper is both, and the
  // slide speaks without a happy face.
  const Case cases[] = {
      {"chair1", Face::kHappy, {}},
      {"jumper", Face::kHappy, {"ride boy"}},
      {"slide", Face::kNone, {"ride boy"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    // Each case gets its own place, hiding the fixture's, so no seat or voice carries over from
    // the case before.
    LifePlace place;
    const Member boy = place.AddLiving("boy");
    place.PickUp(boy);
    place.Release(boy);
    // Drops the "pickUp boy" line, leaving only what the contact itself brings about.
    place.heard.TakeSaid();
    place.Contact(boy, c.slot);
    place.world.Step(0.5);
    EXPECT_EQ(place.FaceOf(boy), c.face);
    EXPECT_EQ(place.heard.TakeSaid(), c.said);
    // The slide gives no happy face to replace, so the standing-up check is for the seats alone.
    if (c.face != Face::kHappy) continue;
    // Taken out of the seat it stands up, and the lifted face is on that pose at once.
    place.PickUp(boy);
    EXPECT_TRUE(boy.stands());
    EXPECT_EQ(place.ShownPictures(boy), std::vector<std::string>{"lifted"});
  }
}

TEST_F(MemberLifeTest, AMemberThatContentSeatsIsHappyFromTheStartAndLyingOneSleeps) {
  const Member boy = AddLiving("boy");
  // No contact takes place here. Freezing the whole body, where AddMember freezes only rotation,
  // is all that makes this member count as seated.
  boy.body().SetConstraints(scene::kFreezeAll);
  const Member baby = AddLiving("baby");
  baby.body().SetConstraints(scene::kFreezeAll);
  // The baby is frozen just like the boy; only the tilt of -80 degrees tells lying from sitting.
  baby->SetLocalRotation(-80.0F);
  world.Step(3.0);
  EXPECT_EQ(FaceOf(boy), Face::kHappy);
  EXPECT_EQ(FaceOf(baby), Face::kAsleep);
}

TEST_F(MemberLifeTest, InBedItFallsAsleepAfterAMomentYawnsOnceAndAFingerWakesIt) {
  const Member boy = AddLiving("boy");
  PickUp(boy);
  Release(boy);
  heard.TakeSaid();
  Contact(boy, "bedch1");
  // Half a second after the contact it is still awake, and 2.5 s after it is asleep, so the change
  // is pinned between the two.
  world.Step(0.5);
  EXPECT_EQ(FaceOf(boy), Face::kHappy) << "awake for a moment";
  world.Step(2.0);
  EXPECT_EQ(FaceOf(boy), Face::kAsleep);
  // A long sleep gives a second yawn time to show up; the list below must still hold exactly one.
  world.Step(20.0);
  EXPECT_EQ(FaceOf(boy), Face::kAsleep) << "no blinking in its sleep";
  EXPECT_EQ(heard.TakeSaid(), std::vector<std::string>{"sleep boy"}) << "one yawn";

  PickUp(boy);
  EXPECT_EQ(FaceOf(boy), Face::kLifted);
  EXPECT_FALSE(life().Breathing(*boy));
  EXPECT_EQ(heard.TakeSaid(), std::vector<std::string>{"pickUp boy"});
}

TEST_F(MemberLifeTest, FoodHeldToTheFaceOpensTheMouthAndChewsOnlyFoodAndOnlyThere) {
  const Member boy = AddLiving("boy");
  Object& cake = AddCarried("cake", true);
  Object& ball = AddCarried("ball", false);
  // The face pictures are 0.9 high: the mouth a quarter of that under their middle, the eyes a
  // little under it.
  const scene::Vec3 head = boy.stand->child(0).position();
  // The face centre is at 0.7 and a quarter of 0.9 is 0.225, so the mouth's middle is at 0.475.
  // This point, at 0.5, is 0.025 off; the one for the eyes, at 0.65, is 0.175 off.
  const scene::Vec3 mouth = {head.x, head.y - 0.2F, 0};
  const scene::Vec3 eyes = {head.x, head.y - 0.05F, 0};

  // First the wrong thing in the right place with food three units away, then food at the right
  // head but too high. Neither may count.
  Carry(ball, mouth);
  Carry(cake, {mouth.x + 3, mouth.y, 0});
  world.Step(0.2);
  Carry(cake, eyes);
  world.Step(0.2);
  // Not compared with kNone, because the member is at rest and may be blinking at this moment.
  EXPECT_NE(FaceOf(boy), Face::kChew)
      << "a toy, food out of reach or held over the eyes, is no meal";
  EXPECT_TRUE(heard.said.empty());

  Carry(cake, mouth);
  EXPECT_EQ(FaceOf(boy), Face::kChew) << "the mouth opens at once";
  std::vector<Face> seen;
  for (int frame = 0; frame < 60; ++frame) {
    // The carry is repeated each frame, as with a finger that keeps holding the cake; the meal
    // lasts only while that goes on.
    Carry(cake, mouth);
    world.Step(1.0 / 60);
    // Runs of the same face are folded into one entry, so the list shows the changes and not the
    // number of frames between them.
    if (seen.empty() || seen.back() != FaceOf(boy)) seen.push_back(FaceOf(boy));
  }
  EXPECT_EQ(seen, (std::vector<Face>{Face::kChew, Face::kMunch, Face::kChew, Face::kMunch,
                                     Face::kChew, Face::kMunch}))
      << "open, shut, open... a tick each";
  EXPECT_EQ(heard.TakeSaid(), std::vector<std::string>{"feed boy"}) << "one yum a meal";
  world.Step(3.0);
  EXPECT_NE(FaceOf(boy), Face::kChew) << "done chewing once the food is gone";
}

// A place entered late in a run: its members' first blinks come a moment after the entry,
// not all at once on the first frame.
TEST(MemberLifeSceneTest, AfterASceneLoadLateInARunTheFirstBlinksComeAMomentAfterTheEntry) {
  TestWorld world;
  // Puts the clock far from zero, so a first blink timed from the start of the run and not from
  // the entry would already be overdue.
  world.Step(100.0);
  // The builder is registered under a name and run by Load, so each load makes new members with no
  // earlier blink times.
  world.Define("place", [](runtime::Scene& scene) {
    for (const char* name : {"ann", "bob", "cy"}) {
      Object& member = scene.Create(name);
      scene.AddScript<Toy>(member);
      Object& pose = scene.Create("stand", &member);
      pose.AddImage().height = 2.0F;
      Object& face = scene.Create("face", &pose);
      scene.Create("blink", &face).AddImage();
    }
  });
  world.Load("place");
  std::vector<double> first;
  for (const char* name : {"ann", "bob", "cy"}) {
    // Looked up anew in each round, because the load at the end of the last one replaced the
    // members.
    const Object& member = *world.scene().FindNamed(name);
    const double entered = world.now();
    double at = -1;
    for (int frame = 0; frame < 60 * 8 && at < 0; ++frame) {
      // Tested before the step, so a blink on the very frame of entry gives 0 and fails the lower
      // bound, as does the -1 of a member that never blinks.
      if (world.game.life().FaceOf(member) == Face::kBlink) at = world.now() - entered;
      world.Step(1.0 / 60);
    }
    first.push_back(at);
    // The next member is timed from an entry of its own, not from the one the previous member has
    // used up.
    world.Load("place");
  }
  for (const double at : first) {
    EXPECT_GT(at, 0.5) << "not on entering";
    EXPECT_LT(at, 4.0);
  }
}

// The same events in a place whose members have faces and in one whose members have none: the
// rows' trace and everything of the member that the rows and the physics read come out the
// same. A second place with faces makes the same faces at the same times: a replay blinks
// alike.
TEST(MemberLifeRowsTest, NoReactionMovesAMemberOrChangesWhatARowDoes) {
  LifePlace alive;
  LifePlace twin;
  LifePlace still(false);
  // Points into the three places above, which outlive it; the cake is filled in after the member
  // is made.
  struct World {
    LifePlace* place;
    Member boy;
    Object* cake;
  };
  std::vector<World> worlds;
  for (LifePlace* place : {&alive, &twin, &still}) {
    World w{place, place->AddLiving("boy"), nullptr};
    w.cake = &place->AddCarried("cake", true);
    worlds.push_back(w);
  }
  struct Step {
    const char* what;
    std::function<void(World&)> act;
  };
  // The steps build on each other, each starting from what the last one left, so their order is
  // part of the test.
  const Step steps[] = {
      {"rest", [](World& w) { w.place->world.Step(6.0); }},
      {"pick up", [](World& w) { w.place->PickUp(w.boy); }},
      {"carried", [](World& w) { w.place->world.Step(1.0); }},
      {"dropped", [](World& w) { w.place->Release(w.boy); }},
      {"landed", [](World& w) { w.place->world.Step(1.0); }},
      {"seated", [](World& w) { w.place->Contact(w.boy, "chair2"); }},
      {"fed",
       [](World& w) {
         const scene::Vec3 seat = w.boy->position();
         w.place->Carry(*w.cake, {seat.x, seat.y + 0.7F, 0});
         w.place->world.Step(2.0);
       }},
      {"to bed",
       [](World& w) {
         // The member is lifted out of its seat and let go before it touches the bed, as a player
         // would move it.
         w.place->PickUp(w.boy);
         w.place->Release(w.boy);
         w.place->Contact(w.boy, "bedch2");
       }},
      {"asleep", [](World& w) { w.place->world.Step(4.0); }},
      {"on the slide",
       [](World& w) {
         w.place->PickUp(w.boy);
         w.place->Release(w.boy);
         w.place->Contact(w.boy, "slide");
       }},
      {"back", [](World& w) { w.place->world.Step(3.0); }},
  };
  using runtime::FormatVec;
  // Writes out the member's own transform, parent, body, collider and pose as one line of text.
  // The scale and offset of the pose picture are left out on purpose: breathing changes them, and
  // only in the places with faces.
  auto state = [](const World& w) {
    const Object& boy = *w.boy;
    const scene::Body& body = *boy.findBody();
    const scene::BoxCollider& collider = *boy.findCollider();
    return FormatVec(boy.localPosition()) + " " + runtime::FormatFloat(boy.localRotation()) + " " +
           FormatVec(boy.localScale()) + " " + boy.parent()->Path() + " " +
           std::to_string(body.constraints()) + " " + runtime::FormatFloat(body.gravityScale()) +
           " " + std::to_string(static_cast<int>(body.type())) + " " +
           (collider.enabled() ? "on " : "off ") + runtime::FormatFloat(collider.width) + " " +
           (w.boy.sits() ? "sits" : "stands") + (boy.activeSelf() ? " shown" : " hidden");
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    std::vector<std::vector<std::string>> traces;
    std::vector<std::string> states;
    std::vector<Face> faces;
    for (World& w : worlds) {
      // Emptied before the step so that each comparison covers that step alone. TakeTrace is used,
      // not TakeEffects, so the lines of the events are compared too.
      w.place->world.TakeTrace();
      step.act(w);
      traces.push_back(w.place->world.TakeTrace());
      states.push_back(state(w));
      faces.push_back(w.place->FaceOf(w.boy));
    }
    // Index 0 is alive, 1 is twin and 2 is still. Faces are compared only between the first two,
    // as the third has no pictures to show.
    EXPECT_EQ(traces[0], traces[2]) << "the rows did the same";
    EXPECT_EQ(states[0], states[2]);
    EXPECT_EQ(traces[0], traces[1]);
    EXPECT_EQ(faces[0], faces[1]) << "the same face at the same time";
  }
  EXPECT_EQ(alive.heard.said, twin.heard.said);
  EXPECT_TRUE(still.heard.said.empty()) << "a member without faces is no member";
}

}  // namespace
}  // namespace toyroom::testing
