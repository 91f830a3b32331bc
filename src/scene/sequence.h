#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace toyroom::scene {

// A timed sequence: actions separated by waits, resumed by the frame loop. It belongs to the
// object of the script that starts it and ends, remaining steps dropped, when that object is
// hidden (itself or through an ancestor) or destroyed. The steps up to the first wait run at
// once, inside the call that starts it.
class Sequence {
 public:
  struct Step {
    double wait = 0.0;             // seconds to wait before `action`
    std::function<void()> action;  // may be empty for a trailing wait
  };

  explicit Sequence(std::string name) : name_(std::move(name)) {}

  Sequence& Wait(double seconds) {
    pendingWait_ += seconds;
    return *this;
  }
  Sequence& Then(std::function<void()> action) {
    steps_.push_back({pendingWait_, std::move(action)});
    pendingWait_ = 0.0;
    return *this;
  }

  const std::string& name() const { return name_; }
  const std::vector<Step>& steps() const { return steps_; }

 private:
  std::string name_;
  std::vector<Step> steps_;
  double pendingWait_ = 0.0;
};

}  // namespace toyroom::scene
