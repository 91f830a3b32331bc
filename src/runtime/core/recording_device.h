#pragma once

#include <string>
#include <vector>

#include "runtime/core/trace.h"
#include "scene/services.h"

namespace toyroom::runtime {

// A device that records screen set-ups and opened links in the trace; its reachability is
// set by the caller (the replay tool's `online` and `offline`).
class RecordingDevice final : public scene::Device {
 public:
  explicit RecordingDevice(Trace& trace) : trace_(&trace) {}

  void SetResolution(std::int32_t width, std::int32_t height, bool fullScreen) override;
  void OpenUrl(std::string_view url) override;
  scene::Reachability internetReachability() const override { return reachability_; }

  void SetReachability(scene::Reachability reachability) { reachability_ = reachability; }
  const std::vector<std::string>& openedUrls() const { return urls_; }

 private:
  Trace* trace_;
  scene::Reachability reachability_ = scene::Reachability::kViaLocalArea;
  std::vector<std::string> urls_;
};

}  // namespace toyroom::runtime
