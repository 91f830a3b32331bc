#include "app/house_ads.h"

#include <algorithm>

namespace toyroom::app {

HouseAds::HouseAds(AdsSettings settings, runtime::Trace& trace)
    : settings_(std::move(settings)),
      trace_(&trace),
      closeDelay_(std::clamp(settings_.closeButtonSeconds, 0.0, kLongestCloseDelay)) {
  if (settings_.enabled && !settings_.interstitials.empty()) WaitThenLoad(settings_.firstAdSeconds);
}

const std::string& HouseAds::interstitialCreative() const {
  static const std::string kNone;
  const bool held = state_ == State::kReady || state_ == State::kShowing;
  return held ? settings_.interstitials[creative_] : kNone;
}

void HouseAds::ShowBanner() {
  trace_->Record("ads banner show");
  if (!settings_.enabled) return;
  if (!bannerExists_) {
    bannerExists_ = true;
    bannerLoaded_ = false;
    bannerTimer_ = settings_.loadSeconds;
  }
  bannerVisible_ = true;
}

void HouseAds::HideBanner() {
  trace_->Record("ads banner hide");
  // A banner that does not exist yet stays uncreated.
  if (bannerExists_) bannerVisible_ = false;
}

void HouseAds::ShowInterstitial() {
  if (state_ == State::kReady) {
    trace_->Record("ads interstitial shown");
    Show();
    return;
  }
  trace_->Record("ads interstitial not ready");
  // Loading and cooling down already lead to a ready one; only an idle service starts now.
  if (state_ == State::kIdle && settings_.enabled && !settings_.interstitials.empty()) {
    StartLoading();
  }
}

void HouseAds::SetInterstitialShowing() {
  flag_ = true;
  trace_->Record("ads flag set");
}

void HouseAds::Advance(double seconds) {
  // Timers end within a microsecond of their mark, so frame times that add up to a delay in
  // decimal also end it in binary.
  constexpr double kSlack = 1e-6;
  if (bannerExists_ && !bannerLoaded_) {
    bannerTimer_ -= seconds;
    if (bannerTimer_ <= kSlack) bannerLoaded_ = true;
  }
  if (state_ == State::kShowing) {
    timer_ += seconds;
    return;
  }
  if (state_ == State::kWaiting) {
    timer_ -= seconds;
    if (timer_ > kSlack) return;
    // What is left of this step already counts towards loading.
    seconds = std::max(-timer_, 0.0);
    StartLoading();
  }
  if (state_ == State::kLoading) {
    timer_ -= seconds;
    if (timer_ <= kSlack) state_ = State::kReady;
  }
}

void HouseAds::ReturnToForeground() {
  if (flag_) {
    // The interstitial the game just asked for took the app away; no ad of ours follows it.
    flag_ = false;
    trace_->Record("ads foreground: flag cleared, no ad");
    return;
  }
  if (!settings_.appOpenAds || !settings_.enabled) {
    trace_->Record("ads foreground");
    return;
  }
  if (state_ == State::kReady) {
    trace_->Record("ads foreground: app-open ad shown");
    Show();
  } else {
    trace_->Record("ads foreground: none ready");
  }
}

bool HouseAds::PointerDown(float x, float y) {
  if (interstitialUp()) {
    if (closeButtonShown() && kCloseButton.Contains(x, y)) Close();
    // The whole screen is the ad; a tap anywhere else on it does nothing at all.
    return true;
  }
  return bannerDrawn() && kBanner.Contains(x, y);
}

void HouseAds::StartLoading() {
  state_ = State::kLoading;
  timer_ = settings_.loadSeconds;
  creative_ = nextCreative_;
  nextCreative_ = (nextCreative_ + 1) % settings_.interstitials.size();
}

void HouseAds::WaitThenLoad(double seconds) {
  if (seconds <= 0.0) {
    StartLoading();
    return;
  }
  state_ = State::kWaiting;
  timer_ = seconds;
}

void HouseAds::Show() {
  state_ = State::kShowing;
  timer_ = 0.0;
  ++shown_;
}

void HouseAds::Close() {
  trace_->Record("ads interstitial closed");
  WaitThenLoad(settings_.cooldownSeconds);
  ReturnToForeground();
}

}  // namespace toyroom::app
