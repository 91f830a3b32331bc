// One frame of the busiest scene with everything falling, beside a bare Box2D world stepping
// the same bodies and shapes.
//
//   frame_step [--content DIR] [Google Benchmark flags]          wall time, both sides
//   valgrind --tool=callgrind --collect-atstart=no frame_step --instructions [--content DIR]
//
// The busiest scene is the one with the most objects a finger can drag (ties: the most physics
// bodies). Each run starts it afresh, lifts every draggable object (family members,
// items) into two rows above the floor, and then times kFrames frames of the game, each
// Game::Step of exactly one fixed physics step (0.02 s): input, physics with the contacts
// handed to the scripts, delayed calls and sequences, animators, particles; no drawing. At 60
// frames a second a frame holds one such step or none, so this is the frame that costs most.
//
// The baseline is a bare b2World built from the same scene at the same moment: a body of the
// same type, pose, gravity scale and fixed rotation for every body the game simulates, a box
// fixture of the same size and place for every collider that takes part in contacts, the same
// solver iterations, no sleeping (the game lets nothing sleep), and the game's contact filter:
// the pairs that the game's scripts stop as they meet (members and items passing through each
// other) are recorded in a run of the game's side beforehand, and the bare world's filter
// lets none of them touch from the start. No listener.
//
// "frame settled" is the same scene as a child leaves it: started, nothing lifted, played for
// kSettle frames until it lies still, then kFrames frames counted; its like-for-like baseline
// is, again, Box2D's own step inside those frames.
//
// "frame x10" is the settled frame of the busiest place repeated kTimes times in one scene
// (every object of it, each copy above the last, clear of it: see RepeatedPlace), built by the
// game's own scene builder and held to the physics limits a content scene must keep; its
// baseline is the place's own settled frame ("frame settled"). "frame x10 played" is the same
// pair of scenes played as the window's loop plays them: Game::Step of one fixed step, the
// redraw watch asked, and when it says so the frame drawn (only what changed, as in a window)
// into an offscreen 1280 x 720 software renderer and presented; kSettle frames after the
// start, then kFrames counted.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/frame_renderer.h"
#include "app/redraw_watch.h"
#include "app/surface.h"
#include "bench_support.h"
#include "repeated_place.h"
#include "runtime/content/physics_load.h"
#include "runtime/content/scene_builder.h"
#include "runtime/core/camera.h"
#include "runtime/core/game.h"
#include "runtime/simulation/scene_simulation.h"

namespace {

using toyroom::bench::CheckedContent;
using toyroom::bench::HeadlessGame;
using toyroom::scene::Object;

constexpr int kFrames = 60;
// Frames of play before a settled frame is counted: five seconds, long past the first falls.
constexpr int kSettle = 250;
constexpr float kStep = static_cast<float>(toyroom::runtime::Game::kFixedStep);
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0F;
// How many times over the place is repeated for "frame x10".
constexpr int kTimes = 10;

// Every draggable object in one of two rows above the floor, spread across the screen.
void Lift(toyroom::runtime::Game& game) {
  const std::vector<Object*> draggables = toyroom::bench::Draggables(game);
  const float halfWidth =
      toyroom::runtime::Camera::kScreenWidth / 2 / toyroom::runtime::Camera::kPixelsPerUnit * 0.85F;
  const auto count = static_cast<float>(draggables.size());
  for (std::size_t i = 0; i < draggables.size(); ++i) {
    Object& object = *draggables[i];
    const float x = -halfWidth + 2 * halfWidth * (static_cast<float>(i) + 0.5F) / count;
    const float y = i % 2 == 0 ? 1.5F : 3.5F;
    object.SetPosition({x, y, object.position().z});
  }
}

// Pairs of objects whose colliders pass through each other, the lower address first.
using Pairs = std::set<std::pair<const Object*, const Object*>>;

std::pair<const Object*, const Object*> PairOf(const Object* a, const Object* b) {
  return std::less<>{}(a, b) ? std::pair{a, b} : std::pair{b, a};
}

// The game's systems, noting the pairs that the scripts stop.
class StopRecorder final : public toyroom::runtime::SceneSystems {
 public:
  StopRecorder(std::unique_ptr<toyroom::runtime::SceneSystems> inner, Pairs& stopped)
      : inner_(std::move(inner)), stopped_(&stopped) {}
  void FixedStep(double seconds, const std::function<void(Object&, Object&)>& contact) override {
    inner_->FixedStep(seconds, contact);
  }
  void StopContacts(toyroom::scene::Collider& a, toyroom::scene::Collider& b) override {
    stopped_->insert(PairOf(&a.object(), &b.object()));
    inner_->StopContacts(a, b);
  }
  void Advance(double seconds) override { inner_->Advance(seconds); }
  void MovedQuietly(Object& object) override { inner_->MovedQuietly(object); }

