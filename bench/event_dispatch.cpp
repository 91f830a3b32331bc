// A press, a drag move and a contact through the game's event dispatch, in instructions.
//
//   valgrind --tool=callgrind --collect-atstart=no event_dispatch [--content DIR]
//
// In every scene, each event kind runs kEvents times and 2 x kEvents times, and
// tools/bench.sh takes the difference over kEvents: the instructions of one event, without
// whatever the first event pays once; it reports each scene and the worst. Beside each, the same
// counts of the cheapest dispatch there is: an empty std::function for a press and a drag move, an
// empty Box2D contact listener called through its base for a contact.
//
// - A press is a finger down and up on a button that clicks as the finger goes down,
//   preferring one that does not leave the scene; both pointer events are queued and
//   dispatched as a frame's first step does: picking, the click, its handlers.
// - A drag move is one pointer move, dispatched, of a finger that drags the first draggable
//   object found at its centre: the drag handlers of every script of the object.
// - A contact is the hand-out of one begin contact between the first draggable object whose
//   collider takes part in contacts and the first collider of the scenery, as the physics
//   step hands it out (Game::Contact): both objects' contact handlers.
#include <box2d/box2d.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench_support.h"
#include "runtime/core/camera.h"
#include "runtime/core/pointer_input.h"

namespace {

using toyroom::bench::CheckedContent;
using toyroom::bench::HeadlessGame;
using toyroom::runtime::Game;
using toyroom::scene::Object;

constexpr std::int64_t kEvents = 200;
// Fewer: each contact gets a fresh scene, built outside the count.
constexpr std::int64_t kContacts = 20;

struct ScreenPoint {
  float x = 0.0F;
  float y = 0.0F;
};

ScreenPoint ScreenOf(const Object& object) {
  const toyroom::scene::Vec3 at =
      toyroom::runtime::Camera::WorldToScreen(object.worldPose().position);
  return {at.x, at.y};
}

bool PicksItself(Game& game, const Object& object) {
  const ScreenPoint at = ScreenOf(object);
  return toyroom::runtime::PointerInput::Pick(game.scene(), at.x, at.y) == &object;
}

void Press(Game& game, ScreenPoint at) {
  game.PointerDown(0, at.x, at.y);
  game.PointerUp(0, at.x, at.y);
  game.pointers().Dispatch(game);
}

// The path of a button of the scene that clicks on the finger going down, preferring one whose
// click asks for no other scene.
std::optional<std::string> ChooseButton(HeadlessGame& headless, const std::string& scene) {
  Game& game = headless.game();
  toyroom::bench::StartScene(game, scene);
  std::vector<std::string> candidates;
  for (Object* object : game.scene().DrawOrder()) {
    const toyroom::scene::Button* button = object->findButton();
    if (button != nullptr && button->enabled() && object->activeInHierarchy() &&
        !game.scene().TakesDrags(*object) && PicksItself(game, *object)) {
      candidates.push_back(object->Path());
    }
  }
  for (const std::string& path : candidates) {
    toyroom::bench::StartScene(game, scene);
    headless.trace().SetKeep(true);
    headless.trace().Clear();
    Press(game, ScreenOf(*game.scene().FindPath(path)));
    bool loads = false;
    for (const auto& line : headless.trace().lines())
      loads = loads || line.text.starts_with("load ");
    headless.trace().SetKeep(false);
    headless.trace().Clear();
    if (!loads) return path;
  }
  if (candidates.empty()) return std::nullopt;
  return candidates.front();
}

// The first draggable object, in drawing order, that the finger finds at its centre.
Object* ChooseDraggable(Game& game) {
  for (Object* object : toyroom::bench::Draggables(game)) {
    if (PicksItself(game, *object)) return object;
  }
  return nullptr;
}

// The first draggable object whose collider takes part in contacts now.
Object* ChooseToucher(Game& game) {
  for (Object* object : toyroom::bench::Draggables(game)) {
    const toyroom::scene::BoxCollider* collider = object->findCollider();
    if (collider != nullptr && collider->enabled()) return object;
  }
  return nullptr;
}

// The first collider of the scenery (an active, enabled collider on no body and not under
// `self`) for `self` to touch.
Object* ChooseScenery(Game& game, const Object& self) {
  for (Object* object : game.scene().DrawOrder()) {
    const toyroom::scene::BoxCollider* collider = object->findCollider();
    if (collider == nullptr || !collider->enabled() || !object->activeInHierarchy()) continue;
    if (object->findBody() != nullptr || self.IsAncestorOf(*object) || object == &self) continue;
    return object;
  }
  return nullptr;
}

class EmptyListener final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* /*contact*/) override {}
};

