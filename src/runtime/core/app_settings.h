#pragma once

#include <string>
#include <vector>

namespace toyroom::runtime {

// How the house ads behave. Each member is a key of app.json's "ads", described for authors in
// its row of runtime/content/settings_table.h; the values here are the defaults, the shipped
// behaviour.
struct AdsSettings {
  bool enabled = true;
  // Off by default: a child returning to the game should find the game.
  bool appOpenAds = false;
  // Short, but never instant, so a request made while one loads is refused the way a real
  // service refuses it.
  double loadSeconds = 0.5;
  // A child's first minutes belong to the game: the first interstitial starts loading only then.
  double firstAdSeconds = 180.0;
  // Keeps interstitials rare however often the game asks.
  double cooldownSeconds = 180.0;
  double closeButtonSeconds = 2.0;
  // Content paths of the creatives (SVG or PNG).
  std::string banner = "ads/banner.svg";
  std::vector<std::string> interstitials = {"ads/sunny.svg", "ads/balloons.svg"};
};

enum class NetworkMode { kSystem, kOnline, kOffline };

// How the game treats the device: app.json's "device", its keys described in the settings table
// as for AdsSettings.
struct DeviceSettings {
  bool parentalGate = true;
  // kSystem reads the network state; the others force the answer (tests, demos, kiosks).
  NetworkMode network = NetworkMode::kSystem;
};

}  // namespace toyroom::runtime
