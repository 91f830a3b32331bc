/*
 * Carries the game's requests to the machine: screen size, links and network state. A gated
 * request is traced and its action kept in waiting_ while the gate is open; a later Update takes
 * the gate's outcome and runs or drops that action. The system calls go through replaceable
 * functions, so they can be swapped without touching this flow.
 */
#include "app/system_device.h"

#include <SDL.h>

#include <utility>

#include "app/reachability.h"

namespace toyroom::app {

SystemDevice::SystemDevice(DeviceSettings settings, runtime::Trace& trace, std::uint32_t gateSeed)
    : settings_(settings),
      trace_(&trace),
      gate_(gateSeed),
      opener_([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }),
      reachability_(SystemReachability) {}

void SystemDevice::SetResolution(std::int32_t width, std::int32_t height, bool fullScreen) {
  trace_->Record("device resolution " + std::to_string(width) + "x" + std::to_string(height) +
                 (fullScreen ? " fullscreen" : " windowed"));
  if (screen_) screen_(width, height, fullScreen);
}

void SystemDevice::OpenUrl(std::string_view url) {
  // The link is copied into the action, because the caller's view may be gone by the time the gate
  // is passed.
  BehindGate("open " + std::string(url), [this, link = std::string(url)] { Open(link); });
}

void SystemDevice::OpenUrlAtOnce(std::string_view url) {
  trace_->Record("device open " + std::string(url));
  Open(std::string(url));
}

void SystemDevice::BehindGate(std::string_view what, std::function<void()> then) {
  trace_->Record("device " + std::string(what));
  if (!settings_.parentalGate) {
    then();
    return;
  }
  waiting_ = std::move(then);
  gate_.Open();
}

void SystemDevice::Update() {
  switch (gate_.TakeOutcome()) {
    case ParentalGate::Outcome::kPassed: {
      trace_->Record("device gate passed");
      // Taken first: what it runs may ask the gate again.
      const std::function<void()> then = std::exchange(waiting_, nullptr);
      // An action that asks the gate again stores its successor in waiting_, which the exchange
      // above has already emptied.
      if (then) then();
      break;
    }
    case ParentalGate::Outcome::kRefused:
      trace_->Record("device gate refused");
      waiting_ = nullptr;
      break;
    case ParentalGate::Outcome::kNone:
      break;
  }
}

scene::Reachability SystemDevice::internetReachability() const {
  switch (settings_.network) {
    case NetworkMode::kOnline:
      return scene::Reachability::kViaLocalArea;
    case NetworkMode::kOffline:
      return scene::Reachability::kNotReachable;
    case NetworkMode::kSystem:
      break;
  }
  // Reached only in system mode; the reader must hold a function, since calling an empty
  // std::function throws.
  return reachability_();
}

void SystemDevice::Open(const std::string& url) {
  // The game reports nothing: a link that the system cannot open is simply not opened.
  if (opener_) opener_(url);
}

}  // namespace toyroom::app
