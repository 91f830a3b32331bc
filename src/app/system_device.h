#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/app_settings.h"
#include "app/parental_gate.h"
#include "runtime/core/trace.h"
#include "scene/services.h"

namespace toyroom::app {

// The device as the game sees it on a real machine.
//
// A link goes to the system's opener (SDL_OpenURL: the URL is handed over as data, never to a
// shell), behind the parental gate when the setting asks for it. The trace records every
// request, and whether the gate let it through, so a test or a parent can see what the game
// tried. While the gate is open the front end routes every pointer to it and holds the game.
class SystemDevice final : public scene::Device {
 public:
  // Hands a URL to the system; false when it could not.
  using Opener = std::function<bool(const std::string& url)>;
  // Applies the screen the game asked for (the window's business).
  using ScreenSetter = std::function<void(std::int32_t width, std::int32_t height, bool full)>;
  using ReachabilityReader = std::function<scene::Reachability()>;

  SystemDevice(DeviceSettings settings, runtime::Trace& trace, std::uint32_t gateSeed);

  void SetResolution(std::int32_t width, std::int32_t height, bool fullScreen) override;
  void OpenUrl(std::string_view url) override;
  scene::Reachability internetReachability() const override;

  // Records the request ("device " + `what`), then runs `then` once the gate is passed, at
  // once when the setting turns the gate off; a refusal drops it. A second request while the
  // gate is up replaces the first.
  void BehindGate(std::string_view what, std::function<void()> then);
  // Opens a link that a grown-up chose behind the gate already (the parents' corner).
  void OpenUrlAtOnce(std::string_view url);

  // Settles the gate's outcome: runs what waits once passed, drops it once refused. Call
  // after handing the gate its input and time.
  void Update();

  ParentalGate& gate() { return gate_; }
  const ParentalGate& gate() const { return gate_; }

  void SetOpener(Opener opener) { opener_ = std::move(opener); }
  void SetScreenSetter(ScreenSetter setter) { screen_ = std::move(setter); }
  void SetReachabilityReader(ReachabilityReader reader) { reachability_ = std::move(reader); }

 private:
  void Open(const std::string& url);

  DeviceSettings settings_;
  runtime::Trace* trace_;
  ParentalGate gate_;
  std::function<void()> waiting_;
  Opener opener_;
  ScreenSetter screen_;
  ReachabilityReader reachability_;
};

}  // namespace toyroom::app
