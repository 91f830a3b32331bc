/*
 * Holds pointers to types it does not own and finds them by linear name search, so a type must
 * outlive it.
 */
#include "scene/script_registry.h"

namespace toyroom::scene {

bool ScriptRegistry::Add(const ScriptType& type) {
  if (Find(type.name()) != nullptr) return false;
  types_.push_back(&type);
  return true;
}

const ScriptType* ScriptRegistry::Find(std::string_view name) const {
  for (const ScriptType* type : types_) {
    if (type->name() == name) return type;
  }
  return nullptr;
}

}  // namespace toyroom::scene
