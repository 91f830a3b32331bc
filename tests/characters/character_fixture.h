#pragma once

// A small place for Character tests: the resting parent "/room" and the drag layer "/drag",
// every slot at the scene root under the name that members touch ("/chair1" ... "/chair16",
// "/bedch1", "/side1", ...), the toys, blankets and slide figures, and the family chooser
// under "/chooser". Members are added with AddMember, each with its own script wired to all of
// it; Touch finds or makes the object a member touches.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "characters/character.h"
#include "support/test_world.h"
#include "support/wire.h"

namespace toyroom::testing {

using Lines = std::vector<std::string>;

// A family member: its object, its own script and its two poses.
struct Member {
  scene::Object* object = nullptr;
  Character* script = nullptr;
  scene::Object* sitting = nullptr;
  scene::Object* stand = nullptr;

  scene::Object& operator*() const { return *object; }
  scene::Object* operator->() const { return object; }
  scene::Body& body() const { return *object->findBody(); }
  bool colliderOn() const { return object->findCollider()->enabled(); }
  bool sits() const { return sitting->activeSelf() && !stand->activeSelf(); }
  bool stands() const { return stand->activeSelf() && !sitting->activeSelf(); }
};

class CharacterPlace {
 public:
  CharacterPlace() {
    room = &world.Add("room");
    drag = &world.Add("drag");
    for (int n = 1; n <= 16; ++n)
      chairs.push_back(&Slot("chair" + std::to_string(n)));
    bedch1 = &Slot("bedch1");
    bedch2 = &Slot("bedch2");
    liftch = &Slot("liftch");
    jumperch = &Slot("jumperch");
    jumperch2 = &Slot("jumperch2");
    side1 = &Slot("side1");
    side2 = &Slot("side2");
    jumper = &Touchable("jumper");
    jumper->AddAnimator();
    jumper2 = &Touchable("jumper2");
    jumper2->AddAnimator();
    UpAndDown = &world.Add("UpAndDown");
    // The beam rests level and still until both sides are taken.
    UpAndDown->AddAnimator().SetEnabled(false);
    blanket1 = &Hidden(world.Add("blanket1"));
    blanket2 = &Hidden(world.Add("blanket2"));
    item = &Hidden(world.Add("item"));
    slidech1 = &Hidden(world.Add("slidech1"));
    slidech2 = &Hidden(world.Add("slidech2"));
    slidech3 = &Hidden(world.Add("slidech3"));

    chooser = &world.Add("chooser");
    grid = &Hidden(world.Add("grid", chooser));
    boygrid = &Animated(world.Add("boygrid", chooser));
    girlgrid = &Animated(world.Add("girlgrid", chooser));
    baby1grid = &Animated(world.Add("baby1grid", chooser));
    baby2grid = &Animated(world.Add("baby2grid", chooser));
    main = &Animated(world.Add("main", chooser));
    back = &Hidden(world.Add("back", chooser));
    bg = &Animated(world.Add("bg", chooser));
    for (int n = 1; n <= 4; ++n) {
      items.push_back(&Hidden(world.Add("item" + std::to_string(n), chooser)));
      icons.push_back(&world.Add("icon" + std::to_string(n), chooser));
      icons.back()->AddButton();
    }
    world.TakeTrace();
  }

  // A member under "/room", released and standing: collider on, dynamic with gravity,
  // rotation frozen.
  Member AddMember(const std::string& name, const std::string& tag = "Player") {
    Member m;
    m.object = &world.Add(name, room);
    m.object->SetTag(tag);
    m.object->AddCollider();
    m.object->AddBody().SetConstraints(scene::kFreezeRotation);
    m.sitting = &Hidden(world.Add("sitting", m.object));
    m.stand = &world.Add("standing", m.object);
    m.script = &world.Attach<Character>(*m.object);
    Wire(*m.script, m);
    world.TakeTrace();
    return m;
  }

