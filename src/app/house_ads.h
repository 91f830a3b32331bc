#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/app_settings.h"
#include "app/screen_rect.h"
#include "runtime/content/banner_band.h"
#include "runtime/core/trace.h"
#include "scene/services.h"

namespace toyroom::app {

// The ad service: house ads only. Creatives ship in content; nothing goes over the network,
// nothing identifies or follows the player, and tapping an ad does nothing but close an
// interstitial through its close button.
//
// Time is passed in (Advance), so loading, the cool-down and the close button's delay run the
// same under a test's clock as under the frame loop. "Loading" is a short timer. The first
// interstitial starts loading once the first minutes of play after launch are over; a request
// with none ready shows nothing (one is already on its way); after a shown one is closed the
// next starts loading only after the cool-down. Only play time counts: the front end does not
// advance the service while the app is in the background.
//
// While an interstitial is up the front end neither steps the game nor plays its sound, and
// the banner is not drawn. Closing it counts as a return to the foreground.
//
// Every call the game makes is written to the trace in the same words as the recording
// service, so a trace reads the same whichever service ran.
class HouseAds final : public scene::Ads {
 public:
  static constexpr ScreenRect kBanner = runtime::kBannerBand;
  static constexpr ScreenRect kInterstitial{0.0F, 0.0F, 1280.0F, 720.0F};
  // Top right of the interstitial, large enough for a small finger.
  static constexpr ScreenRect kCloseButton{1140.0F, 28.0F, 112.0F, 112.0F};
  static constexpr double kLongestCloseDelay = 3.0;

  HouseAds(AdsSettings settings, runtime::Trace& trace);

  void ShowBanner() override;
  void HideBanner() override;
  void ShowInterstitial() override;
  void SetInterstitialShowing() override;
  bool interstitialShowing() const override { return flag_; }

  // Real seconds since the last call, whether or not the game runs.
  void Advance(double seconds);
  // The app came back from the background (or an interstitial was closed).
  void ReturnToForeground();
  // A finger went down at a logical screen point. True when it landed on an ad, which takes
  // it: the game never sees a press on an ad. Only the close button does anything.
  bool PointerDown(float x, float y);

  bool bannerExists() const { return bannerExists_; }
  // The game's wish; the banner is drawn only once loaded and while no interstitial is up.
  bool bannerVisible() const { return bannerVisible_; }
  bool bannerDrawn() const { return bannerVisible_ && bannerLoaded_ && !interstitialUp(); }
  bool interstitialUp() const { return state_ == State::kShowing; }
  bool interstitialReady() const { return state_ == State::kReady; }
  bool closeButtonShown() const { return interstitialUp() && timer_ + 1e-6 >= closeDelay_; }
  std::int32_t interstitialsShown() const { return shown_; }
  const std::string& bannerCreative() const { return settings_.banner; }
  // The creative of the interstitial that is up (or ready); empty when there is none.
  const std::string& interstitialCreative() const;
  const AdsSettings& settings() const { return settings_; }

 private:
  enum class State : std::uint8_t { kIdle, kWaiting, kLoading, kReady, kShowing };

  void StartLoading();
  // Loading starts once `seconds` more have passed (at once for none).
  void WaitThenLoad(double seconds);
  void Show();
  void Close();

  AdsSettings settings_;
  runtime::Trace* trace_;
  double closeDelay_;
  bool flag_ = false;
  bool bannerExists_ = false;
  bool bannerVisible_ = false;
  bool bannerLoaded_ = false;
  double bannerTimer_ = 0.0;
  State state_ = State::kIdle;
  // Counts down while loading or cooling down; counts up while showing.
  double timer_ = 0.0;
  std::size_t creative_ = 0;
  std::size_t nextCreative_ = 0;
  std::int32_t shown_ = 0;
};

}  // namespace toyroom::app