 private:
  std::unique_ptr<toyroom::runtime::SceneSystems> inner_;
  Pairs* stopped_;
};

// The pairs that the game's scripts stop in kFrames frames of a fresh start of `scene`. They
// hold for the objects of the scene started last, which the next start replaces.
Pairs StoppedPairs(HeadlessGame& headless, const std::string& scene,
                   const std::filesystem::path& folder);

// The game's filter as the bare world has it: stopped pairs never touch.
class PairFilter final : public b2ContactFilter {
 public:
  explicit PairFilter(Pairs stopped) : stopped_(std::move(stopped)) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return !stopped_.contains(PairOf(ObjectOf(*a), ObjectOf(*b)));
  }

 private:
  static const Object* ObjectOf(b2Fixture& fixture) {
    return reinterpret_cast<const Object*>(fixture.GetUserData().pointer);
  }
  Pairs stopped_;
};

// The same bodies and shapes as the game's physics holds for the scene now, in a bare world.
class BareWorld {
 public:
  BareWorld(const toyroom::runtime::Scene& scene, Pairs stopped)
      : world_(b2Vec2(0.0F, -9.81F)), filter_(std::move(stopped)) {
    world_.SetAllowSleeping(false);
    world_.SetContactFilter(&filter_);
    const std::vector<Object*> order = scene.DrawOrder();
    for (Object* object : order) {
      const toyroom::scene::Body* part = object->findBody();
      if (part == nullptr || !object->activeInHierarchy()) continue;
      const std::int32_t both = toyroom::scene::kFreezePositionX | toyroom::scene::kFreezePositionY;
      const bool dynamic = part->type() == toyroom::scene::BodyType::kDynamic;
      const bool free = dynamic && (part->constraints() & both) != both;
      const toyroom::scene::Pose pose = object->worldPose();
      b2BodyDef def;
      def.type = dynamic ? b2_dynamicBody
                         : (part->type() == toyroom::scene::BodyType::kKinematic ? b2_kinematicBody
                                                                                 : b2_staticBody);
      def.position = {pose.position.x, pose.position.y};
      def.angle = pose.rotation * kRadiansPerDegree;
      def.gravityScale = free ? part->gravityScale() : 0.0F;
      def.fixedRotation = !free || (part->constraints() & toyroom::scene::kFreezeRotation) != 0;
      bodies_[object] = world_.CreateBody(&def);
      ++bodyCount_;
    }
    for (Object* object : order) {
      const toyroom::scene::BoxCollider* collider = object->findCollider();
      if (collider == nullptr || !collider->enabled() || !object->activeInHierarchy()) continue;
      const Object* carrier = object;
      while (carrier != nullptr && !bodies_.contains(carrier))
        carrier = carrier->parent();
      b2Body* body = nullptr;
      if (carrier == nullptr) {
        const toyroom::scene::Pose pose = object->worldPose();
        b2BodyDef def;
        def.position = {pose.position.x, pose.position.y};
        def.angle = pose.rotation * kRadiansPerDegree;
        body = world_.CreateBody(&def);
        carrier = object;
        ++bodyCount_;
      } else {
        body = bodies_.at(carrier);
      }
      const b2PolygonShape shape = ShapeOf(*object, *collider, *carrier);
      b2FixtureDef def;
      def.shape = &shape;
      def.density = 1.0F;
      def.isSensor = collider->sensor;
      def.userData.pointer = reinterpret_cast<std::uintptr_t>(object);
      body->CreateFixture(&def);
      ++fixtureCount_;
    }
  }

