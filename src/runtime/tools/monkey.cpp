/*
 * Plays random events against a game until an invariant breaks or the asked number of events has
 * run. Run alternates NextEvent, which looks at the live scene and returns one event as script
 * text, with Execute, which parses that text, adds it to script_ and plays it. The two must
 * alternate, because an event is chosen from the scene the previous one left behind. The random
 * draws come from random_, seeded once, so one build facing the same game behaviour repeats a run
 * from its seed.
 */
#include "runtime/tools/monkey.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <utility>

#include "runtime/core/camera.h"

namespace toyroom::runtime {

namespace {

using scene::Object;

constexpr double kSettle = 2.0;  // seconds after which a dropped toy has come to rest

// Rounds to one decimal, so 3.14159 becomes "3.1". The game is driven by the parsed text and not
// by the float, so the kept script repeats the same points.
std::string Num(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  return text;
}

}  // namespace

// Members are built in the order the class declares them: sink_ must exist before runner_ is
// handed it, and options_ before random_ reads the seed out of it.
Monkey::Monkey(Game& game, RecordingAds& ads, RecordingDevice& device, Options options)
    : game_(game),
      watch_(game),
      runner_(game, ads, device, sink_),
      options_(std::move(options)),
      random_(options_.seed) {}

float Monkey::Uniform(float low, float high) {
  return std::uniform_real_distribution<float>(low, high)(random_);
}

// An index from 0 to count - 1; count must be at least 1, so callers test their list for emptiness
// first.
int Monkey::Pick(int count) {
  return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

// A pending catch goes first, then two rare events, then the common ones. A branch whose list is
// empty lets its roll fall to a later one: a roll of 10 with nothing to press becomes a drag, and
// with nothing to drag either, a tap anywhere.
std::string Monkey::NextEvent() {
  Scene& scene = game_.scene();
  const std::vector<Object*> order = scene.DrawOrder();
  std::vector<Object*> pressable;
  std::vector<Object*> draggable;
  // Only objects a path names uniquely, so the reproduction reaches the same object.
  std::unordered_map<std::string, Object*> firstByPath;
  // emplace leaves an existing entry alone, so the first object in drawing order owns a path, even
  // a hidden one, and later namesakes are skipped below.
  for (Object* object : order)
    firstByPath.emplace(object->Path(), object);
  for (Object* object : order) {
    if (!object->activeInHierarchy() || object->findImage() == nullptr) continue;
    if (firstByPath.at(object->Path()) != object) continue;
    if (object->findButton() != nullptr && object->findButton()->enabled()) {
      pressable.push_back(object);
    }
    if (scene.TakesDrags(*object)) draggable.push_back(object);
  }
  auto screenOf = [](const Object& object) { return Camera::WorldToScreen(object.position()); };
  if (!catching_.empty()) {
    // The toy dropped from high up is caught where it is now, held still for seconds, and let
    // go: a body that kept its fall would sink out of the world meanwhile.
    const std::string path = std::exchange(catching_, {});
    // Frames have run since the drop, so the toy is looked up again; if it is gone or hidden, an
    // ordinary event is chosen instead.
    const Object* toy = scene.FindPath(path);
    if (toy != nullptr && toy->activeInHierarchy()) {
      const scene::Vec3 at = screenOf(*toy);
      const std::string x = Num(at.x);
      // Five pixels past the drag threshold, so the press becomes a drag and does not stay a tap.
      const std::string held = Num(at.x) + " " + Num(at.y + PointerInput::kDragThreshold + 5);
      return "down " + x + " " + Num(at.y) + "\nmove " + held + "\nwait " +
             Num(Uniform(2.0F, 6.0F)) + "\nup " + held + "\nwait " + Num(kSettle);
    }
  }
  const float special = Uniform(0, 100);
  if (special < 5 && !draggable.empty()) {
    const Object& toy =
        *draggable[static_cast<std::size_t>(Pick(static_cast<int>(draggable.size())))];
    // The short wait stays below kSettle, so no rest check is made while the toy may still be
    // falling.
    catching_ = toy.Path();
    return "drag " + QuoteWord(toy.Path()) + " to " + Num(Uniform(100, 1180)) + " " +
           Num(Uniform(30, 200)) + " over 0.2\nwait " + Num(Uniform(0.1F, 0.4F));
  }
  if (special < 12 && !draggable.empty()) {
    // A drag that ends right on a hand or a seat, taken or not.
    std::vector<Object*> slots;
    for (Object* toy : draggable) {
      for (Object* slot : SlotsOf(*toy)) {
        // A slot named by several toys is kept once, so each shown slot is equally likely.
        if (slot->activeInHierarchy() &&
            std::find(slots.begin(), slots.end(), slot) == slots.end()) {
          slots.push_back(slot);
        }
      }
    }
    if (!slots.empty()) {
      // Toy and slot are drawn independently, so a toy also lands on slots that only other toys
      // name.
      const Object& toy =
          *draggable[static_cast<std::size_t>(Pick(static_cast<int>(draggable.size())))];
      const scene::Vec3 at =
          screenOf(*slots[static_cast<std::size_t>(Pick(static_cast<int>(slots.size())))]);
      return "drag " + QuoteWord(toy.Path()) + " to " + Num(at.x) + " " + Num(at.y) + " over " +
             Num(Uniform(0.1F, 0.6F)) + "\nwait " + Num(kSettle);
    }
  }
  // With no list empty, the shares of this roll are 30 button taps, 25 drags, 8 taps anywhere, 7
  // repeated taps, 7 two-finger moves, 16 waits, 3 background trips and 4 scene changes.
  const float roll = Uniform(0, 100);
  if (roll < 30 && !pressable.empty()) {
    const scene::Vec3 at =
        screenOf(*pressable[static_cast<std::size_t>(Pick(static_cast<int>(pressable.size())))]);
    return "tap " + Num(at.x) + " " + Num(at.y);
  }
  if (roll < 55 && !draggable.empty()) {
    const Object& toy =
        *draggable[static_cast<std::size_t>(Pick(static_cast<int>(draggable.size())))];
    const bool far = Uniform(0, 1) < 0.15F;
    const float x = far ? Uniform(-600, 1900) : Uniform(0, Camera::kScreenWidth);
    const float y = far ? Uniform(-400, 1100) : Uniform(0, Camera::kScreenHeight);
    return "drag " + QuoteWord(toy.Path()) + " to " + Num(x) + " " + Num(y) + " over " +
           Num(Uniform(0.1F, 1.0F));
  }
  if (roll < 63) {
    return "tap " + Num(Uniform(0, Camera::kScreenWidth)) + " " +
           Num(Uniform(0, Camera::kScreenHeight));
  }
  if (roll < 70) {
    // Fast repeated taps on one spot, one frame apart.
    const std::string x = Num(Uniform(0, Camera::kScreenWidth));
    const std::string y = Num(Uniform(0, Camera::kScreenHeight));
    std::string lines;
    // Pick(4) gives 0 to 3, so there are 2 to 5 taps.
    for (int i = 0, n = 2 + Pick(4); i < n; ++i)
      lines += "down " + x + " " + y + "\nup " + x + " " + y + "\n";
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
    // Both fingers reach their end points in the first step; the other two repeat those points
    // while more frames run.
    for (int step = 0; step < 3; ++step) {
      lines += "move " + ends[0] + "\nmove " + ends[1] + "\n";
    }
    return lines + "up " + ends[0] + "\nup " + ends[1] + "\n";
  }
  if (roll < 93) return "wait " + Num(Uniform(0.1F, 3.0F));
  if (roll < 96) return "background\nwait 0.5\nforeground";
  if (!options_.scenes.empty()) {
    return "scene " + QuoteWord(options_.scenes[static_cast<std::size_t>(
                          Pick(static_cast<int>(options_.scenes.size())))]);
  }
  return "wait 0.5";
}

// The lines are recorded before they run, so the line that breaks something is part of the kept
// script.
void Monkey::Execute(const std::string& text) {
  const std::vector<ReplayLine> lines = ParseReplay(text, "monkey");
  for (const ReplayLine& line : lines) {
    std::string written;
    for (const std::string& word : line.words) {
      // Parsing took the quotes off; without them again, a name such as toy box would be read back
      // as two words and an empty word would vanish.
      const bool quote = word.find_first_of(" \t\"\\#") != std::string::npos || word.empty();
      written += (written.empty() ? "" : " ") + (quote ? QuoteWord(word) : word);
    }
    script_.push_back(written);
  }
  // A failing line of the monkey's own making is a fault of the tester, not of the game.
  if (const auto failure = runner_.Run(lines, "monkey"))
    watch_.Violation("the tester failed: " + *failure);
  bool settled = false;
  for (const ReplayLine& line : lines) {
    // ParseReplay has already checked the number, so stod cannot fail here. "2.0" asks for the
    // rest check, "0.5" does not.
    if (line.words[0] == "wait" && std::stod(line.words[1]) >= kSettle) settled = true;
  }
  if (settled) watch_.CheckRest();
}

std::optional<Monkey::Failure> Monkey::Run() {
  // With no scenes given, the game must already have one, since NextEvent reads the current scene.
  if (!options_.scenes.empty()) Execute("scene " + QuoteWord(options_.scenes.front()));
  for (std::int64_t event = 1; event <= options_.events; ++event) {
    Execute(NextEvent());
    if (watch_.violation()) return Failure{event, *watch_.violation(), script_};
  }
  // Three seconds let the toys of the last events settle and bring a final rest check; a violation
  // found here is reported under the last event's number.
  Execute("wait " + Num(static_cast<float>(kSettle) + 1));
  if (watch_.violation()) return Failure{options_.events, *watch_.violation(), script_};
  return std::nullopt;
}

}  // namespace toyroom::runtime
