#pragma once

#include "runtime/core/scene.h"

namespace toyroom::runtime {

// Toys stay where a child can reach them. A toy that moves on its own (a dynamic body that no
// finger holds and no seat pins) and has come to lie so far to a side that its centre, or the
// centre of a toy it carries in a hand, is past the edge of the screen, is moved back in
// sideways. The walls at the screen's edges hold a toy's own body, but a hand reaches past it,
// and a toy squeezed between a wall and a piece of furniture can end up partly inside the wall.
void KeepToysInView(Scene& scene);

}  // namespace toyroom::runtime
