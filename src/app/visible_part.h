#pragma once

#include <SDL.h>

#include <optional>

#include "app/screen_rect.h"

namespace toyroom::app {

// What to hand the renderer for one picture: a part of its texture and where that part goes,
// to be turned about its own centre.
struct VisiblePart {
  SDL_Rect source;
  SDL_FRect target;
};

// The part of a `textureWidth` x `textureHeight` texture, drawn `width` x `height` pixels
// about `centre`, flipped by `flip` and turned `degrees` clockwise, that can be seen in
// `shown`; nothing when no part can be or the numbers are not finite. A picture that fits on
// the screen is drawn whole. A larger one is cut to what the screen shows, because the
// software renderer scales and turns a whole copy of the target before clipping it: a
// 100,000 px picture would ask for 40 GB.
std::optional<VisiblePart> VisibleOf(SDL_FPoint centre, float width, float height, double degrees,
                                     SDL_RendererFlip flip, int textureWidth, int textureHeight,
                                     const ScreenRect& shown);

// Whether any of a `width` x `height` picture turned `degrees` about `centre` can fall inside
// `shown` (its turned outline's bounding box meets it): what cannot is not worth rasterising.
bool MeetsScreen(SDL_FPoint centre, float width, float height, double degrees,
                 const ScreenRect& shown);

}  // namespace toyroom::app
