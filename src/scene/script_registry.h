#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "scene/script_type.h"

namespace toyroom::scene {

// The script types a game knows, by class name. Each layer adds its own types.
class ScriptRegistry {
 public:
  // Adds a type; a second type of the same name is refused (returns false).
  bool Add(const ScriptType& type);
  const ScriptType* Find(std::string_view name) const;
  std::span<const ScriptType* const> types() const { return types_; }

 private:
  std::vector<const ScriptType*> types_;
};

}  // namespace toyroom::scene
