#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "scene/match.h"
#include "scene/object.h"
#include "scene/script_type.h"

namespace toyroom::scene {

// One row of a script's contact table: when the script's own object passes `own` and the object
// it touched passes `other`, the script does `act` with `data`, whatever else that act needs
// (a slot's index, a fruit, where a member sits).
template <class Act, class Data = std::size_t>
struct ContactRow {
  Match own;
  Match other;
  Act act{};
  Data data{};
};

// Calls `perform(row)` for every row of `rows` that a contact of `own` with `other` matches, in
// row order. Every row is tested, so two rows that match both act, and a row that stands twice
// acts twice. Each test reads the objects as they are by then: a row that hides or renames
// either object does not end the contact, it only changes what the later rows see.
template <class Rows, class Perform>
void ForEachMatchingRow(const Rows& rows, const Object& own, const Object& other,
                        Perform&& perform) {
  for (const auto& row : rows) {
    if (row.own.Of(own) && row.other.Of(other)) perform(row);
  }
}

// A row's two tests together, the key under which a table counts its distinct rows.
template <class Row>
constexpr std::pair<Match, Match> OwnAndOther(const Row& row) {
  return {row.own, row.other};
}

// The other-object tests of a contact table, each once, in row order: what the coverage report
// looks for.
template <class Rows>
std::vector<TestedName> TestedOthers(const Rows& rows) {
  std::vector<TestedName> names;
  AddTestedOthers(names, rows, &Rows::value_type::other);
  return names;
}

}  // namespace toyroom::scene
