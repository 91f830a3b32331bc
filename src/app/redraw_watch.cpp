#include "app/redraw_watch.h"

namespace toyroom::app {

using scene::Change;

bool RedrawWatch::Due(runtime::Game& game, const OverlayLook& look) {
  if (game.hasScene() && &game.scene() != scene_) {
    // The old scene is gone already, so there is nothing to detach from.
    scene_ = &game.scene();
    game.scene().AddObserver(*this);
    due_ = true;
  }
  // Taken every frame, so that what the systems did while a frame was due anyway is not
  // reported again later.
  if (game.systems() != nullptr && game.systems()->TakeUnannouncedChange()) due_ = true;
  return due_ || look != drawn_ || look.gateOpen;
}

void RedrawWatch::Drawn(const OverlayLook& look) {
  drawn_ = look;
  due_ = false;
}

void RedrawWatch::OnChange(scene::Object& /*object*/, Change change) {
  switch (change) {
    case Change::kActive:
    case Change::kParent:
    case Change::kSiblingOrder:
    case Change::kLocalPosition:
    case Change::kLocalRotation:
    case Change::kLocalScale:
    case Change::kImageEnabled:
    case Change::kImageColor:
    case Change::kLook:
      due_ = true;
      break;
    default:
      // The rest shows only through what follows it (an animator that plays, particles born),
      // which the systems report.
      break;
  }
}

}  // namespace toyroom::app
