#include "app/parent_settings.h"

#include <fstream>
#include <string>

namespace toyroom::app {

ParentSettings ParentSettings::Load(const std::filesystem::path& file) {
  ParentSettings settings;
  if (file.empty()) return settings;
  std::ifstream in(file);
  std::string line;
  // A line it does not know (from a later version, or damaged) leaves its default alone.
  while (std::getline(in, line)) {
    if (line == "music on") settings.music = true;
    if (line == "music off") settings.music = false;
  }
  return settings;
}

bool ParentSettings::Save(const std::filesystem::path& file) const {
  if (file.empty()) return false;
  // Written beside and renamed over, so a full disk or a crash never leaves half a file.
  const std::filesystem::path fresh = file.string() + ".new";
  {
    std::ofstream out(fresh, std::ios::trunc);
    out << (music ? "music on" : "music off") << '\n';
    out.flush();
    if (!out) return false;
  }
  std::error_code error;
  std::filesystem::rename(fresh, file, error);
  return !error;
}

}  // namespace toyroom::app