  void Step() { world_.Step(kStep, 8, 3); }
  int bodyCount() const { return bodyCount_; }
  int fixtureCount() const { return fixtureCount_; }
  int dynamicCount() const {
    int count = 0;
    for (const b2Body* body = world_.GetBodyList(); body != nullptr; body = body->GetNext())
      count += body->GetType() == b2_dynamicBody ? 1 : 0;
    return count;
  }

 private:
  // The collider's box in its carrier's frame, its size scaled by the collider's world scale.
  static b2PolygonShape ShapeOf(const Object& object, const toyroom::scene::BoxCollider& collider,
                                const Object& carrier) {
    const toyroom::scene::Pose own = object.worldPose();
    const toyroom::scene::Pose frame = carrier.worldPose();
    const toyroom::scene::Vec3 center = own.Apply({collider.offsetX, collider.offsetY, 0.0F});
    const float dx = center.x - frame.position.x;
    const float dy = center.y - frame.position.y;
    const float back = -frame.rotation * kRadiansPerDegree;
    const float halfWidth = std::max(0.005F, std::fabs(collider.width * own.scale.x) / 2);
    const float halfHeight = std::max(0.005F, std::fabs(collider.height * own.scale.y) / 2);
    b2PolygonShape shape;
    shape.SetAsBox(
        halfWidth, halfHeight,
        {std::cos(back) * dx - std::sin(back) * dy, std::sin(back) * dx + std::cos(back) * dy},
        (own.rotation - frame.rotation) * kRadiansPerDegree);
    return shape;
  }

  b2World world_;
  PairFilter filter_;
  std::map<const Object*, b2Body*> bodies_;
  int bodyCount_ = 0;
  int fixtureCount_ = 0;
};

// How far apart copies of the scene stand so that no two copies' colliders meet: the height of
// everything its colliders cover as it starts, and a world unit more.
float SpreadOf(const toyroom::runtime::Scene& scene) {
  float low = INFINITY;
  float high = -INFINITY;
  for (const Object* object : scene.DrawOrder()) {
    const toyroom::scene::BoxCollider* collider = object->findCollider();
    if (collider == nullptr) continue;
    const toyroom::scene::Pose pose = object->worldPose();
    for (const float x : {-0.5F, 0.5F}) {
      for (const float y : {-0.5F, 0.5F}) {
        const float at = pose.Apply({collider->offsetX + x * collider->width,
                                     collider->offsetY + y * collider->height, 0.0F})
                             .y;
        low = std::min(low, at);
        high = std::max(high, at);
      }
    }
  }
  return high - low + 1.0F;
}

// The content's scenes, and `repeated` under its own name, built as the content builds its own.
toyroom::runtime::SceneFactory WithScene(const CheckedContent& checked,
                                         const toyroom::runtime::SceneDef& repeated) {
  return [&checked, &repeated, content = checked.content.Factory(checked.registry)](
             std::string_view name, toyroom::runtime::Scene& scene) {
    if (name != repeated.name) return content(name, scene);
    scene.SetTouchSounds(checked.content.settings().touchSounds);
    scene.SetLife(checked.content.settings().life);
    std::vector<std::string> problems;
    toyroom::runtime::BuildScene(repeated, checked.registry, scene, problems);
    toyroom::runtime::CheckPhysicsLoad(scene, repeated.file, toyroom::runtime::ContentLimits{},
                                       problems);
    for (const std::string& problem : problems)
      std::fprintf(stderr, "%s\n", problem.c_str());
    return problems.empty();
  };
}

