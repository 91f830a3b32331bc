/*
 * Turns the calls a script receives into short strings kept in call order, so a test can compare a
 * list with what it expects. Each class builds one description of its name, fields and handlers on
 * the first call of Type(), and type() returns the same one to callers that hold only a Script.
 * Probe also works through its object references, while DragProbe adds the pointer's position and
 * finger to each drag it records.
 */
#pragma once

#include <string>
#include <vector>

#include "scene/ref.h"
#include "scene/script.h"
#include "scene/script_type.h"

namespace toyroom::testing {

// A script made for runtime tests: its handlers touch references in a known order and record
// the events they receive.
class Probe : public scene::Script {
 public:
  static const scene::ScriptType& Type() {
    static const scene::ScriptType type = scene::ScriptType::Of<Probe>(
        "Probe", false,
        {scene::Field("first", &Probe::first), scene::Field("second", &Probe::second),
         scene::Field("list", &Probe::list, 2), scene::Field("count", &Probe::count),
         scene::Field("index", &Probe::index)},
        {scene::Handler("Touch", &Probe::Touch), scene::Handler("Later", &Probe::Later),
         scene::Handler("Schedule", &Probe::Schedule),
         scene::Handler("Misspelt", &Probe::Misspelt)});
    return type;
  }
  const scene::ScriptType& type() const override { return Type(); }

  // Hides `first`, then `list[index]`, then `second`, counting only once all three are done.
  void Touch() {
    first->SetActive(false);
    // The index is signed, so a negative one turns into a huge position here: -1 becomes the
    // largest std::size_t.
    list[static_cast<std::size_t>(index)].SetActive(false);
    second->SetActive(false);
    ++count;
  }
  void Later() { events.push_back("later"); }
  void Schedule() { Invoke("Later", 1.0); }
  void Misspelt() {
    // No handler in Type() has this name. The event pushed next appears only if Invoke returns
    // normally, so `events` shows whether the bad name cut the handler short.
    Invoke("Latre", 1.0);
    events.push_back("after the call");
  }

  void Start() override { events.push_back("start"); }
  void OnBecameShown() override { events.push_back("shown"); }

  scene::Ref<scene::Object> first;
  scene::Ref<scene::Object> second;
  scene::RefArray<scene::Object> list;
  std::int32_t count = 0;
  std::int32_t index = 0;
  std::vector<std::string> events;
};

// The same, but its object takes drags; it records each drag event with the pointer.
class DragProbe : public scene::Script {
 public:
  static const scene::ScriptType& Type() {
    static const scene::ScriptType type = scene::ScriptType::Of<DragProbe>(
        "DragProbe", true, {}, {scene::Handler("Tap", &DragProbe::Tap)});
    return type;
  }
  const scene::ScriptType& type() const override { return Type(); }

  void Tap() { events.push_back("tap"); }
  void OnDragStart(const scene::PointerEvent& p) override { Record("start", p); }
  void OnDrag(const scene::PointerEvent& p) override { Record("move", p); }
  void OnDragEnd(const scene::PointerEvent& p) override { Record("end", p); }
  void OnContact(scene::Object& other) override { events.push_back("contact " + other.name()); }

  std::vector<std::string> events;

 private:
  void Record(const char* what, const scene::PointerEvent& p) {
    // The casts drop the fraction, toward zero, so x 650.9, y 360 and finger 0 after "start" give
    // "start 650,360 f0".
    events.push_back(std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                     std::to_string(static_cast<int>(p.y)) + " f" + std::to_string(p.finger));
  }
};

}  // namespace toyroom::testing
