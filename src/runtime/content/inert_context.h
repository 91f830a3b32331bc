#pragma once

#include <vector>

#include "runtime/core/recording_ads.h"
#include "runtime/core/recording_device.h"
#include "runtime/core/trace.h"
#include "scene/script.h"

namespace toyroom::runtime {

// A context for scenes that are built only to be looked at (the checker, the coverage report):
// no script ever runs in them, and whatever asks for a service gets a silent recorder.
class InertContext final : public scene::ScriptContext {
 public:
  InertContext() : ads_(trace_), device_(trace_) { trace_.SetKeep(false); }

  void Invoke(scene::Script&, std::string_view, double) override {}
  void StartSequence(scene::Script&, scene::Sequence) override {}
  scene::Object* pressedControl() const override { return nullptr; }
  void LoadScene(std::string_view) override {}
  scene::Ads& ads() override { return ads_; }
  scene::Device& device() override { return device_; }
  const scene::StoreSettings& storeSettings() const override { return store_; }
  const std::vector<scene::MenuRow>& menuRows() const override { return menu_; }
  scene::Vec3 ScreenToWorld(scene::Vec3 screen) const override { return screen; }
  void StopContacts(scene::Collider&, scene::Collider&) override {}

  Trace& trace() { return trace_; }

 private:
  Trace trace_;
  RecordingAds ads_;
  RecordingDevice device_;
  scene::StoreSettings store_;
  std::vector<scene::MenuRow> menu_;
};

}  // namespace toyroom::runtime
