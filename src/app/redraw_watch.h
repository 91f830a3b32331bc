#pragma once

#include <string>

#include "runtime/core/game.h"
#include "runtime/core/scene.h"

namespace toyroom::app {

// What the front end shows above the game, as far as it changes the picture.
struct OverlayLook {
  bool banner = false;
  bool interstitial = false;
  bool closeButton = false;
  std::string creative;
  // The gate's spots fill while a finger is held, with no event to say so.
  bool gateOpen = false;
  bool cornerEntry = false;
  bool cornerOpen = false;
  bool music = true;

  bool operator==(const OverlayLook&) const = default;
};

// Whether the window needs a new frame. A phone runs on a battery: a place where nothing
// moves must not be drawn sixty times a second, so the loop draws only when this says that
// something on screen changed, and otherwise waits for the next event or timer.
//
// Changes come from the scene's notices (shown, hidden, moved, re-parented, reordered, image
// switched or tinted), from the scene's systems (bodies, animators and particles write
// without notices; SceneSystems::TakeUnannouncedChange), from a new scene, from the overlays,
// and from the window (Invalidate: exposed, resized, a lost render device).
class RedrawWatch final : public runtime::SceneObserver {
 public:
  // True until the first frame is drawn.
  bool Due(runtime::Game& game, const OverlayLook& look);
  // The frame for `look` was drawn and presented.
  void Drawn(const OverlayLook& look);
  void Invalidate() { due_ = true; }

  void OnChange(scene::Object& object, scene::Change change) override;

 private:
  const runtime::Scene* scene_ = nullptr;
  OverlayLook drawn_;
  bool due_ = true;
};

}  // namespace toyroom::app
