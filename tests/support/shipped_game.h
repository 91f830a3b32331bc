#pragma once

#include "runtime/content/content.h"
#include "runtime/core/game.h"
#include "runtime/core/recording_ads.h"
#include "runtime/core/recording_device.h"
#include "runtime/core/trace.h"
#include "scene/script_registry.h"

namespace toyroom::testing {

// A game over loaded content as the front end builds one: recording ads and device, the
// content's store and menu, and the scene systems (physics, animators, particles) of its
// folder. The trace keeps nothing unless `keepTrace`, so a walk over every place stays small.
// `content` and `registry` must outlive it; it starts no scene (`game.Start(name)` does).
struct ShippedGame {
  ShippedGame(const runtime::Content& content, const scene::ScriptRegistry& registry,
              bool keepTrace = false);

  // The services come first: the game is built over them.
  runtime::Trace trace;
  runtime::RecordingAds ads;
  runtime::RecordingDevice device;
  runtime::Game game;
};

}  // namespace toyroom::testing
