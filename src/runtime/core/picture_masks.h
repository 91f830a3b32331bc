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

// The masks the pointer picks by, one a picture, kept for the run. A front end that draws
// hands each picture's mask over as it draws it, made from the pixels it drew (Offer), so that a
// touch finds it ready; a picture the pointer meets before it has been drawn (the headless tools
// draw nothing) is decoded through the source the first time it is needed. Start-up decodes
// none.
class PictureMasks {
 public:
  // How opaque a picture must be at a point to take the pointer there.
  static constexpr std::uint8_t kOpaque = 50;

  explicit PictureMasks(std::shared_ptr<MaskSource> source) : source_(std::move(source)) {}

  // The mask of `source`, or null when it has none (its rectangle then stands for it).
  const AlphaMask* Find(const std::string& source);
  // Whether a mask made from `pixels` drawn pixels would be truer than what is kept for
  // `source`: a picture drawn larger than before, or one not met yet. Asked before a mask is
  // made, which costs a read of every pixel.
  bool Wants(const std::string& source, std::size_t pixels) const;
  // Keeps `mask`, made from `source` drawn in `pixels` pixels, unless what is kept came from as
  // many. A mask that does not fill its own size is refused.
  void Offer(const std::string& source, AlphaMask mask, std::size_t pixels);
  // How many masks were decoded from their files, and how many came from drawn pixels.
  std::size_t decoded() const { return decoded_; }
  std::size_t offered() const { return offered_; }

 private:
  std::shared_ptr<MaskSource> source_;
  struct Kept {
    // Empty for a picture that does not decode.
    std::optional<AlphaMask> mask;
    // The drawn pixels it was made from; 0 for one decoded from its file.
    std::size_t pixels = 0;
  };
  std::unordered_map<std::string, Kept> masks_;
  std::size_t decoded_ = 0;
  std::size_t offered_ = 0;
};

}  // namespace toyroom::runtime
