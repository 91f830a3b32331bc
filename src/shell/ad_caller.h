#pragma once

#include "scene/script.h"
#include "scene/script_type.h"

namespace toyroom {

// The interstitial trigger: asks for an interstitial 1 second after its object is shown, and at
// once through ShowAd, both only when the internet is reachable and always after setting the
// interstitial-showing flag.
class AdCaller final : public scene::ScriptOf<AdCaller> {
 public:
  static const scene::ScriptType& Type();

  // The AdCaller that started most recently. Set at every start and never reset to another
  // value by the game; it reads as empty once that instance has gone with its scene, so it
  // never points at a destroyed script.
  static AdCaller* instance;

  ~AdCaller() override;
  void Start() override;
  void OnBecameShown() override;
  void ShowAd();

 private:
  bool Reachable() const;
  void RequestInterstitial();
};

}  // namespace toyroom
