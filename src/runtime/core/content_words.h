/*
 * Tables that pair each enum value with its one spelling, and lookups that read them in either
 * direction. NameOf turns a value into its word, ValueOf turns a word back into a value, and
 * Choices lists the words when content holds none of them.
 */
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/app_settings.h"
#include "scene/parts.h"

namespace toyroom::runtime {

// The words content, the trace and the replay dump use for a choice, so the three always
// spell it alike.
template <class Value>
struct Word {
  std::string_view name;
  Value value;
};

inline constexpr std::array<Word<scene::BodyType>, 3> kBodyTypeWords{{
    {"dynamic", scene::BodyType::kDynamic},
    {"kinematic", scene::BodyType::kKinematic},
    {"static", scene::BodyType::kStatic},
}};

inline constexpr std::array<Word<NetworkMode>, 3> kNetworkModeWords{{
    {"system", NetworkMode::kSystem},
    {"online", NetworkMode::kOnline},
    {"offline", NetworkMode::kOffline},
}};

// The view points into the table's literals, so it outlives the call; a value the table lacks
// gives "?".
template <class Value, std::size_t N>
constexpr std::string_view NameOf(const std::array<Word<Value>, N>& words, Value value) {
  const auto at = std::find_if(words.begin(), words.end(),
                               [&](const Word<Value>& word) { return word.value == value; });
  return at == words.end() ? std::string_view("?") : at->name;
}

template <class Value, std::size_t N>
constexpr std::optional<Value> ValueOf(const std::array<Word<Value>, N>& words,
                                       std::string_view name) {
  // The match is exact, case included: "static" gives kStatic, "Static" gives nothing.
  const auto at = std::find_if(words.begin(), words.end(),
                               [&](const Word<Value>& word) { return word.name == name; });
  if (at == words.end()) return std::nullopt;
  return at->value;
}

// "a, b or c", for a fault that lists the choices.
template <class Value, std::size_t N>
std::string Choices(const std::array<Word<Value>, N>& words) {
  std::string list;
  for (std::size_t i = 0; i < N; ++i) {
    // The last word gets " or " and the middle ones a comma: the body types give "dynamic,
    // kinematic or static". A table of one word gets no separator.
    if (i > 0) list += i + 1 == N ? " or " : ", ";
    list += words[i].name;
  }
  return list;
}

}  // namespace toyroom::runtime
