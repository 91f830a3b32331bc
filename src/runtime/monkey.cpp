/*
 * Drives the game with random events and checks its rules as it goes. Run asks NextEvent for event
 * text, and Execute parses it, adds it to the script and hands it to the replay runner. While that
 * runs, the game calls back into OnWorkStart, OnWorkEnd and CheckFrame, and Execute calls
 * CheckRest after a long enough wait. They all report through Violation, which Run reads between
 * events to stop and return the script so far.
 */
#include "runtime/monkey.h"

#include <algorithm>
#include <cstdio>

#include "runtime/camera.h"

namespace toyroom::runtime {

namespace {

using scene::Object;

constexpr float kMargin = 0.5F;  // world units a toy may stick out past the screen's edge
constexpr double kSettle = 2.0;  // seconds after which a dropped toy has come to rest

std::string Quote(const std::string& word) { return "\"" + word + "\""; }

// Events run from this rounded text, not from the float, so a replay of the script uses the same
// numbers as the first run.
std::string Num(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  return text;
}

// Measures the object's position from the world origin, not its picture's edges; the margin allows
// for a toy that partly sticks out.
bool InsideScreen(const Object& object) {
  const scene::Vec3 at = object.position();
  const float halfWidth = Camera::kScreenWidth / 2 / Camera::kPixelsPerUnit + kMargin;
  const float halfHeight = Camera::kScreenHeight / 2 / Camera::kPixelsPerUnit + kMargin;
  return std::abs(at.x) <= halfWidth && std::abs(at.y) <= halfHeight;
}

// The slots that the scripts of `object` name in their slot fields.
std::vector<Object*> SlotsOf(const Object& object) {
  std::vector<Object*> slots;
  for (const auto& script : object.scripts()) {
    for (const scene::FieldInfo& field : script->type().fields()) {
      if (!field.slots) continue;
      const scene::FieldValue value = field.get(*script);
      if (const auto* one = std::get_if<Object*>(&value)) {
        if (*one != nullptr) slots.push_back(*one);
      } else if (const auto* many = std::get_if<std::vector<Object*>>(&value)) {
        for (Object* slot : *many) {
          if (slot != nullptr) slots.push_back(slot);
        }
      }
    }
  }
  return slots;
}

}  // namespace

// Members are built in the order they are declared, not the order listed here: `sink_` must come
// before `runner_`, which is given it, and `options_` before `random_`, which reads the seed from
// it.
Monkey::Monkey(Game& game, RecordingAds& ads, RecordingDevice& device, Options options)
    : game_(game),
      runner_(game, ads, device, sink_),
      options_(std::move(options)),
      random_(options_.seed) {
  game_.SetWatch(this, [this] { CheckFrame(); });
}

// The game holds a pointer to this object and a callback that captures it, so both must be
// withdrawn before it goes.
Monkey::~Monkey() { game_.SetWatch(nullptr); }

float Monkey::Uniform(float low, float high) {
  return std::uniform_real_distribution<float>(low, high)(random_);
}

// Both ends are included, so Pick(4) gives 0 to 3. `count` must be at least 1, so callers test for
// an empty list first.
int Monkey::Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

void Monkey::Violation(std::string what) {
  // Keeps the first violation only, as later ones within the same event may just follow from it.
  if (!violation_) violation_ = std::move(what);
}

// `running_` holds the scripts whose work is under way, innermost last. Work of one script may
// nest inside another's, but finding the same script already there means it was re-entered. It is
// pushed even then, so that each end has its own start to remove.
void Monkey::OnWorkStart(scene::Script& script) {
  if (std::find(running_.begin(), running_.end(), &script) != running_.end()) {
    Violation("a " + script.type().name() + " script on " + Quote(script.object().Path()) +
              " was entered while one of its handlers ran");
  }
  if (game_.clicking() && game_.pressedControl() == nullptr) {
    Violation("a click handler of " + Quote(script.object().Path()) + " ran without a pressed control");
  }
  running_.push_back(&script);
}

void Monkey::OnWorkEnd(scene::Script& script) {
  const auto at = std::find(running_.rbegin(), running_.rend(), &script);
  // Removes the innermost entry of this script. A reverse iterator's base() lies one element past
  // the one it refers to, so it is stepped once more to erase the right element.
  if (at != running_.rend()) running_.erase(std::next(at).base());
}

void Monkey::CheckFrame() {
  if (!game_.hasScene()) return;
  Scene& scene = game_.scene();
  // `lastFrame_` starts at -1, so a first frame at time 0 passes.
  if (game_.now() <= lastFrame_) Violation("game time did not advance");
  lastFrame_ = game_.now();
  const Micros due = scene.scheduler().nextDue();
  // -1 means that nothing is pending. Work due exactly now is not counted as late, only work due
  // before it.
  if (due >= 0 && due < game_.now()) Violation("a delayed call or sequence step that was due did not run");

  // The first frame under a new scene name sets the expected count; later frames must match it
  // exactly, so a gain is reported as well as a loss.
  if (scene.name() != sceneName_) {
    sceneName_ = scene.name();
    objectCount_ = scene.objectCount();
  } else if (scene.objectCount() != objectCount_) {
    Violation("objects were lost from " + Quote(sceneName_));
  }

  const std::vector<Object*> order = scene.DrawOrder();
  for (Object* object : order) {
    if (!scene.TakesDrags(*object)) continue;
    for (Object* slot : SlotsOf(*object)) {
      const scene::BoxCollider* collider = slot->findCollider();
      if (collider == nullptr) continue;
      // Checked in this direction only: a slot with no child or with several may have its collider
      // either way here. Empty slots are checked below, and only for objects being dragged.
      if (slot->childCount() == 1 && collider->enabled()) {
        Violation("slot " + Quote(slot->Path()) + " holds one child with its collider on");
      }
    }
  }
  for (Object* dragged : game_.pointers().dragTargets()) {
    for (Object* slot : SlotsOf(*dragged)) {
      const scene::BoxCollider* collider = slot->findCollider();
      if (collider != nullptr && slot->childCount() == 0 && !collider->enabled()) {
        Violation("slot " + Quote(slot->Path()) + " stayed off after a drag move left it empty");
      }
    }
  }
}

void Monkey::CheckRest() {
  // A toy still held may rightly be off screen, so nothing is judged while any drag goes on.
  if (!game_.hasScene() || !game_.pointers().dragTargets().empty()) return;
  for (Object* object : game_.scene().DrawOrder()) {
    if (game_.scene().TakesDrags(*object) && object->activeInHierarchy() && !InsideScreen(*object)) {
      Violation(Quote(object->Path()) + " came to rest off screen at " + FormatVec(object->position()));
      return;
    }
  }
}

// Picks the event by one roll from 0 to 100: 30 parts tap a button, 25 drag a toy, 8 tap anywhere,
// 7 tap repeatedly, 7 use two fingers, 16 wait, 3 go to the background and 4 change scene. A
// choice with nothing to act on falls through to the next: a roll of 12 without buttons becomes a
// drag, and without toys too, a tap anywhere.
std::string Monkey::NextEvent() {
  Scene& scene = game_.scene();
  const std::vector<Object*> order = scene.DrawOrder();
  std::vector<Object*> pressable;
  std::vector<Object*> draggable;
  for (Object* object : order) {
    if (!object->activeInHierarchy() || object->findImage() == nullptr) continue;
    // Only objects a path names uniquely, so the reproduction reaches the same object.
    if (scene.FindPath(object->Path()) != object) continue;
    if (object->findButton() != nullptr && object->findButton()->enabled()) {
      pressable.push_back(object);
    }
    if (scene.TakesDrags(*object)) draggable.push_back(object);
  }
  auto screenOf = [](const Object& object) { return Camera::WorldToScreen(object.position()); };
  const float roll = Uniform(0, 100);
  if (roll < 30 && !pressable.empty()) {
    const scene::Vec3 at = screenOf(*pressable[static_cast<std::size_t>(Pick(static_cast<int>(pressable.size())))]);
    return "tap " + Num(at.x) + " " + Num(at.y);
  }
  if (roll < 55 && !draggable.empty()) {
    const Object& toy = *draggable[static_cast<std::size_t>(Pick(static_cast<int>(draggable.size())))];
    // About 15 in 100 drags use the wider range, which reaches past each screen edge but also
    // covers the screen itself.
    const bool far = Uniform(0, 1) < 0.15F;
    const float x = far ? Uniform(-600, 1900) : Uniform(0, Camera::kScreenWidth);
    const float y = far ? Uniform(-400, 1100) : Uniform(0, Camera::kScreenHeight);
    return "drag " + Quote(toy.Path()) + " to " + Num(x) + " " + Num(y) + " over " +
           Num(Uniform(0.1F, 1.0F));
  }
  if (roll < 63) {
    return "tap " + Num(Uniform(0, Camera::kScreenWidth)) + " " + Num(Uniform(0, Camera::kScreenHeight));
  }
  if (roll < 70) {
    // Fast repeated taps on one spot, one frame apart.
    const std::string x = Num(Uniform(0, Camera::kScreenWidth));
    const std::string y = Num(Uniform(0, Camera::kScreenHeight));
    std::string lines;
    // Makes 2 to 5 taps. The spot is turned into text once, so every down and up lands on the same
    // point.
    for (int i = 0, n = 2 + Pick(4); i < n; ++i) lines += "down " + x + " " + y + "\nup " + x + " " + y + "\n";
    return lines;
  }
  if (roll < 77) {
    // Two fingers at once, each moving its own way.
    std::string lines;
    std::string ends[2];
    for (int finger = 1; finger <= 2; ++finger) {
      const float x = Uniform(0, Camera::kScreenWidth);
      const float y = Uniform(0, Camera::kScreenHeight);
      lines += "down " + Num(x) + " " + Num(y) + " " + std::to_string(finger) + "\n";
      ends[finger - 1] = Num(x + Uniform(-300, 300)) + " " + Num(y + Uniform(-200, 200)) + " " +
                         std::to_string(finger);
    }
    // Both fingers are down before either moves. The steps repeat the same end points, where the
    // fingers are then lifted.
    for (int step = 0; step < 3; ++step) {
      lines += "move " + ends[0] + "\nmove " + ends[1] + "\n";
    }
    return lines + "up " + ends[0] + "\nup " + ends[1] + "\n";
  }
  if (roll < 93) return "wait " + Num(Uniform(0.1F, 3.0F));
  if (roll < 96) return "background\nwait 0.5\nforeground";
  if (!options_.scenes.empty()) {
    return "scene " + Quote(options_.scenes[static_cast<std::size_t>(Pick(static_cast<int>(options_.scenes.size())))]);
  }
  return "wait 0.5";
}

// `text` may hold several lines. Each is added to the script before any of them runs, so a
// failure's script includes the event that caused it.
void Monkey::Execute(const std::string& text) {
  const std::vector<ReplayLine> lines = ParseReplay(text, "monkey");
  for (const ReplayLine& line : lines) {
    std::string written;
    for (const std::string& word : line.words) {
      // Puts quotes back around words that need them to be read as one word again, such as a path
      // with a space or an empty word.
      const bool quote = word.find(' ') != std::string::npos || word.empty();
      written += (written.empty() ? "" : " ") + (quote ? Quote(word) : word);
    }
    script_.push_back(written);
  }
  // A failing line of the monkey's own making is a fault of the tester, not of the game.
  if (const auto failure = runner_.Run(lines, "monkey")) Violation("the tester failed: " + *failure);
  bool settled = false;
  for (const ReplayLine& line : lines) {
    // A wait of 2.0 seconds or more lets dropped toys settle: "wait 2.4" leads to a rest check,
    // "wait 0.5" does not. The check comes after all the lines have run.
    if (line.words[0] == "wait" && std::stod(line.words[1]) >= kSettle) settled = true;
  }
  if (settled) CheckRest();
}

std::optional<Monkey::Failure> Monkey::Run() {
  // A violation while the first scene opens is not tested for here; it is returned after the first
  // event and counted as event 1.
  if (!options_.scenes.empty()) Execute("scene " + Quote(options_.scenes.front()));
  for (std::int64_t event = 1; event <= options_.events; ++event) {
    Execute(NextEvent());
    if (violation_) return Failure{event, *violation_, script_};
  }
  // Waits 3.0 seconds, above the settling time, so the run ends with a rest check whatever the
  // last event was. A violation found here is given the number of the last event.
  Execute("wait " + Num(static_cast<float>(kSettle) + 1));
  if (violation_) return Failure{options_.events, *violation_, script_};
  return std::nullopt;
}

}  // namespace toyroom::runtime
