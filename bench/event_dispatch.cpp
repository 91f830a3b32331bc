// A press, a drag move and a contact through the game's event dispatch, in instructions.
//
//   valgrind --tool=callgrind --collect-atstart=no event_dispatch [--content DIR]
//
// The game is the one `toyroom play` builds in a window: the pointer picks by the pictures'
// masks, which the renderer makes from the pixels it draws (each scene is drawn offscreen, as a
// frame would, before its events), and keeps no trace.
//
// Steady state: in every scene, each event kind runs kEvents times and 2 x kEvents times, and
// tools/bench.sh takes the difference over kEvents: the instructions of one event, without
// whatever the first event pays once; it reports each scene and the worst. Beside each, the same
// counts of the cheapest dispatch there is: an empty std::function for a press and a drag move, an
// empty Box2D contact listener called through its base for a contact.
//
// First touch: what a child meets first in a run, each counted once, in a fresh run (new masks,
// an empty picture cache), the scene drawn before each event as the frames between them would:
// the first kFirstPresses presses of the press's button (each press may show another state's
// picture, met for the first time by the next), the first drag start of the drag move's object
// (the finger down and the move that starts the drag) and its drop (the finger up).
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

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frame_renderer.h"
#include "app/mask_decoding.h"
#include "app/surface.h"
#include "bench_support.h"
#include "runtime/core/camera.h"
#include "runtime/core/picture_masks.h"
#include "runtime/core/pointer_input.h"

namespace {

using toyroom::bench::CheckedContent;
using toyroom::bench::HeadlessGame;
using toyroom::runtime::Game;
using toyroom::scene::Object;

constexpr std::int64_t kEvents = 200;
// Fewer: each contact gets a fresh scene, built outside the count.
constexpr std::int64_t kContacts = 20;
constexpr int kFirstPresses = 3;

// The window's drawing and the masks it makes, as in a run of `toyroom play`: an offscreen
// 1280 x 720 software renderer whose pictures feed the pointer's masks.
class Drawing {
 public:
  Drawing(Game& game, const toyroom::runtime::Content& content) : game_(&game), content_(&content) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr;
    if (renderer_ == nullptr) {
      std::fprintf(stderr, "event_dispatch: no offscreen renderer: %s\n", SDL_GetError());
      std::exit(1);
    }
    Fresh();
  }
  ~Drawing() {
    frame_.reset();
    SDL_DestroyRenderer(renderer_);
  }
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;

  // As a new run: no masks, no pictures.
  void Fresh() {
    frame_.reset();
    masks_ = std::make_shared<toyroom::runtime::PictureMasks>(
        std::make_shared<toyroom::app::PictureMaskSource>(content_->files()));
    game_->SetMasks(masks_);
    frame_ = std::make_unique<toyroom::app::FrameRenderer>(*renderer_, content_->folder());
    toyroom::runtime::PictureMasks* masks = masks_.get();
    frame_->textures().WatchPixels(
        [masks](const std::string& source, SDL_Surface& pixels, bool opaque) {
          toyroom::app::OfferDrawnMask(*masks, source, pixels, opaque);
        });
  }
  void Draw() { frame_->Draw(game_->scene()); }
  const toyroom::runtime::PictureMasks& masks() const { return *masks_; }

 private:
  Game* game_;
  const toyroom::runtime::Content* content_;
  toyroom::app::SurfacePtr surface_;
  SDL_Renderer* renderer_ = nullptr;
  std::shared_ptr<toyroom::runtime::PictureMasks> masks_;
  std::unique_ptr<toyroom::app::FrameRenderer> frame_;
};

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
  return toyroom::runtime::PointerInput::Pick(game.scene(), at.x, at.y, game.masks()) == &object;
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