// The window's loop around a game: its redraw watch and its drawing, into an offscreen 1280 x
// 720 software renderer that keeps its pixels, as SDL's software renderer keeps a window's.
class Played {
 public:
  Played(HeadlessGame& headless, const toyroom::runtime::Content& content)
      : game_(&headless.game()) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr;
    if (renderer_ == nullptr) {
      std::fprintf(stderr, "frame_step: no offscreen renderer: %s\n", SDL_GetError());
      std::exit(1);
    }
    frame_ = std::make_unique<toyroom::app::FrameRenderer>(*renderer_, content.folder());
  }
  ~Played() {
    frame_.reset();
    SDL_DestroyRenderer(renderer_);
  }
  Played(const Played&) = delete;
  Played& operator=(const Played&) = delete;

  void Frame() {
    game_->Step(toyroom::runtime::Game::kFixedStep);
    const toyroom::app::OverlayLook look;
    if (!watch_.Due(*game_, look)) return;
    const toyroom::runtime::SceneSimulation* simulation = toyroom::runtime::SimulationOf(*game_);
    if (frame_->Draw(game_->scene(),
                     {.particles = simulation != nullptr ? &simulation->particles() : nullptr}))
      frame_->Present();
    watch_.Drawn(look);
  }

 private:
  toyroom::runtime::Game* game_;
  toyroom::app::SurfacePtr surface_;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<toyroom::app::FrameRenderer> frame_;
  toyroom::app::RedrawWatch watch_;
};

// `scene` started in `headless` and played as a window plays it until it lies still, then
// kFrames frames counted.
void CountPlayed(HeadlessGame& headless, const CheckedContent& checked, const std::string& scene,
                 std::string_view side) {
  toyroom::bench::StartScene(headless.game(), scene);
  Played played(headless, checked.content);
  for (int i = 0; i < kSettle; ++i)
    played.Frame();
  toyroom::bench::CountInstructions("frame x10 played", scene.substr(0, scene.find(' ')), side,
                                    kFrames, [&] {
                                      for (int i = 0; i < kFrames; ++i)
                                        played.Frame();
                                    });
}

void Fresh(HeadlessGame& headless, const std::string& scene) {
  toyroom::bench::StartScene(headless.game(), scene);
  Lift(headless.game());
}

void GameFrames(HeadlessGame& headless) {
  for (int i = 0; i < kFrames; ++i)
    headless.game().Step(toyroom::runtime::Game::kFixedStep);
}

void BareFrames(BareWorld& bare) {
  for (int i = 0; i < kFrames; ++i)
    bare.Step();
}

using Clock = std::chrono::steady_clock;

// The stopped pairs of the first run, carried over to the objects of the scene started now:
// the same scene built again makes its objects in the same order, so they are found by path.
class StopsByPath {
 public:
  StopsByPath(HeadlessGame& headless, const std::string& scene,
              const std::filesystem::path& folder) {
    for (const auto& [a, b] : StoppedPairs(headless, scene, folder))
      paths_.emplace_back(a->Path(), b->Path());
  }
  Pairs For(const toyroom::runtime::Scene& scene) const {
    Pairs pairs;
    for (const auto& [a, b] : paths_) {
      const Object* first = scene.FindPath(a);
      const Object* second = scene.FindPath(b);
      if (first != nullptr && second != nullptr) pairs.insert(PairOf(first, second));
    }
    return pairs;
  }
  std::size_t size() const { return paths_.size(); }

 private:
  std::vector<std::pair<std::string, std::string>> paths_;
};

