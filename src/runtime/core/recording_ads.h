#pragma once

#include "runtime/core/trace.h"
#include "scene/services.h"

namespace toyroom::runtime {

// An ad service that keeps the contract's state without showing anything and writes each call
// to the trace. Whether an interstitial is ready is set by the test.
class RecordingAds final : public scene::Ads {
 public:
  explicit RecordingAds(Trace& trace) : trace_(&trace) {}

  void ShowBanner() override;
  void HideBanner() override;
  void ShowInterstitial() override;
  void SetInterstitialShowing() override;
  bool interstitialShowing() const override { return flag_; }

  // The app comes back to the foreground: with the flag set, it is cleared and no ad shown.
  void ReturnToForeground();

  void SetInterstitialReady(bool ready) { ready_ = ready; }
  bool bannerExists() const { return bannerExists_; }
  bool bannerVisible() const { return bannerVisible_; }
  int interstitialsShown() const { return shown_; }
  int interstitialRequests() const { return requests_; }

 private:
  Trace* trace_;
  bool flag_ = false;
  bool ready_ = true;
  bool bannerExists_ = false;
  bool bannerVisible_ = false;
  int shown_ = 0;
  int requests_ = 0;
};

}  // namespace toyroom::runtime
