/*
 * Checks how content files are accepted or refused: by decoding them, by the size an SVG declares,
 * and by the limit on a picture's sides. Most tests walk a table of inputs with the expected
 * verdict, tracing each row so that a failure names it. Good and broken files are written to a
 * temporary folder, while oversized PNGs are built in memory as little more than a header with a
 * valid checksum. The last test runs the same decoding check over the shipped content folder.
 */
#include "app/content_decoding.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "app/picture.h"
#include "app/screenshot.h"
#include "app/svg_header.h"
#include "temp_content.h"

namespace toyroom::app {
namespace {

using Kind = runtime::Content::FileKind;
using testing::TempContent;

// The CRC-32 of PNG chunks, before its final inversion.
std::uint32_t Crc(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFU;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint8_t>(byte);
    // Subtracting the low bit from zero gives all ones for 1 and zero for 0, so the polynomial is
    // mixed in only when the bit shifted out was set.
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc >> 1U) ^ (0xEDB88320U & (0U - (crc & 1U)));
  }
  return crc;
}

TEST(ContentDecodingTest, PicturesAndSoundsMustDecodeAsThePlayerWillDecodeThem) {
  TempContent content;
  content.Write("good.svg",
                "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                "<rect width='10' height='10' fill='#ff0000'/></svg>");
  content.Write("broken.svg", "not a drawing at all");
  // The signature is right but no chunk follows, so recognising a PNG by its first bytes is not
  // enough to pass.
  content.Write("broken.png", "\x89PNG\r\n\x1a\n and then nothing");
  content.Write("picture.gif", "GIF89a");
  content.WriteWav("good.wav", 0.1);
  content.Write("broken.wav", "RIFF....WAVEjunk");
  content.WriteWav("empty.wav", 0.0);
  // A well-formed Ogg Vorbis start: a kind of sound the game no longer plays.
  content.Write("tune.ogg", std::string("OggS\0\x02", 6) + std::string(22, '\0') + "\x01vorbis");
  content.Write("sound.mp3", "ID3");
  {
    SurfacePtr dot(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_EQ(IMG_SavePNG(dot.get(), (content.folder() / "good.png").string().c_str()), 0);
  }
  struct Case {
    const char* file;
    Kind kind;
    bool ok;
  };
  // The verdict depends on the kind asked for as well as the bytes: good.wav fails as an image,
  // while broken.svg passes as a controller, a kind whose content is not decoded here.
  const Case cases[] = {
      {"good.svg", Kind::kImage, true},     {"good.png", Kind::kImage, true},
      {"broken.svg", Kind::kImage, false},  {"broken.png", Kind::kImage, false},
      {"picture.gif", Kind::kImage, false}, {"good.wav", Kind::kSound, true},
      {"broken.wav", Kind::kSound, false},  {"empty.wav", Kind::kSound, false},
      {"tune.ogg", Kind::kSound, false},    {"sound.mp3", Kind::kSound, false},
      {"good.wav", Kind::kImage, false},    {"broken.svg", Kind::kController, true},
      {"missing.svg", Kind::kImage, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // When reading gives no bytes, an empty string is checked instead, so missing.svg must be
    // refused like an empty picture.
    const std::filesystem::path file = content.folder() / c.file;
    const std::optional<std::string> problem =
        CheckDecodes(runtime::ReadFile(file).bytes.value_or(""), file, c.kind);
    EXPECT_EQ(!problem.has_value(), c.ok) << problem.value_or("");
    if (problem) {
      EXPECT_EQ(problem->find('\n'), std::string::npos) << "one line";
    }
  }
}

TEST(ContentDecodingTest, AnSvgMustSayHowLargeItIs) {
  struct Case {
    std::string text;
    bool sized;
  };
  // A size needs both width and height, or a viewBox when neither is given; a lone width is not
  // completed from the viewBox, and a malformed viewBox spoils a good width and height. For the
  // long numbers, 64 zeros and "40" make 66 characters, of which the first 63 are all zeros, so
  // the loader would see 0; 60 zeros and "40" make 62, which fit and still mean 40.
  const Case cases[] = {
      {"<svg xmlns='http://www.w3.org/2000/svg' width='90' height='110'>", true},
      {"<?xml version='1.0'?>\n<svg\n  viewBox=\"0 0 90 110\">", true},
      {"<svg viewBox='0,0,1280,720'>", true},
      {"<svg width=\"2.5\" height=\"3\">", true},
      {"<svg>", false},
      {"<svg width='10'>", false},
      {"<svg viewBox='0 0 0 10'>", false},
      {"<svg width='0' height='0'>", false},
      {"<svgfoo width='10' height='10'>", false},
      {"<svg strokewidth='10' xheight='10'>", false},
      {"<svg width='2px' height='3'/>", true},
      // What the loader would read otherwise (and then leak what it parsed) is no size.
      {"<svg height=\"2 width=\"2\">", false},
      {"<svg width='2' height='2' width='0'>", false},
      {"<svg width='2em' height='2'>", false},
      {"<svg width='2'height='2'>", false},
      {"<svg width='10' viewBox='0 0 10 10'>", false},
      {"<svg width='2' height='2'", false},
      {std::string("<x>\0<svg width='2' height='2'>", 30), false},
      {"<svg width='2' height='2'><svg width='0'>", false},
      {"<!-- <svg width='2' height='2'> --><svg>", false},
      {"<!-- <svg> --><svg width='2' height='2'>", true},
      {"<svg xmlns='a>b' width='2' height='2'>", false},
      {"<svgx='a<svg width='2' height='2'>", false},
      {"<svg width = '2' height='2'>", false},
      {"<svg /x='1' width='2' height='2'>", false},
      {"<svg width='2' height='2' viewBox='0 0 10'>", false},
      {"<svg viewBox='0 0 1e999 10'>", false},
      {"<svg viewBox=' 0 0 10 10'>", false},
      // The loader reads 63 characters of a number: zeros in front change its value to it.
      {"<svg width='" + std::string(64, '0') + "40' height='10'>", false},
      {"<svg width='" + std::string(60, '0') + "40' height='10'>", true},
      {"<svg viewBox='0 0 " + std::string(64, '0') + "4 10'>", false},
      {"not a drawing", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Only the presence of a size is compared, so a wrong number read from an accepted header
    // would not fail here.
    EXPECT_EQ(SvgDeclaredSize(c.text).has_value(), c.sized);
  }
}

// A PNG header chunk and an empty data chunk: enough for the reader to know its size, nothing
// to decode.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
  // The chunk type comes first because a PNG checksum covers type and data, but not the length in
  // front of them.
  std::string ihdr = "IHDR";
  for (const std::uint32_t side : {width, height}) {
    // Highest byte first, as PNG stores integers: 4097 is 0x1001 and becomes 00 00 10 01.
    for (int shift = 24; shift >= 0; shift -= 8)
      ihdr += static_cast<char>(side >> shift);
  }
  // The explicit length keeps the three zero bytes, at which a plain literal would end.
  ihdr += std::string("\x08\x06\0\0\0", 5);
  const std::uint32_t crc = ~Crc(ihdr);
  // The length 0x0d is 13: four bytes each for width and height and the five after them, without
  // the type.
  std::string chunk = std::string("\0\0\0\x0d", 4) + ihdr;
  for (int shift = 24; shift >= 0; shift -= 8)
    chunk += static_cast<char>(crc >> shift);
  // The second chunk has length zero, so its checksum depends on the type alone and can be a
  // constant.
  return "\x89PNG\r\n\x1a\n" + chunk + std::string("\0\0\0\0IDAT\x35\xaf\x06\x1e", 12);
}

TEST(ContentDecodingTest, PicturesAreRefusedByTheirHeaderBeyondTheSizeLimit) {
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' ";
  // The limit is inclusive: 4096 a side passes and 4097 does not. The 16 x 16 PNG comes from the
  // same builder as the oversized ones but gets the decoding message, which shows that those were
  // refused for their size before any decoding.
  const std::pair<std::string, const char*> cases[] = {
      {PngHeader(4097, 16), "the picture is 4097 x 16 pixels; at most 4096 a side"},
      {PngHeader(16, 65535), "the picture is 16 x 65535 pixels; at most 4096 a side"},
      {PngHeader(16, 16), "the picture does not decode"},
      {svg + "width='4097' height='10'/>", "the picture is 4097 x 10 pixels; at most 4096 a side"},
      {svg + "viewBox='0 0 10 1000000000'/>",
       "the picture is 10 x 1000000000 pixels; at most 4096 a side"},
      {svg + "width='4096' height='4096'/>", ""},
      {svg + "width='9' height='9'><path d='M0 0L9 9' style='stroke-dasharray: 1 2'/></svg>",
       "the picture has a dash pattern (stroke-dasharray), which the game does not draw"},
      {svg + "width='9' height='9'><path d='M0 0L9 9' stroke-dasharray='none'/></svg>", ""},
  };
  for (const auto& [bytes, problem] : cases) {
    SCOPED_TRACE(bytes);
    const DecodedPicture picture = DecodePicture(bytes, bytes.starts_with("<svg"), 8, 8, 4096);
    EXPECT_EQ(picture.problem, problem);
    // A surface must come back exactly when there is no problem text, so a caller can test either
    // one.
    EXPECT_EQ(picture.surface != nullptr, std::string(problem).empty());
  }
}

TEST(ContentDecodingTest, EveryShippedPictureAndSoundDecodes) {
  const std::filesystem::path folder = TOYROOM_CONTENT_DIR;
  std::size_t checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string extension = entry.path().extension().string();
    const bool picture = extension == ".svg" || extension == ".png";
    // Ogg files are picked up although the check refuses them, so one left in the content folder
    // fails the test instead of being skipped.
    const bool sound = extension == ".wav" || extension == ".ogg";
    if (!picture && !sound) continue;
    SCOPED_TRACE(entry.path().string());
    EXPECT_EQ(CheckDecodes(runtime::ReadFile(entry.path()).bytes.value_or(""), entry.path(),
                           picture ? Kind::kImage : Kind::kSound),
              std::nullopt);
    ++checked;
  }
  // Without a minimum count, a folder with no matching files would pass without checking anything.
  EXPECT_GE(checked, 3U) << "the ad creatives at least";
}

}  // namespace
}  // namespace toyroom::app
