/*
 * Spells small whole numbers by table lookup: one table holds the irregular words below twenty,
 * the other the tens.
 */
#include "app/number_words.h"

#include <array>
#include <string_view>

namespace toyroom::app {

namespace {

constexpr std::array<std::string_view, 20> kUnder20{
    "ZERO",     "ONE",     "TWO",     "THREE",     "FOUR",     "FIVE",    "SIX",
    "SEVEN",    "EIGHT",   "NINE",    "TEN",       "ELEVEN",   "TWELVE",  "THIRTEEN",
    "FOURTEEN", "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
// Indexed by the tens digit; 0 and 1 are spelt in kUnder20.
constexpr std::array<std::string_view, 10> kTens{"",      "",      "TWENTY",  "THIRTY", "FORTY",
                                                 "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};

}  // namespace

std::string NumberInWords(std::int32_t number) {
  // The range check comes before the casts to an unsigned index, which would turn a negative
  // number into a huge one.
  if (number < 0 || number > 99) return {};
  if (number < 20) return std::string(kUnder20[static_cast<std::size_t>(number)]);
  std::string words(kTens[static_cast<std::size_t>(number / 10)]);
  // 85 gives EIGHTY, then -FIVE; a remainder of 0 adds nothing, so ZERO never follows the tens.
  if (number % 10 != 0) words += "-" + std::string(kUnder20[static_cast<std::size_t>(number % 10)]);
  return words;
}

}  // namespace toyroom::app