Pairs StoppedPairs(HeadlessGame& headless, const std::string& scene,
                   const std::filesystem::path& folder) {
  Pairs stopped;
  toyroom::runtime::Game& game = headless.game();
  const toyroom::runtime::SystemsFactory real = toyroom::runtime::SceneSystemsFactory(folder);
  game.SetSystemsFactory(
      [&](toyroom::runtime::Scene& s) -> std::unique_ptr<toyroom::runtime::SceneSystems> {
        return std::make_unique<StopRecorder>(real(s), stopped);
      });
  Fresh(headless, scene);
  GameFrames(headless);
  game.SetSystemsFactory(real);
  // The scene that made the pairs stays until the next start, so their paths can be read.
  return stopped;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder = toyroom::bench::TakeContentFolder(argc, argv);
  const bool instructions = toyroom::bench::TakeFlag(argc, argv, "--instructions");
  const std::unique_ptr<CheckedContent> checked = toyroom::bench::LoadContent(folder);
  HeadlessGame headless(*checked);
  const std::string scene = toyroom::bench::Busiest(headless, *checked);

  const StopsByPath stops(headless, scene, folder);
  Fresh(headless, scene);
  {
    const BareWorld bare(headless.game().scene(), stops.For(headless.game().scene()));
    std::printf(
        "# busiest scene %s: %zu objects to drag; the bare world holds %d bodies (%d "
        "dynamic) and %d box fixtures; the game's physics %zu bodies; %zu pairs stopped\n",
        scene.c_str(), toyroom::bench::Draggables(headless.game()).size(), bare.bodyCount(),
        bare.dynamicCount(), bare.fixtureCount(), toyroom::bench::BodyCount(headless.game()),
        stops.size());
  }

  if (instructions) {
    // One run of each side first, so one-time costs of the process fall on neither side.
    for (int pass = 0; pass < 2; ++pass) {
      Fresh(headless, scene);
      BareWorld bare(headless.game().scene(), stops.For(headless.game().scene()));
      auto game = [&] { GameFrames(headless); };
      auto baseline = [&] { BareFrames(bare); };
      if (pass == 0) {
        game();
        baseline();
        continue;
      }
      toyroom::bench::CountInstructions("frame", scene, "baseline", kFrames, baseline);
      toyroom::bench::CountInstructions("frame", scene, "game", kFrames, game);
    }
    // The place as a child leaves it: started, nothing lifted, played until it lies still.
    toyroom::bench::StartScene(headless.game(), scene);
    for (int i = 0; i < kSettle; ++i)
      headless.game().Step(toyroom::runtime::Game::kFixedStep);
    toyroom::bench::CountInstructions("frame settled", scene, "game", kFrames,
                                      [&] { GameFrames(headless); });

    // The place repeated, as a child leaves it.
    const std::size_t placeObjects = headless.game().scene().objectCount();
    const std::size_t placeDraggables = toyroom::bench::Draggables(headless.game()).size();
    const toyroom::runtime::SceneDef repeated = toyroom::bench::RepeatedPlace(
        *checked->content.Find(scene), scene + " x10", kTimes, SpreadOf(headless.game().scene()));
    HeadlessGame many(*checked, WithScene(*checked, repeated));
    toyroom::bench::StartScene(many.game(), repeated.name);
    std::printf("# %s %d times over: %zu objects (the place %zu), %zu to drag (%zu), %zu bodies\n",
                scene.c_str(), kTimes, many.game().scene().objectCount(), placeObjects,
                toyroom::bench::Draggables(many.game()).size(), placeDraggables,
                toyroom::bench::BodyCount(many.game()));
    toyroom::bench::StartScene(many.game(), repeated.name);
    for (int i = 0; i < kSettle; ++i)
      many.game().Step(toyroom::runtime::Game::kFixedStep);
    toyroom::bench::CountInstructions("frame x10", scene, "game", kFrames,
                                      [&] { GameFrames(many); });
    toyroom::bench::StartOffscreenVideo();
    CountPlayed(headless, *checked, scene, "baseline");
    CountPlayed(many, *checked, repeated.name, "game");
    return 0;
  }

  // Each iteration starts the scene afresh (not timed) and times kFrames frames; the time
  // reported is one frame's.
  benchmark::RegisterBenchmark(("frame/" + scene + "/game").c_str(),
                               [&](benchmark::State& state) {
                                 for (auto _ : state) {
                                   Fresh(headless, scene);
                                   const Clock::time_point start = Clock::now();
                                   GameFrames(headless);
                                   const std::chrono::duration<double> spent = Clock::now() - start;
                                   state.SetIterationTime(spent.count() / kFrames);
                                 }
                               })
      ->UseManualTime()
      ->Iterations(40)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("frame/" + scene + "/baseline").c_str(),
                               [&](benchmark::State& state) {
                                 for (auto _ : state) {
                                   Fresh(headless, scene);
                                   BareWorld bare(headless.game().scene(),
                                                  stops.For(headless.game().scene()));
                                   const Clock::time_point start = Clock::now();
                                   BareFrames(bare);
                                   const std::chrono::duration<double> spent = Clock::now() - start;
                                   state.SetIterationTime(spent.count() / kFrames);
                                 }
                               })
      ->UseManualTime()
      ->Iterations(40)
      ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
