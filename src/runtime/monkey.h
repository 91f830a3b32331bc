#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/game.h"
#include "runtime/recording_ads.h"
#include "runtime/recording_device.h"
#include "runtime/replay.h"

namespace toyroom::runtime {

// A random tester that plays like a child: taps on buttons and anywhere, drags of whatever can
// be dragged to random points (also far off screen), fast repeated taps, two fingers at once,
// waits, trips to the background, and scene changes. Every event is an event-script line run
// by the replay runner, so the lines so far are a script that reproduces a failure.
//
// After every frame it checks:
//  - nothing lost: every object of the scene still exists, and every draggable that is shown,
//    not held and not riding a slide comes to rest inside the screen;
//  - slots: a slot holding exactly one child has its collider off, and after a drag move a slot
//    of the dragged object's lists with no children has it on;
//  - a pressed control is set during every click handler, and no script is entered while one
//    of its handlers runs;
//  - game time advances and every delayed call or sequence step that is due has run.
class Monkey final : public WorkWatch {
 public:
  struct Options {
    std::uint64_t seed = 1;
    std::int64_t events = 1000;
    std::vector<std::string> scenes;  // scenes to visit; the first is where it starts
  };
  struct Failure {
    std::int64_t event = 0;
    std::string violation;
    std::vector<std::string> script;  // the event script that reproduces it
  };

  Monkey(Game& game, RecordingAds& ads, RecordingDevice& device, Options options);
  ~Monkey();

  // Runs the events; the first violation ends the run.
  std::optional<Failure> Run();

  void OnWorkStart(scene::Script& script) override;
  void OnWorkEnd(scene::Script& script) override;

 private:
  std::string NextEvent();
  void Execute(const std::string& line);
  void CheckFrame();
  void CheckRest();
  void Violation(std::string what);
  float Uniform(float low, float high);
  int Pick(int count);

  Game& game_;
  std::ostringstream sink_;
  ReplayRunner runner_;
  Options options_;
  std::mt19937_64 random_;
  std::vector<std::string> script_;
  std::vector<scene::Script*> running_;
  std::optional<std::string> violation_;
  Micros lastFrame_ = -1;
  std::size_t objectCount_ = 0;
  std::string sceneName_;
};

}  // namespace toyroom::runtime
