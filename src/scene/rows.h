#pragma once

#include <cstddef>
#include <functional>

namespace toyroom::scene {

// How many different keys `key` gives over `rows`. A row table states it beside its size, so
// a lost row, an added one or a key mistyped into another's breaks the build; the two counts
// differ exactly by the rows that stand twice on purpose.
template <class Rows, class Key>
constexpr std::size_t DistinctCount(const Rows& rows, Key key) {
  std::size_t distinct = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    bool seen = false;
    for (std::size_t j = 0; j < i && !seen; ++j)
      seen = std::invoke(key, rows[j]) == std::invoke(key, rows[i]);
    if (!seen) ++distinct;
  }
  return distinct;
}

// How many rows `test` holds for.
template <class Rows, class Test>
constexpr std::size_t CountIf(const Rows& rows, Test test) {
  std::size_t count = 0;
  for (const auto& row : rows)
    count += std::invoke(test, row) ? 1 : 0;
  return count;
}

}  // namespace toyroom::scene
