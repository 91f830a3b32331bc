#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace toyroom::scene {

// The advertising service: one for the whole run, in place before the first script starts.
// Every call returns at once and gives the game nothing back.
class Ads {
 public:
  // Makes the banner visible, creating and loading it first if there is none yet.
  virtual void ShowBanner() = 0;
  // Makes the banner invisible; nothing happens when there is none.
  virtual void HideBanner() = 0;
  // Shows a loaded interstitial at once; with none loaded shows nothing and starts loading
  // one for a later request.
  virtual void ShowInterstitial() = 0;
  // The interstitial-showing flag. The game only ever sets it; the service clears it on the
  // first return to the foreground while it is set, and then shows no ad of its own.
  virtual void SetInterstitialShowing() = 0;
  virtual bool interstitialShowing() const = 0;

 protected:
  ~Ads() = default;
};

enum class Reachability : std::uint8_t { kNotReachable, kViaCarrierData, kViaLocalArea };

// The device the game runs on.
class Device {
 public:
  virtual void SetResolution(std::int32_t width, std::int32_t height, bool fullScreen) = 0;
  // Hands a web link to the system. The link is a URL the game built, never a command.
  virtual void OpenUrl(std::string_view url) = 0;
  virtual Reachability internetReachability() const = 0;

 protected:
  ~Device() = default;
};

// The three store-link settings shipped with the app.
struct StoreSettings {
  std::string host = "store.example.com";
  std::string appPackage = "com.example.toyroom";
  std::string developerId = "Example Studio";
};

}  // namespace toyroom::scene