  // Every field of the place, by the names content gives them.
  void Wire(Character& c, const Member& m) {
    testing::Wire(c, {{"rb", &m.body()},        {"Parent", room},
                      {"Parent1", drag},        {"sitting", m.sitting},
                      {"stand", m.stand},       {"grid", grid},
                      {"boygrid", boygrid},     {"girlgrid", girlgrid},
                      {"baby1grid", baby1grid}, {"baby2grid", baby2grid},
                      {"main", main},           {"back", back},
                      {"bedch1", bedch1},       {"bedch2", bedch2},
                      {"item", item},           {"bg", bg},
                      {"item1", items[0]},      {"item2", items[1]},
                      {"item3", items[2]},      {"item4", items[3]},
                      {"icon1", icons[0]},      {"icon2", icons[1]},
                      {"icon3", icons[2]},      {"icon4", icons[3]},
                      {"blanket1", blanket1},   {"blanket2", blanket2},
                      {"liftch", liftch},       {"jumper", jumper},
                      {"jumperch", jumperch},   {"jumper2", jumper2},
                      {"jumperch2", jumperch2}, {"slidech1", slidech1},
                      {"slidech2", slidech2},   {"slidech3", slidech3},
                      {"side1", side1},         {"side2", side2},
                      {"UpAndDown", UpAndDown}, {"chair", chairs}});
  }

  // The object at the scene root with this name, made (with a collider, so it can be touched)
  // when there is none yet.
  scene::Object& Touch(const std::string& name, const std::string& tag = "Untagged") {
    scene::Object* found = world.scene().FindPath("/" + name);
    if (found == nullptr) found = &Touchable(name);
    found->SetTag(tag);
    return *found;
  }

  // The member touches `name`; returns what the contact changed.
  Lines Contact(const Member& m, const std::string& name, const std::string& tag = "Untagged") {
    scene::Object& other = Touch(name, tag);
    world.TakeTrace();
    world.Contact(*m.object, other);
    return Effects();
  }

  // A drag move to the world point (x, y); returns what it changed.
  Lines DragTo(const Member& m, float x, float y) {
    world.TakeTrace();
    world.Drag(*m.object, x * 72.0F + 640.0F, 360.0F - y * 72.0F);
    return Effects();
  }

  Lines Release(const Member& m) {
    world.TakeTrace();
    world.DragEnd(*m.object, 0.0F, 0.0F);
    return Effects();
  }

  // Presses a chooser control bound to `script`; returns what the press changed.
  Lines Press(const std::string& name, Character& script) {
    return world.Press(name, script, "OnbtnClick");
  }

  // The trace since the last look, without the lines of the events themselves.
  Lines Effects() { return world.TakeEffects(); }

  static bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  static bool ColliderOn(const scene::Object* object) { return object->findCollider()->enabled(); }

  TestWorld world;
  scene::Object* room = nullptr;
  scene::Object* drag = nullptr;
  std::vector<scene::Object*> chairs;
  scene::Object* bedch1 = nullptr;
  scene::Object* bedch2 = nullptr;
  scene::Object* liftch = nullptr;
  scene::Object* jumperch = nullptr;
  scene::Object* jumperch2 = nullptr;
  scene::Object* side1 = nullptr;
  scene::Object* side2 = nullptr;
  scene::Object* jumper = nullptr;
  scene::Object* jumper2 = nullptr;
  scene::Object* UpAndDown = nullptr;  // NOLINT(readability-identifier-naming)
  scene::Object* blanket1 = nullptr;
  scene::Object* blanket2 = nullptr;
  scene::Object* item = nullptr;
  scene::Object* slidech1 = nullptr;
  scene::Object* slidech2 = nullptr;
  scene::Object* slidech3 = nullptr;
  scene::Object* chooser = nullptr;
  scene::Object* grid = nullptr;
  scene::Object* boygrid = nullptr;
  scene::Object* girlgrid = nullptr;
  scene::Object* baby1grid = nullptr;
  scene::Object* baby2grid = nullptr;
  scene::Object* main = nullptr;
  scene::Object* back = nullptr;
  scene::Object* bg = nullptr;
  std::vector<scene::Object*> items;  // item1 ... item4
  std::vector<scene::Object*> icons;  // icon1 ... icon4

 private:
  scene::Object& Touchable(const std::string& name) {
    scene::Object& object = world.Add(name);
    object.AddCollider();
    return object;
  }
  // A slot: touched by members, with no children of its own.
  scene::Object& Slot(const std::string& name) { return Touchable(name); }
  static scene::Object& Animated(scene::Object& object) {
    object.AddAnimator();
    return object;
  }
  static scene::Object& Hidden(scene::Object& object) {
    object.SetActive(false);
    return object;
  }
};

// One place a test; table cases that each need an untouched place make their own
// CharacterPlace.
class CharacterFixture : public ::testing::Test, public CharacterPlace {};

}  // namespace toyroom::testing
