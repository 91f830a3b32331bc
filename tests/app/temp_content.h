/*
 * Makes a uniquely named folder when constructed, fills it with whatever files a test asks for and
 * deletes it with its contents when destroyed. WriteWav builds its file in memory and passes it to
 * Write, which creates the missing parent folders and puts the bytes on disk. Paths given to
 * either are taken relative to the folder, so they last as long as the object.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace toyroom::testing {

// A content folder of its own under the system's temporary folder, removed afterwards.
class TempContent {
 public:
  TempContent() {
    std::random_device random;
    // create_directories accepts a folder that already exists, so only the two random numbers keep
    // test runs apart.
    folder_ = std::filesystem::temp_directory_path() /
              ("toyroom-app-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(folder_);
  }
  ~TempContent() {
    // The error_code overload does not throw; an exception leaving a destructor would end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  // A copy would delete the same folder a second time.
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

  void Write(const std::string& relative, std::string_view bytes) const {
    const std::filesystem::path path = folder_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
  }

  // A mono 16-bit WAV of `seconds` of a quiet tone.
  void WriteWav(const std::string& relative, double seconds) const {
    constexpr std::uint32_t kRate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * kRate);
    std::string bytes;
    auto put32 = [&](std::uint32_t v) {
      for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto put16 = [&](std::uint16_t v) {
      bytes.push_back(static_cast<char>(v & 0xFF));
      bytes.push_back(static_cast<char>(v >> 8));
    };
    bytes += "RIFF";
    // The size counts what follows these first eight bytes: half a second is 11025 samples, so 36
    // + 22050 = 22086.
    put32(36 + samples * 2);
    bytes += "WAVEfmt ";
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    bytes += "data";
    put32(samples * 2);
    // A sawtooth from 0 to 1960 every 50 samples, which is 441 Hz.
    for (std::uint32_t i = 0; i < samples; ++i)
      put16(static_cast<std::uint16_t>((i % 50) * 40));
    Write(relative, bytes);
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace toyroom::testing
