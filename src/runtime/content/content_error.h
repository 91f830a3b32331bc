#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace toyroom::runtime {

// Where a fault stands in its file, 1-based; a fault of the file as a whole stands at 1:1.
struct TextSpot {
  int line = 1;
  int column = 1;
};

// `text` in double quotes with control characters and quotes escaped as JSON writes them, so a
// name holding a newline cannot split a fault line.
std::string Quote(std::string_view text);

// One fault as one line: FILE:LINE:COL: OBJECT-PATH: FIELD: what is wrong, with "-" for a spot
// that does not apply. Control characters anywhere are escaped: an editor or a script reading
// the checker's output takes each line as one fault.
std::string FaultLine(const std::string& file, TextSpot spot, const std::string& path,
                      const std::string& field, const std::string& problem);

// A fault thrown where reading cannot go on (a prefab cycle, a scene read by a caller that
// wants an exception); what() is one or more fault lines.
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& file, const std::string& path, const std::string& field,
               const std::string& problem, TextSpot spot = {})
      : std::runtime_error(FaultLine(file, spot, path, field, problem)),
        file_(file),
        path_(path),
        field_(field),
        problem_(problem) {}
  explicit ContentError(const std::string& lines) : std::runtime_error(lines) {}

  // The parts, so a reader that knows where the object stands can place the fault.
  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }
  const std::string& field() const { return field_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string file_;
  std::string path_;
  std::string field_;
  std::string problem_;
};

}  // namespace toyroom::runtime