// Keeps the compiler from seeing through the calls.
std::function<void()>* volatile gEmpty = nullptr;
b2ContactListener* volatile gListener = nullptr;

void Baselines(const std::string& figure, const std::string& subject, std::int64_t events) {
  for (const std::int64_t count : {events, 2 * events}) {
    if (figure == "contact") {
      // Counted one call at a time, as the game's contacts are.
      toyroom::bench::CountEach(
          figure, subject, "baseline", count, [] {}, [] { gListener->BeginContact(nullptr); });
    } else {
      toyroom::bench::CountInstructions(figure, subject, "baseline", count, [count] {
        for (std::int64_t i = 0; i < count; ++i)
          (*gEmpty)();
      });
    }
  }
}

// Every event kind in `scene`.
void Measure(HeadlessGame& headless, const std::string& scene) {
  Game& game = headless.game();
  // Press.
  if (const std::optional<std::string> button = ChooseButton(headless, scene)) {
    const std::string subject = scene + " " + *button;
    for (const std::int64_t count : {kEvents, 2 * kEvents}) {
      toyroom::bench::StartScene(game, scene);
      const ScreenPoint at = ScreenOf(*game.scene().FindPath(*button));
      toyroom::bench::CountInstructions("press", subject, "game", count, [&] {
        for (std::int64_t i = 0; i < count; ++i)
          Press(game, at);
      });
    }
    Baselines("press", subject, kEvents);
    std::printf("# press: %s, in a scene of %zu objects\n", subject.c_str(),
                game.scene().objectCount());
  } else {
    std::printf("# press: no button in %s\n", scene.c_str());
  }

  // Drag move.
  toyroom::bench::StartScene(game, scene);
  if (Object* dragged = ChooseDraggable(game)) {
    const std::string path = dragged->Path();
    const std::string subject = scene + " " + path;
    for (const std::int64_t count : {kEvents, 2 * kEvents}) {
      toyroom::bench::StartScene(game, scene);
      const ScreenPoint at = ScreenOf(*game.scene().FindPath(path));
      game.PointerDown(0, at.x, at.y);
      // Past the threshold: the drag starts, and every later move is a drag move.
      game.PointerMove(0, at.x + 2 * toyroom::runtime::PointerInput::kDragThreshold, at.y);
      game.pointers().Dispatch(game);
      toyroom::bench::CountInstructions("drag-move", subject, "game", count, [&] {
        for (std::int64_t i = 0; i < count; ++i) {
          const float wiggle = static_cast<float>(i % 8);
          game.PointerMove(0, at.x + 20.0F + wiggle, at.y - wiggle);
          game.pointers().Dispatch(game);
        }
      });
      game.PointerUp(0, at.x, at.y);
      game.pointers().Dispatch(game);
    }
    Baselines("drag-move", subject, kEvents);
    std::printf("# drag move: %s\n", subject.c_str());
  } else {
    std::printf("# drag move: nothing to drag in %s\n", scene.c_str());
  }

  // Contact.
  toyroom::bench::StartScene(game, scene);
  Object* self = ChooseToucher(game);
  Object* other = self == nullptr ? nullptr : ChooseScenery(game, *self);
  if (other != nullptr) {
    const std::string selfPath = self->Path();
    const std::string otherPath = other->Path();
    const std::string subject = scene + " " + selfPath + " on " + otherPath;
    // Each contact in a fresh scene: the first contact of a pair does the handlers' work
    // (seating, placing), after which the pair may take part in no more contacts.
    Object* a = nullptr;
    Object* b = nullptr;
    auto fresh = [&] {
      toyroom::bench::StartScene(game, scene);
      a = game.scene().FindPath(selfPath);
      b = game.scene().FindPath(otherPath);
    };
    for (const std::int64_t count : {kContacts, 2 * kContacts}) {
      toyroom::bench::CountEach("contact", subject, "game", count, fresh,
                                [&] { game.Contact(*a, *b); });
    }
    Baselines("contact", subject, kContacts);
    std::printf("# contact: %s\n", subject.c_str());
  } else {
    std::printf("# contact: no pair in %s\n", scene.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder = toyroom::bench::TakeContentFolder(argc, argv);
  const std::unique_ptr<CheckedContent> checked = toyroom::bench::LoadContent(folder);
  HeadlessGame headless(*checked);
  std::function<void()> empty = [] {};
  EmptyListener listener;
  gEmpty = &empty;
  gListener = &listener;
  for (const std::string& scene : toyroom::bench::SceneNames(checked->content))
    Measure(headless, scene);
  if (!toyroom::bench::UnderCallgrind()) {
    std::printf("# counts need callgrind: valgrind --tool=callgrind --collect-atstart=no %s\n",
                argv[0]);
  }
  return 0;
}
