#pragma once

#include <string>
#include <vector>

namespace toyroom::runtime {

// How the house ads behave. Defaults are the shipped behaviour; app.json may override them.
struct AdsSettings {
  // Off: no banner, no interstitial, nothing drawn, whatever the game asks.
  bool enabled = true;
  // An interstitial of our own when the app comes back from the background. Off by default:
  // a child returning to the game should find the game.
  bool appOpenAds = false;
  // How long "loading" a creative takes; short, but never instant, so a request made while one
  // loads is refused the way a real service refuses it.
  double loadSeconds = 0.5;
  // No interstitial is ready during this much play after launch: a child's first minutes
  // belong to the game. The first one starts loading only then.
  double firstAdSeconds = 180.0;
  // After a shown interstitial is closed, the next one starts loading only this much later:
  // it keeps interstitials rare however often the game asks.
  double cooldownSeconds = 180.0;
  // The close button appears this long after an interstitial comes up; never more than 3 s.
  double closeButtonSeconds = 2.0;
  // Content paths of the creatives (SVG or PNG). Interstitials take turns.
  std::string banner = "ads/banner.svg";
  std::vector<std::string> interstitials = {"ads/sunny.svg", "ads/balloons.svg"};
};

enum class NetworkMode { kSystem, kOnline, kOffline };

struct DeviceSettings {
  // Links out of the game wait behind a gesture that a small child does not make by chance.
  bool parentalGate = true;
  // kSystem reads the network state; the others force the answer (tests, demos, kiosks).
  NetworkMode network = NetworkMode::kSystem;
};

}  // namespace toyroom::runtime
