#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/core/game.h"

namespace toyroom::runtime {

// A press that starts a looping clip which goes on for good: neither pressing the same control
// again (where it can still be pressed) nor waiting stops it. A touch that plays once must not
// loop, and a switch must switch off again.
struct EndlessSound {
  std::string control;  // the path of the pressed control
  std::string sound;    // the path of the object whose looping sound went on
  std::string clip;
};

// Game time a started loop is given to stop by itself, in seconds.
inline constexpr double kLoopPatience = 20.0;

// Presses every control of a scene in turn, each in a scene of its own: `fresh` returns a game
// with the scene just started and settled (the same scene each time). A press that loads
// another scene is left alone.
std::vector<EndlessSound> FindEndlessSounds(const std::function<Game&()>& fresh);

}  // namespace toyroom::runtime
