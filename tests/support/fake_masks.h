#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/core/picture_masks.h"

namespace toyroom::testing {

// Masks drawn in text, one string a row from the top: '#' opaque, '.' clear. Records every
// source it is asked to decode.
class FakeMasks final : public runtime::MaskSource {
 public:
  void Draw(const std::string& source, const std::vector<std::string>& rows) {
    runtime::AlphaMask mask;
    mask.height = static_cast<std::int32_t>(rows.size());
    mask.width = rows.empty() ? 0 : static_cast<std::int32_t>(rows.front().size());
    for (const std::string& row : rows) {
      for (char cell : row)
        mask.alpha.push_back(cell == '#' ? 255 : 0);
    }
    masks_[source] = mask;
  }
  std::optional<runtime::AlphaMask> Decode(const std::string& source) override {
    decoded.push_back(source);
    const auto at = masks_.find(source);
    if (at == masks_.end()) return std::nullopt;
    return at->second;
  }

  std::vector<std::string> decoded;

 private:
  std::map<std::string, runtime::AlphaMask> masks_;
};

}  // namespace toyroom::testing
