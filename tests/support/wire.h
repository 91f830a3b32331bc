#pragma once

// Fills a script's fields by their content names through its description, as the loader does,
// so a fixture says what content would say ("chair" is these sixteen seats) and a field renamed
// or retyped in the description fails the fixture by name instead of compiling on unnoticed.

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "scene/object.h"
#include "scene/parts.h"
#include "scene/script.h"
#include "scene/script_type.h"

namespace toyroom::testing {

// What a fixture gives one field. The kind comes from what is given: an object for an object
// field, a part for a part field (content names the part's object; so does this), a list for
// an array and a number for a counter.
struct WireValue {
  WireValue(scene::Object* object) : kind(scene::FieldKind::kObject), value(object) {}
  WireValue(scene::Object& object) : WireValue(&object) {}
  WireValue(std::vector<scene::Object*> entries)
      : kind(scene::FieldKind::kObjectArray), value(std::move(entries)) {}
  WireValue(scene::Body* body)
      : kind(scene::FieldKind::kBody), value(scene::detail::OwnerOf(body)) {}
  WireValue(scene::Sound* sound)
      : kind(scene::FieldKind::kSound), value(scene::detail::OwnerOf(sound)) {}
  WireValue(scene::ParticleEffect* effect)
      : kind(scene::FieldKind::kParticles), value(scene::detail::OwnerOf(effect)) {}
  WireValue(std::int32_t number) : kind(scene::FieldKind::kInt), value(number) {}

  scene::FieldKind kind;
  scene::FieldValue value;
};

struct WireField {
  std::string_view name;
  WireValue value;
};

// Sets each named field of `script`. A name its description lacks, a value of another kind, or
// an array shorter than the rows need fails the current test with the script's and the field's
// names at the fixture's line, and leaves that field as it was.
void Wire(scene::Script& script, std::initializer_list<WireField> fields,
          const char* file = __builtin_FILE(), int line = __builtin_LINE());

}  // namespace toyroom::testing
