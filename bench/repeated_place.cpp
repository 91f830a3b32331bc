/*
 * Builds a larger scene out of copies of one place. RepeatedPlace keeps the whole scene as its
 * first copy, then appends renumbered copies of the top objects. Renumber walks each copied tree
 * and passes its references through InCopy, so ids and the references to them change alike.
 */
#include "repeated_place.h"

#include <variant>
#include <vector>

namespace toyroom::bench {

namespace {

using runtime::ObjectDef;
using runtime::RefText;

std::string Numbered(const std::string& text, int copy) {
  return text + " " + std::to_string(copy);
}

// `ref` as the copy numbered `copy` names it.
RefText InCopy(const RefText& ref, int copy) {
  if (ref.starts_with('#')) return Numbered(ref, copy);
  if (ref.size() > 1 && ref.starts_with('/')) {
    // The search skips the leading slash, so only the top object's name is numbered: in copy 3
    // "/Shelf/Cup" becomes "/Shelf 3/Cup".
    const std::size_t end = ref.find('/', 1);
    if (end == std::string::npos) return Numbered(ref, copy);
    return Numbered(ref.substr(0, end), copy) + ref.substr(end);
  }
  return ref;
}

void Renumber(ObjectDef& object, int copy) {
  if (!object.id.empty()) object.id = Numbered(object.id, copy);
  if (object.button) {
    for (runtime::BindingDef& binding : object.button->onClick)
      binding.target = InCopy(binding.target, copy);
  }
  for (runtime::ScriptDef& script : object.scripts) {
    for (runtime::FieldDef& field : script.fields) {
      if (auto* ref = std::get_if<RefText>(&field.value)) {
        *ref = InCopy(*ref, copy);
      } else if (auto* refs = std::get_if<std::vector<RefText>>(&field.value)) {
        for (RefText& each : *refs)
          each = InCopy(each, copy);
      }
    }
  }
  // Children get new ids but keep their names, which is why InCopy leaves the rest of a path
  // alone.
  for (ObjectDef& child : object.children)
    Renumber(child, copy);
}

}  // namespace

runtime::SceneDef RepeatedPlace(const runtime::SceneDef& place, const std::string& name, int times,
                                float spread) {
  runtime::SceneDef repeated = place;
  repeated.name = name;
  for (int copy = 2; copy <= times; ++copy) {
    // Loops over `place`, not `repeated`, which grows here and already holds earlier copies.
    for (const ObjectDef& top : place.objects) {
      ObjectDef object = top;
      object.name = Numbered(top.name, copy);
      object.pose.position.y += spread * static_cast<float>(copy - 1);
      Renumber(object, copy);
      repeated.objects.push_back(std::move(object));
    }
  }
  return repeated;
}

}  // namespace toyroom::bench
