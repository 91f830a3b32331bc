#pragma once

#include <array>
#include <string>
#include <vector>

#include "items/item_in_hand1.h"
#include "scene/object.h"
#include "support/test_world.h"
#include "support/wire.h"

namespace toyroom::testing {

// A small room for hand-held items, built in code: a shelf that items rest on ("/shelf", their
// `parent`), the parent that holds them while carried ("/carried", `parent1`), 28 empty hand
// slots "/hands/handcol1" to "/hands/handcol28" with box colliders, the doors and plants the
// tools act on, and the sound and effect sources. Every item made here shares them.
//
// Contact targets are made apart from the slots (under "/targets"), so a snap lands in the
// `hand` entry that the target's name picks, never in the touched object itself.
class HandRoom {
 public:
  explicit HandRoom(TestWorld& world) : world_(world) {
    shelf = &world.Add("shelf");
    carried = &world.Add("carried");
    hands = &world.Add("hands");
    for (std::size_t k = 0; k < slots.size(); ++k) {
      slots[k] = &world.Add("handcol" + std::to_string(k + 1), hands);
      slots[k]->AddCollider();
    }
    targets = &world.Add("targets");
    close = &world.Add("close");
    open = &world.Add("open");
    plant1 = &world.Add("plant1");
    plant1->AddAnimator().SetEnabled(false);
    plant2 = &world.Add("plant2");
    plant1->SetActive(false);
    plant2->SetActive(false);
    for (std::size_t i = 0; i < water.size(); ++i) {
      water[i] = &world.Add("water" + std::to_string(i + 1));
      water[i]->AddAnimator().SetEnabled(false);
    }
    take = &world.Add("take");
    take->AddSound();
    sepray = &world.Add("sepray");
    sepray->AddSound();
    spry = &world.Add("spry");
    spry->AddParticles();
    world.trace.Clear();
  }

  // An item on the shelf with the parts every tool has (box collider, body, animator off,
  // image) and two children with images, "picture1" and "picture2", wired to this room. The
  // trace of its set-up is dropped.
  ItemInHand1& Item(std::string name, std::string tag = "Untagged") {
    scene::Object& item = world_.Add(std::move(name), shelf);
    item.SetTag(std::move(tag));
    item.AddCollider();
    item.AddBody();
    item.AddAnimator().SetEnabled(false);
    item.AddImage();
    world_.Add("picture1", item).AddImage();
    world_.Add("picture2", item).AddImage();

    auto& script = world_.Attach<ItemInHand1>(item);
    Wire(script, {{"hand", std::vector<scene::Object*>(slots.begin(), slots.end())},
                  {"parent", shelf},
                  {"parent1", carried},
                  {"close", close},
                  {"open", open},
                  {"plant1", plant1},
                  {"plant2", plant2},
                  {"water1", water[0]},
                  {"water2", water[1]},
                  {"water3", water[2]},
                  {"rb", item.findBody()},
                  {"take", take->findSound()},
                  {"sepray", sepray->findSound()},
                  {"spry", spry->findParticles()}});
    world_.trace.Clear();
    return script;
  }

  // Something to touch, with no collider of its own.
  scene::Object& Target(std::string name, std::string tag = "Untagged") {
    scene::Object& target = world_.Add(std::move(name), targets);
    target.SetTag(std::move(tag));
    return target;
  }

  // The trace since the last call without the event lines themselves ("contact ...",
  // "drag ..."), which only say what the test did.
  std::vector<std::string> Effects() { return world_.TakeEffects(); }

  scene::Object* shelf;
  scene::Object* carried;
  scene::Object* hands;
  std::array<scene::Object*, ItemInHand1::kHandSlots> slots{};
  scene::Object* targets;
  scene::Object* close;
  scene::Object* open;
  scene::Object* plant1;
  scene::Object* plant2;
  std::array<scene::Object*, 3> water{};
  scene::Object* take;
  scene::Object* sepray;
  scene::Object* spry;

 private:
  TestWorld& world_;
};

}  // namespace toyroom::testing
