#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "scene/object.h"
#include "scene/script_type.h"

namespace toyroom::scene {

// Which of an object's two labels a row compares.
enum class Label : std::uint8_t { kTag, kName };

// A row's test of one object: its tag or its name equals `value`, exactly (case and spaces
// included, as content spells them).
struct Match {
  Label label = Label::kName;
  std::string_view value;

  friend constexpr bool operator==(const Match&, const Match&) = default;

  bool Of(const Object& object) const {
    return (label == Label::kTag ? object.tag() : object.name()) == value;
  }

  // What the coverage report looks for when this tests the other object of a contact.
  TestedName AsOther() const {
    return {label == Label::kTag ? NameTest::kOtherTag : NameTest::kOtherName, std::string(value)};
  }
};

constexpr Match Tag(std::string_view value) {
  return {Label::kTag, value};
}
constexpr Match Name(std::string_view value) {
  return {Label::kName, value};
}

// Adds the other-object tests that `project` gives for each row, each once, in row order.
template <class Rows, class Project>
void AddTestedOthers(std::vector<TestedName>& names, const Rows& rows, Project project) {
  for (const auto& row : rows)
    AddTested(names, std::invoke(project, row).AsOther());
}

}  // namespace toyroom::scene
