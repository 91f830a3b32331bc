#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/core/game.h"
#include "runtime/core/recording_ads.h"
#include "runtime/core/recording_device.h"
#include "runtime/tools/invariants.h"
#include "runtime/tools/replay.h"

namespace toyroom::runtime {

// A random tester that plays like a child: taps on buttons and anywhere, drags of whatever can
// be dragged to random points (also far off screen), drags that end on a hand or a seat (taken
// or not), toys dropped from high up and caught in mid-fall and held still for seconds, fast
// repeated taps, two fingers at once, waits, trips to the background, and scene changes. Every
// event is an event-script line run by the replay runner, so the lines so far are a script that
// reproduces a failure, and the invariants of InvariantWatch are checked after every frame.
class Monkey {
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

  // Runs the events; the first violation ends the run.
  std::optional<Failure> Run();

 private:
  std::string NextEvent();
  void Execute(const std::string& line);
  float Uniform(float low, float high);
  int Pick(int count);

  Game& game_;
  InvariantWatch watch_;
  std::ostringstream sink_;
  ReplayRunner runner_;
  Options options_;
  std::mt19937_64 random_;
  std::vector<std::string> script_;
  std::string catching_;  // the path of a toy dropped from high up, caught by the next event
};

}  // namespace toyroom::runtime
