#pragma once

#include "runtime/content/content.h"
#include "runtime/core/game.h"
#include "runtime/core/recording_ads.h"
#include "runtime/core/recording_device.h"
#include "runtime/core/trace.h"
#include "scene/script_registry.h"

namespace toyroom::cli {

// The game as the headless tools run it: the real runtime and simulation on `content`, with
// recording ad and device services writing to one trace. Nothing reaches outside the process.
struct HeadlessGame {
  HeadlessGame(const runtime::Content& content, const scene::ScriptRegistry& registry);
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  runtime::Trace trace;
  runtime::RecordingAds ads{trace};
  runtime::RecordingDevice device{trace};
  runtime::Game game;
};

}  // namespace toyroom::cli
