#pragma once

#include <string>
#include <string_view>

#include "scene/services.h"

namespace toyroom {

// The two store pages that the menu and the parents' corner open. Query values are percent-encoded,
// so a setting can never add a parameter or change the path.
std::string AppDetailsUrl(const scene::StoreSettings& settings);
std::string DeveloperPageUrl(const scene::StoreSettings& settings);

// Every byte but the unreserved ones (letters, digits, '-', '.', '_', '~') as %XX.
std::string PercentEncode(std::string_view value);

}  // namespace toyroom
