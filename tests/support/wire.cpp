/*
 * Checks each given field against the script type's description, in list order, and writes it
 * through the description's own setter once name, kind and length have passed.
 */
#include "support/wire.h"

#include <gtest/gtest.h>

#include <string>

namespace toyroom::testing {

void Wire(scene::Script& script, std::initializer_list<WireField> fields, const char* file,
          int line) {
  const scene::ScriptType& type = script.type();
  for (const WireField& field : fields) {
    const std::string where = type.name() + "." + std::string(field.name);
    const scene::FieldInfo* info = type.FindField(field.name);
    if (info == nullptr) {
      // This failure is non-fatal, so the loop goes on: one call reports every bad field and still
      // sets the good ones.
      ADD_FAILURE_AT(file, line) << where << " is no field of " << type.name() << "'s description";
      continue;
    }
    if (info->kind != field.value.kind) {
      ADD_FAILURE_AT(file, line) << where << " is described as " << scene::FieldKindName(info->kind)
                                 << " but given " << scene::FieldKindName(field.value.kind);
      continue;
    }
    // Null for anything but a list, so other kinds skip this check. With a minLength of 16, 15
    // entries fail and 17 pass.
    if (const auto* entries = std::get_if<std::vector<scene::Object*>>(&field.value.value);
        entries != nullptr && entries->size() < info->minLength) {
      ADD_FAILURE_AT(file, line) << where << " is given " << entries->size()
                                 << " entries; its rows need " << info->minLength;
      continue;
    }
    info->set(script, field.value.value);
  }
}

}  // namespace toyroom::testing
