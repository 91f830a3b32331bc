#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/core/game.h"
#include "runtime/core/recording_ads.h"
#include "runtime/core/recording_device.h"
#include "runtime/core/scene.h"
#include "runtime/core/trace.h"
#include "scene/object.h"
#include "scene/script.h"

namespace toyroom::testing {

// A game on the real runtime with a manual clock and recording services, for script tests.
//
// It starts on an empty scene named "test"; build objects with Add, attach scripts with
// Attach, start them with Start, then drive them with Click, Contact, the drag calls and Step.
// More scenes can be defined for scene-manager tests.
class TestWorld {
 public:
  using Builder = std::function<void(runtime::Scene&)>;

  // `menu`: the rows the menu script answers.
  explicit TestWorld(std::vector<scene::MenuRow> menu = {});
  // Gives scenes loaded from now on real physics, animators and particles, reading controller
  // and preset files from `folder` (the current "test" scene has none).
  void EnableSimulation(const std::string& folder);
  // Defines (or replaces) a scene that the game can load by name.
  void Define(const std::string& name, Builder builder);
  // Loads a defined scene at once and starts its scripts.
  void Load(const std::string& name);

  runtime::Scene& scene() { return game.scene(); }
  scene::Object& Add(std::string name, scene::Object* parent = nullptr);
  scene::Object& Add(std::string name, scene::Object& parent) {
    return Add(std::move(name), &parent);
  }
  template <class T>
  T& Attach(scene::Object& object) {
    return scene().AddScript<T>(object);
  }
  // Runs Start and, when the object is shown, "became shown".
  void Start(scene::Script& script) { scene().StartScript(script); }
  // Binds `handler` of `script` to a click of `button` (adding a button part if needed).
  void Bind(scene::Object& button, scene::Script& script, std::string_view handler);
  // An object with a button bound to `handler` of `script`, for pressing by name.
  scene::Object& Control(std::string name, scene::Script& script, std::string_view handler);

  // Clicks the control of this name at the scene root that is bound to `handler` of `script`,
  // made at the first press, and returns what the press changed (TakeEffects).
  std::vector<std::string> Press(const std::string& name, scene::Script& script,
                                 std::string_view handler);

  void Click(scene::Object& control) {
    NameFields();
    game.Click(control);
  }
  void Contact(scene::Object& a, scene::Object& b) {
    NameFields();
    game.Contact(a, b);
  }
  void DragStart(scene::Object& object, float x, float y) {
    NameFields();
    game.DragStart(object, {x, y, 0});
  }
  void Drag(scene::Object& object, float x, float y) {
    NameFields();
    game.Drag(object, {x, y, 0});
  }
  void DragEnd(scene::Object& object, float x, float y) {
    NameFields();
    game.DragEnd(object, {x, y, 0});
  }
  // Advances game time by `seconds` in frames of 1/60 s (the last one shorter if needed).
  void Step(double seconds);
  double now() const { return runtime::ToSeconds(game.now()); }

  // Trace texts recorded since the last call, then forgets them.
  std::vector<std::string> TakeTrace();
  // The line kinds that say only what a test did to the game, not what the game did.
  static constexpr std::string_view kPressLines = "press ";
  static constexpr std::string_view kContactLines = "contact ";
  static constexpr std::string_view kDragLines = "drag ";
  // TakeTrace without the lines that begin with one of `dropped`: by default every event line,
  // leaving what the scripts changed.
  std::vector<std::string> TakeEffects(std::initializer_list<std::string_view> dropped = {
                                           kPressLines, kContactLines, kDragLines});
  void SetOnline(bool online);

  runtime::Trace trace;
  runtime::RecordingAds ads{trace};
  runtime::RecordingDevice device{trace};
  runtime::Game game;

 private:
  // A test may still set a field by hand; passing each back through its script's description,
  // as the loader fills it, gives it the content's name, so a handler it ends says which field.
  void NameFields();

  std::map<std::string, Builder, std::less<>> scenes_;
  std::map<std::pair<std::string, const scene::Script*>, scene::Object*> controls_;
};

}  // namespace toyroom::testing
