#pragma once

#include <stdexcept>
#include <string>

namespace toyroom::runtime {

// A fault in content, reported as one line: FILE: OBJECT-PATH: FIELD: what is wrong.
// "-" stands for a spot that does not apply.
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& file, const std::string& path, const std::string& field,
               const std::string& problem)
      : std::runtime_error(file + ": " + Or(path) + ": " + Or(field) + ": " + problem) {}

 private:
  static std::string Or(const std::string& spot) { return spot.empty() ? "-" : spot; }
};

}  // namespace toyroom::runtime
