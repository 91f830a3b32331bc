/*
 * Writes device calls to the trace as text, so that 800 by 600 without full screen reads "device
 * resolution 800x600 windowed", and keeps opened links in call order.
 */
#include "runtime/core/recording_device.h"

namespace toyroom::runtime {

void RecordingDevice::SetResolution(std::int32_t width, std::int32_t height, bool fullScreen) {
  trace_->Record("device resolution " + std::to_string(width) + "x" + std::to_string(height) +
                 (fullScreen ? " fullscreen" : " windowed"));
}

void RecordingDevice::OpenUrl(std::string_view url) {
  urls_.emplace_back(url);
  trace_->Record("device open " + std::string(url));
}

}  // namespace toyroom::runtime
