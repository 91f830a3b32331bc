/*
 * Turns ad calls into flags, counters and trace lines that can be read back later; the showing
 * flag stays set until the next return to the foreground.
 */
#include "runtime/core/recording_ads.h"

namespace toyroom::runtime {

void RecordingAds::ShowBanner() {
  bannerExists_ = true;
  bannerVisible_ = true;
  trace_->Record("ads banner show");
}

void RecordingAds::HideBanner() {
  bannerVisible_ = false;
  trace_->Record("ads banner hide");
}

void RecordingAds::ShowInterstitial() {
  // Counted even when nothing is ready, so requests_ is never below shown_.
  ++requests_;
  if (ready_) ++shown_;
  trace_->Record(ready_ ? "ads interstitial shown" : "ads interstitial not ready");
}

void RecordingAds::SetInterstitialShowing() {
  flag_ = true;
  trace_->Record("ads flag set");
}

void RecordingAds::ReturnToForeground() {
  if (flag_) {
    flag_ = false;
    trace_->Record("ads foreground: flag cleared, no ad");
  } else {
    trace_->Record("ads foreground");
  }
}

}  // namespace toyroom::runtime
