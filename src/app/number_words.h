#pragma once

#include <cstdint>
#include <string>

namespace toyroom::app {

// A whole number from 0 to 99 in capital English words, the tens and units joined by a hyphen
// ("FORTY-SEVEN", "TWELVE", "SIXTY"); empty outside that range.
std::string NumberInWords(std::int32_t number);

}  // namespace toyroom::app
