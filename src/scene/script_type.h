#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "scene/object.h"
#include "scene/ref.h"
#include "scene/script.h"

namespace toyroom::scene {

// The kinds of configured field a script can have. Sounds, particle effects and bodies are
// given as the object that carries the part.
enum class FieldKind : std::uint8_t { kObject, kObjectArray, kSound, kParticles, kBody, kInt };

std::string_view FieldKindName(FieldKind kind);

// What content gives a field: an object (or null), a list of objects, or a number.
using FieldValue = std::variant<Object*, std::vector<Object*>, std::int32_t>;

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::kObject;
  // For arrays, the entries that the script's rows index: shorter content is an error.
  std::size_t minLength = 0;
  // The field names slots (seats, beds, hands) that the script snaps objects into; the random
  // tester checks that their colliders follow their occupants.
  bool slots = false;
  std::function<void(Script&, const FieldValue&)> set;
  std::function<FieldValue(const Script&)> get;
};

// A name that a script's rows compare with: the pressed control's, or the other object's name
// or tag in a contact. The coverage report looks for each in the content.
enum class NameTest : std::uint8_t { kPressed, kOtherName, kOtherTag };

struct TestedName {
  NameTest kind;
  std::string text;

  friend bool operator==(const TestedName&, const TestedName&) = default;
};

struct HandlerInfo {
  std::string name;
  std::function<void(Script&)> call;
  // A press handler that tells its controls apart by the pressed control's name, compared with
  // the script's kPressed tested names: a control of another name bound to it does nothing.
  bool byPressedName = false;
  // A press handler that acts on the app's menu row named as the pressed control: the checker
  // holds each control bound to it to a row, and the coverage report counts the rows.
  bool byMenuRow = false;
  // For a press handler that plays, on the animator of this field's object, the state named as
  // the pressed control: the checker holds each control bound to it to a state of that
  // animator's controller. Empty for every other handler.
  std::string playsPressedStateOf = {};
};

// The one description of a script type: its name, whether its object takes drags, its fields
// in declaration order and its named handlers (for click bindings and delayed calls). The
// loader, the checker, the replay tool and the tests all read it.
class ScriptType {
 public:
  template <class T>
  static ScriptType Of(std::string name, bool takesDrags, std::vector<FieldInfo> fields,
                       std::vector<HandlerInfo> handlers, std::vector<TestedName> tested = {}) {
    ScriptType type;
    type.tested_ = std::move(tested);
    type.name_ = std::move(name);
    type.takesDrags_ = takesDrags;
    type.fields_ = std::move(fields);
    type.handlers_ = std::move(handlers);
    type.create_ = [] { return std::unique_ptr<Script>(std::make_unique<T>()); };
    return type;
  }

  const std::string& name() const { return name_; }
  bool takesDrags() const { return takesDrags_; }
  std::span<const FieldInfo> fields() const { return fields_; }
  std::span<const HandlerInfo> handlers() const { return handlers_; }
  // The names the script's rows test, each once.
  std::span<const TestedName> tested() const { return tested_; }
  const FieldInfo* FindField(std::string_view name) const;
  const HandlerInfo* FindHandler(std::string_view name) const;
  std::unique_ptr<Script> Create() const { return create_(); }

 private:
  ScriptType() = default;

  std::string name_;
  bool takesDrags_ = false;
  std::vector<FieldInfo> fields_;
  std::vector<HandlerInfo> handlers_;
  std::vector<TestedName> tested_;
  std::function<std::unique_ptr<Script>()> create_;
};

