#pragma once

#include <string>

#include "runtime/content/scene_def.h"

namespace toyroom::bench {

// A place as content makes it, `times` times over in one scene: the first copy is the place
// itself, where the camera looks; each further copy stands `spread` world units above the one
// before it (straight up, so that toys stay within the screen's width, where the place keeps
// them), far enough that no two copies' colliders meet. Each copy's top objects are renamed
// "NAME 2", "NAME 3"..., its ids "ID 2", "ID 3"..., and its references follow: "#ID" and
// "/NAME/..." name the objects of their own copy, relative references stay as written.
runtime::SceneDef RepeatedPlace(const runtime::SceneDef& place, const std::string& name, int times,
                                float spread);

}  // namespace toyroom::bench