// The first presses of `button`, and the first drag start and drop of `dragged`, each in a
// fresh run of `scene`, drawn before each event.
void MeasureFirstTouches(HeadlessGame& headless, Drawing& drawing, const std::string& scene,
                         const std::optional<std::string>& button,
                         const std::optional<std::string>& dragged) {
  Game& game = headless.game();
  // A load that the presses before asked for would otherwise take effect in the first frame.
  game.Step(0.0);
  if (button) {
    headless.ForgetAssets();
    drawing.Fresh();
    toyroom::bench::StartScene(game, scene);
    const std::string subject = scene + " " + *button;
    // The child taps the same spot again and again: what takes the tap may change with each.
    const ScreenPoint at = ScreenOf(*game.scene().FindPath(*button));
    std::printf("# first presses in %s at (%.0f, %.0f) on the 1280 x 720 screen\n", scene.c_str(),
                static_cast<double>(at.x), static_cast<double>(at.y));
    for (int press = 1; press <= kFirstPresses; ++press) {
      // A fifth of a second of play between presses: what the press started runs on and is drawn.
      for (int frame = 0; press > 1 && frame < 12 && game.scene().name() == scene; ++frame)
        game.Step(1.0 / 60);
      if (game.scene().name() != scene) break;
      drawing.Draw();
      toyroom::bench::CountInstructions("first press", subject + " #" + std::to_string(press),
                                        "game", 1, [&] { Press(game, at); });
    }
    std::printf("# first presses in %s: %zu masks made from drawn pixels, %zu decoded from files\n",
                scene.c_str(), drawing.masks().offered(), drawing.masks().decoded());
    game.Step(0.0);
  }
  if (dragged) {
    headless.ForgetAssets();
    drawing.Fresh();
    toyroom::bench::StartScene(game, scene);
    drawing.Draw();
    const std::string subject = scene + " " + *dragged;
    const ScreenPoint at = ScreenOf(*game.scene().FindPath(*dragged));
    toyroom::bench::CountInstructions("first drag-start", subject, "game", 1, [&] {
      game.PointerDown(0, at.x, at.y);
      game.PointerMove(0, at.x + 2 * toyroom::runtime::PointerInput::kDragThreshold, at.y);
      game.pointers().Dispatch(game);
    });
    drawing.Draw();
    toyroom::bench::CountInstructions("first drop", subject, "game", 1, [&] {
      game.PointerUp(0, at.x + 2 * toyroom::runtime::PointerInput::kDragThreshold, at.y);
      game.pointers().Dispatch(game);
    });
    std::printf("# first drag in %s: %zu masks made from drawn pixels, %zu decoded from files\n",
                scene.c_str(), drawing.masks().offered(), drawing.masks().decoded());
  }
}

// Every event kind in `scene`.
void Measure(HeadlessGame& headless, Drawing& drawing, const std::string& scene) {
  Game& game = headless.game();
  // Press.
  const std::optional<std::string> button = ChooseButton(headless, scene);
  std::optional<std::string> draggedPath;
  if (button) {
    const std::string subject = scene + " " + *button;
    // The first round, not counted, meets every picture the presses show; in play a frame
    // draws each, and so makes its mask, before the next press.
    for (const std::int64_t count : {std::int64_t{0}, kEvents, 2 * kEvents}) {
      toyroom::bench::StartScene(game, scene);
      drawing.Draw();
      const ScreenPoint at = ScreenOf(*game.scene().FindPath(*button));
      auto presses = [&] {
        for (std::int64_t i = 0; i < std::max(count, kEvents); ++i)
          Press(game, at);
      };
      if (count == 0) {
        presses();
      } else {
        toyroom::bench::CountInstructions("press", subject, "game", count, presses);
      }
    }
    Baselines("press", subject, kEvents);
    std::printf("# press: %s, in a scene of %zu objects\n", subject.c_str(),
                game.scene().objectCount());
  } else {
    std::printf("# press: no button in %s\n", scene.c_str());
  }

  // Drag move.
  toyroom::bench::StartScene(game, scene);
  drawing.Draw();
  if (Object* dragged = ChooseDraggable(game)) {
    const std::string path = dragged->Path();
    draggedPath = path;
    const std::string subject = scene + " " + path;
    for (const std::int64_t count : {kEvents, 2 * kEvents}) {
      toyroom::bench::StartScene(game, scene);
      drawing.Draw();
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
  MeasureFirstTouches(headless, drawing, scene, button, draggedPath);
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder = toyroom::bench::TakeContentFolder(argc, argv);
  const std::unique_ptr<CheckedContent> checked = toyroom::bench::LoadContent(folder);
  toyroom::bench::StartOffscreenVideo();
  HeadlessGame headless(*checked);
  Drawing drawing(headless.game(), checked->content);
  std::function<void()> empty = [] {};
  EmptyListener listener;
  gEmpty = &empty;
  gListener = &listener;
  for (const std::string& scene : toyroom::bench::SceneNames(checked->content))
    Measure(headless, drawing, scene);
  if (!toyroom::bench::UnderCallgrind()) {
    std::printf("# counts need callgrind: valgrind --tool=callgrind --collect-atstart=no %s\n",
                argv[0]);
  }
  return 0;
}