namespace detail {

template <class P>
Object* OwnerOf(P* part) {
  return part == nullptr ? nullptr : &part->object();
}

template <class M>
struct FieldTraits;

template <>
struct FieldTraits<Ref<Object>> {
  static constexpr FieldKind kKind = FieldKind::kObject;
  static void Set(Ref<Object>& field, const FieldValue& value) { field = std::get<Object*>(value); }
  static FieldValue Get(const Ref<Object>& field) { return field.get(); }
};

template <>
struct FieldTraits<RefArray<Object>> {
  static constexpr FieldKind kKind = FieldKind::kObjectArray;
  static void Set(RefArray<Object>& field, const FieldValue& value) {
    field = std::get<std::vector<Object*>>(value);
  }
  static FieldValue Get(const RefArray<Object>& field) { return field.entries(); }
};

template <class P, FieldKind K, P* (Object::*Find)()>
struct PartFieldTraits {
  static constexpr FieldKind kKind = K;
  static void Set(Ref<P>& field, const FieldValue& value) {
    Object* owner = std::get<Object*>(value);
    field = owner == nullptr ? nullptr : (owner->*Find)();
  }
  static FieldValue Get(const Ref<P>& field) { return OwnerOf(field.get()); }
};

template <>
struct FieldTraits<Ref<Sound>> : PartFieldTraits<Sound, FieldKind::kSound, &Object::findSound> {};
template <>
struct FieldTraits<Ref<ParticleEffect>>
    : PartFieldTraits<ParticleEffect, FieldKind::kParticles, &Object::findParticles> {};
template <>
struct FieldTraits<Ref<Body>> : PartFieldTraits<Body, FieldKind::kBody, &Object::findBody> {};

template <>
struct FieldTraits<std::int32_t> {
  static constexpr FieldKind kKind = FieldKind::kInt;
  static void Set(std::int32_t& field, const FieldValue& value) {
    field = std::get<std::int32_t>(value);
  }
  static FieldValue Get(std::int32_t field) { return field; }
};

}  // namespace detail

// One field of script T, its kind deduced from the member's type.
template <class T, class M>
FieldInfo Field(const char* name, M T::*member, std::size_t minLength = 0) {
  using Traits = detail::FieldTraits<M>;
  return FieldInfo{
      name,
      Traits::kKind,
      minLength,
      false,
      [member, name](Script& script, const FieldValue& value) {
        M& field = static_cast<T&>(script).*member;
        Traits::Set(field, value);
        if constexpr (requires { field.SetName(name); }) {
          field.SetName(name);
        } else {
          static_cast<void>(name);  // a number has no name to keep
        }
      },
      [member](const Script& script) { return Traits::Get(static_cast<const T&>(script).*member); },
  };
}

// Adds `name` unless it is there already, so the list keeps each name once, in row order.
inline void AddTested(std::vector<TestedName>& names, TestedName name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
}

// The names `project` gives for each row, each once, in row order.
template <class Rows, class Project>
std::vector<TestedName> TestedNames(NameTest kind, const Rows& rows, Project project) {
  std::vector<TestedName> names;
  for (const auto& row : rows)
    AddTested(names, TestedName{kind, std::string(std::invoke(project, row))});
  return names;
}

// Marks a field as naming slots.
inline FieldInfo Slots(FieldInfo field) {
  field.slots = true;
  return field;
}

// One named handler of script T.
template <class T>
HandlerInfo Handler(std::string name, void (T::*handler)()) {
  return HandlerInfo{std::move(name),
                     [handler](Script& script) { (static_cast<T&>(script).*handler)(); }};
}

// One named handler of script T that is one member function called with `argument`: a group
// of handlers that differ only in a number (one a portion) is written once.
template <class T, class A>
HandlerInfo Handler(std::string name, void (T::*handler)(A), A argument) {
  return HandlerInfo{std::move(name), [handler, argument](Script& script) {
                       (static_cast<T&>(script).*handler)(argument);
                     }};
}

// A press handler of script T whose rows compare the pressed control's name.
template <class T>
HandlerInfo PressHandler(std::string name, void (T::*handler)()) {
  HandlerInfo info = Handler(std::move(name), handler);
  info.byPressedName = true;
  return info;
}

// A press handler of script T that acts on the menu row of the pressed control's name.
template <class T>
HandlerInfo MenuHandler(std::string name, void (T::*handler)()) {
  HandlerInfo info = Handler(std::move(name), handler);
  info.byMenuRow = true;
  return info;
}

// A press handler of script T that plays the state named as the pressed control on the animator
// of field `field`'s object.
template <class T>
HandlerInfo PressedStateHandler(std::string name, void (T::*handler)(), std::string field) {
  HandlerInfo info = Handler(std::move(name), handler);
  info.playsPressedStateOf = std::move(field);
  return info;
}

}  // namespace toyroom::scene
