// Every object's world pose and every body's state after each frame of every scene (or of the
// scenes named), as one hash a frame, over play that seats, drags, lifts and drops: the same
// run on two builds prints the same lines exactly when the physics and everything else that
// moves objects behave bit for bit the same (compare the two outputs with cmp).
//
//   pose_trace [--content DIR] [SCENE...]
//
// Each scene: kStart frames from its start (members seated as the content seats them), every
// draggable object dragged in turn onto the seats of the place (the seesaw's sides, the spring
// riders, chairs, the lift, a bed) or to two other spots, kBetween frames, every draggable
// lifted into two rows above the floor, kFall frames, a second round of drags, kEnd frames.
// Lines starting with # name where each drag ended and each drag that found no grip.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench_support.h"
#include "runtime/core/camera.h"
#include "runtime/core/game.h"
#include "runtime/core/pointer_input.h"
#include "runtime/simulation/scene_simulation.h"

namespace {

using toyroom::runtime::Camera;
using toyroom::runtime::Game;
using toyroom::scene::Object;

constexpr int kStart = 300;
constexpr int kBetween = 100;
constexpr int kFall = 300;
constexpr int kEnd = 200;
// A drag: frames with the finger down before it moves, moves (a frame each), frames after.
constexpr int kHold = 2;
constexpr int kMoves = 12;
constexpr int kAfterDrop = 30;
// Objects whose place a dragged toy is taken to, where the place has them.
constexpr const char* kSeats[] = {"side1",  "side2",  "jumper", "jumper2",
                                  "chair1", "chair3", "liftch", "bedch1"};

struct Point {
  float x = 0.0F;
  float y = 0.0F;
};

Point ScreenOf(const Object& object) {
  const toyroom::scene::Vec3 at = Camera::WorldToScreen(object.worldPose().position);
  return {at.x, at.y};
}

std::uint32_t Bits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

class Trace {
 public:
  explicit Trace(Game& game) : game_(&game) {}

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      game_->Step(Game::kFixedStep);
      Print();
    }
  }

  // A finger down on `object` (where a press picks it), moved to `to` over kMoves frames, up.
  void Drag(Object& object, Point to) {
    Point at;
    if (!Grip(object, at)) {
      std::printf("# no grip on %s\n", object.Path().c_str());
      return;
    }
    game_->PointerDown(0, at.x, at.y);
    Frames(kHold);
    for (int i = 1; i <= kMoves; ++i) {
      const float part = static_cast<float>(i) / kMoves;
      game_->PointerMove(0, at.x + (to.x - at.x) * part, at.y + (to.y - at.y) * part);
      Frames(1);
    }
    game_->PointerUp(0, to.x, to.y);
    Frames(kAfterDrop);
    std::printf("# dragged %s, now under %s\n", object.name().c_str(),
                object.parent() != nullptr ? object.parent()->Path().c_str() : "-");
  }

 private:
  // One line: the frame's number and a hash of every pose and body state, in drawing order.
  void Print() {
    ++frame_;
    toyroom::runtime::SceneSimulation* simulation = toyroom::runtime::SimulationOf(*game_);
    std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
    auto mix = [&hash](std::uint32_t value) {
      hash ^= value;
      hash *= 1099511628211ULL;
    };
    for (const Object* object : game_->scene().DrawOrder()) {
      const toyroom::scene::Pose pose = object->worldPose();
      for (const float value : {pose.position.x, pose.position.y, pose.position.z, pose.rotation,
                                pose.scale.x, pose.scale.y})
        mix(Bits(value));
      mix(object->activeInHierarchy() ? 1 : 0);
      if (simulation == nullptr) continue;
      if (const auto body = simulation->physics().Inspect(*object)) {
        for (const float value :
             {body->x, body->y, body->rotation, body->velocityX, body->velocityY})
          mix(Bits(value));
        mix(body->enabled ? 1 : 0);
      }
    }
    std::printf("%llu %016llx\n", static_cast<unsigned long long>(frame_),
                static_cast<unsigned long long>(hash));
  }

  // A spot near the object's origin where a press picks it.
  bool Grip(const Object& object, Point& at) const {
    const Point base = ScreenOf(object);
    for (const float dy : {0.0F, -30.0F, -60.0F, -90.0F, 30.0F, -120.0F}) {
      for (const float dx : {0.0F, -20.0F, 20.0F}) {
        if (toyroom::runtime::PointerInput::Pick(game_->scene(), base.x + dx, base.y + dy,
                                                 game_->masks()) == &object) {
          at = {base.x + dx, base.y + dy};
          return true;
        }
      }
    }
    return false;
  }

  Game* game_;
  std::uint64_t frame_ = 0;
};

void Lift(Game& game) {
  const std::vector<Object*> draggables = toyroom::bench::Draggables(game);
  const float halfWidth = Camera::kScreenWidth / 2 / Camera::kPixelsPerUnit * 0.85F;
  const auto count = static_cast<float>(draggables.size());
  for (std::size_t i = 0; i < draggables.size(); ++i) {
    Object& object = *draggables[i];
    const float x = -halfWidth + 2 * halfWidth * (static_cast<float>(i) + 0.5F) / count;
    object.SetPosition({x, i % 2 == 0 ? 1.5F : 3.5F, object.position().z});
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder = toyroom::bench::TakeContentFolder(argc, argv);
  const std::unique_ptr<toyroom::bench::CheckedContent> checked =
      toyroom::bench::LoadContent(folder);
  std::vector<std::string> scenes(argv + 1, argv + argc);
  if (scenes.empty()) scenes = toyroom::bench::SceneNames(checked->content);
  toyroom::bench::HeadlessGame headless(*checked);
  Game& game = headless.game();
  Trace trace(game);
  for (const std::string& name : scenes) {
    std::printf("# scene %s\n", name.c_str());
    toyroom::bench::StartScene(game, name);
    trace.Frames(kStart);
    std::vector<Point> spots;
    for (const char* seat : kSeats) {
      for (const Object* object : game.scene().DrawOrder())
        if (object->name() == seat && object->activeInHierarchy())
          spots.push_back(ScreenOf(*object));
    }
    spots.push_back({300.0F, 200.0F});
    spots.push_back({900.0F, 300.0F});
    for (int round = 0; round < 2; ++round) {
      std::size_t next = static_cast<std::size_t>(round);
      for (Object* object : toyroom::bench::Draggables(game))
        trace.Drag(*object, spots[next++ % spots.size()]);
      if (round == 0) {
        trace.Frames(kBetween);
        Lift(game);
        trace.Frames(kFall);
      }
    }
    trace.Frames(kEnd);
  }
  return 0;
}
