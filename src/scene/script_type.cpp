/*
 * Gives field kinds their readable names and finds a type's fields and handlers by exact name,
 * each by a linear search that takes the first match.
 */
#include "scene/script_type.h"

#include <algorithm>
#include <array>
#include <utility>

namespace toyroom::scene {

namespace {

constexpr std::array<std::pair<FieldKind, std::string_view>, 6> kFieldKindNames{{
    {FieldKind::kObject, "object"},
    {FieldKind::kObjectArray, "object array"},
    {FieldKind::kSound, "sound"},
    {FieldKind::kParticles, "particle effect"},
    {FieldKind::kBody, "body"},
    {FieldKind::kInt, "integer"},
}};

}  // namespace

std::string_view FieldKindName(FieldKind kind) {
  for (const auto& [value, name] : kFieldKindNames) {
    if (value == kind) return name;
  }
  // Reached only by a value that has no row in the table above.
  return "unknown";
}

const FieldInfo* ScriptType::FindField(std::string_view name) const {
  const auto at = std::find_if(fields_.begin(), fields_.end(),
                               [name](const FieldInfo& field) { return field.name == name; });
  // The pointer leads into this type's own vector, so it is good only while the ScriptType lives;
  // null means no such field.
  return at == fields_.end() ? nullptr : &*at;
}

const HandlerInfo* ScriptType::FindHandler(std::string_view name) const {
  const auto at = std::find_if(handlers_.begin(), handlers_.end(),
                               [name](const HandlerInfo& handler) { return handler.name == name; });
  return at == handlers_.end() ? nullptr : &*at;
}

}  // namespace toyroom::scene
