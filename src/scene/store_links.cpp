/*
 * Builds https links from the shipped settings. Both public functions pass their fixed path to one
 * helper, which escapes only the id; host and path go in as they stand.
 */
#include "scene/store_links.h"

#include <cctype>

namespace toyroom {

namespace {

std::string StoreUrl(std::string_view host, std::string_view path, std::string_view id) {
  return "https://" + std::string(host) + std::string(path) + "?id=" + PercentEncode(id);
}

}  // namespace

std::string PercentEncode(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : value) {
    // std::isalnum is undefined for a negative char, so the byte is made unsigned first.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
      out.push_back(c);
    } else {
      // A space (0x20) gives %20.
      out.push_back('%');
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0x0F]);
    }
  }
  return out;
}

std::string AppDetailsUrl(const scene::StoreSettings& settings) {
  return StoreUrl(settings.host, "/store/apps/details", settings.appPackage);
}

std::string DeveloperPageUrl(const scene::StoreSettings& settings) {
  return StoreUrl(settings.host, "/store/apps/dev", settings.developerId);
}

}  // namespace toyroom
