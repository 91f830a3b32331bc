/*
 * Requests interstitials along two paths, a delayed one when the object is shown and a direct one
 * from the ShowAd handler, which meet in RequestInterstitial.
 */
#include "shell/ad_caller.h"

namespace toyroom {

AdCaller* AdCaller::instance = nullptr;

const scene::ScriptType& AdCaller::Type() {
  static const scene::ScriptType type = scene::ScriptType::Of<AdCaller>(
      "AdCaller", false, {}, {scene::Handler("ShowAd", &AdCaller::ShowAd)});
  return type;
}

AdCaller::~AdCaller() {
  // Another AdCaller may have started since and taken over the pointer; clearing it
  // unconditionally would lose that newer instance.
  if (instance == this) instance = nullptr;
}

void AdCaller::Start() {
  instance = this;
}

bool AdCaller::Reachable() const {
  return context().device().internetReachability() != scene::Reachability::kNotReachable;
}

void AdCaller::RequestInterstitial() {
  context().ads().SetInterstitialShowing();
  context().ads().ShowInterstitial();
}

void AdCaller::OnBecameShown() {
  if (!Reachable()) return;
  // Reachability is read once, here: losing the internet during the wait changes nothing.
  StartSequence(scene::Sequence("wait").Wait(1.0).Then([this] { RequestInterstitial(); }));
}

void AdCaller::ShowAd() {
  if (Reachable()) RequestInterstitial();
}

}  // namespace toyroom
