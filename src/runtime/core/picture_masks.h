#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace toyroom::runtime {

// A coarse picture of where a picture can be seen: one alpha (0-255) a cell, rows from the
// top, stretched over the picture's rectangle as the picture is when drawn.
struct AlphaMask {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint8_t> alpha;  // width x height

  // The alpha at (u, v), each from 0 to 1 across the rectangle (v from its top edge).
  std::uint8_t At(float u, float v) const;
};

// Where the masks come from: the front end decodes the picture files. Narrow, so that tests
// hand out masks of their own and count the decodes.
class MaskSource {
 public:
  virtual ~MaskSource() = default;
  // The mask of the picture at content path `source`, or nothing when it cannot be decoded.
  virtual std::optional<AlphaMask> Decode(const std::string& source) = 0;
};

// The masks of the pictures the pointer has met, each decoded the first time it is needed and
// kept for the run (start-up decodes none). The window and the headless tools use the same
// source, so a tap picks the same object in both whatever the window's size.
class PictureMasks {
 public:
  // How opaque a picture must be at a point to take the pointer there.
  static constexpr std::uint8_t kOpaque = 50;

  explicit PictureMasks(std::shared_ptr<MaskSource> source) : source_(std::move(source)) {}

  // The mask of `source`, or null when it has none (its rectangle then stands for it).
  const AlphaMask* Find(const std::string& source);
  std::size_t decoded() const { return masks_.size(); }

 private:
  std::shared_ptr<MaskSource> source_;
  // Empty entries remember pictures that do not decode.
  std::unordered_map<std::string, std::optional<AlphaMask>> masks_;
};

}  // namespace toyroom::runtime
