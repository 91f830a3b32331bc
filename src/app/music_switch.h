#pragma once

namespace toyroom::app {

// Turns the game's music on or off; the sounds of touches and props play either way.
class MusicSwitch {
 public:
  virtual void SetMusicEnabled(bool enabled) = 0;

 protected:
  ~MusicSwitch() = default;
};

}  // namespace toyroom::app
