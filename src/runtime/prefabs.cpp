/*
 * Rewrites a JSON list of scene objects in place so that an object with a "prefab" key becomes the
 * content of the file it names, changed by the instance's own keys. For such an instance, Expander
 * loads the file, expands what is nested in it, lays the instance's keys over the result and then
 * its overrides. The children are walked after that, so instances that a patch brings in are
 * expanded as well.
 */
#include "runtime/prefabs.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "runtime/content_error.h"
#include "runtime/json_reader.h"

namespace toyroom::runtime {

namespace {

using nlohmann::json;

// A patch for one of these keys merges with the base's object instead of replacing it: {"image":
// {"color": ...}} keeps the base image's size.
constexpr const char* kPartKeys[] = {"image",    "button", "collider", "body",
                                     "animator", "sound",  "particles"};

class Expander {
 public:
  Expander(const std::string& file, const ContentReader& read) : file_(file), read_(read) {}

  void ExpandList(json& objects, const std::string& parentPath) {
    if (!objects.is_array()) return;  // the scene reader reports the wrong kind
    for (json& object : objects) Expand(object, parentPath);
  }

 private:
  [[noreturn]] void Fail(const std::string& path, const std::string& field,
                         const std::string& problem) const {
    throw ContentError(file_, path, field, problem);
  }

  static std::string NameOf(const json& object) {
    return object.is_object() && object.contains("name") && object["name"].is_string()
               ? object["name"].get<std::string>()
               : std::string("?");
  }

  void Expand(json& object, const std::string& parentPath) {
    if (!object.is_object()) return;
    if (object.contains("prefab")) object = Instance(object, parentPath);
    // Built after Instance, because an instance without its own name takes the one in the prefab
    // file.
    const std::string path = parentPath + "/" + NameOf(object);
    if (object.contains("children")) ExpandList(object["children"], path);
  }

  json Instance(const json& instance, const std::string& parentPath) {
    const std::string spot = parentPath + "/" + NameOf(instance);
    if (!instance["prefab"].is_string()) Fail(spot, "prefab", "expected a prefab file name");
    const std::string prefab = instance["prefab"].get<std::string>();
    // Only prefabs still being expanded count, so two siblings may use the same file. With a.json
    // and b.json open, meeting a.json again reports "a.json -> b.json -> a.json".
    if (std::find(stack_.begin(), stack_.end(), prefab) != stack_.end()) {
      std::string cycle;
      for (const std::string& entry : stack_) cycle += entry + " -> ";
      Fail(spot, "prefab", "prefab cycle " + cycle + prefab);
    }
    const std::optional<std::string> text = read_(prefab);
    if (!text) Fail(spot, "prefab", "cannot read prefab " + Quote(prefab));
    std::string malformed;
    std::optional<json> parsed = TryParseJson(*text, malformed);
    if (!parsed) Fail(spot, "prefab", "prefab " + Quote(prefab) + ": " + malformed);
    json base = std::move(*parsed);
    if (!base.is_object())
      Fail(spot, "prefab", "prefab " + Quote(prefab) + " must hold one object");
    // Nested prefabs are named by where they stand, so their faults read as the tree does.
    if (instance.contains("name")) base["name"] = instance["name"];
    stack_.push_back(prefab);
    // Expanded before any patch is laid, so an override path can reach children that come from a
    // nested prefab.
    Expand(base, parentPath);
    stack_.pop_back();

    json patch = instance;
    // The scene reader accepts neither key, so both "prefab" and "overrides" must be gone before
    // the patch is laid.
    patch.erase("prefab");
    json overrides = json::object();
    if (patch.contains("overrides")) {
      overrides = patch["overrides"];
      patch.erase("overrides");
      if (!overrides.is_object()) Fail(spot, "overrides", "expected an object of child paths");
    }
    Lay(base, patch, spot);
    // These come after the instance's own keys, so a path can also name a child that the instance
    // added.
    for (const auto& [childPath, childPatch] : overrides.items()) {
      json* target = Descendant(base, childPath);
      if (target == nullptr) {
        Fail(spot, "overrides." + childPath, "prefab " + Quote(prefab) + " has no such child");
      }
      Lay(*target, childPatch, spot + "/" + childPath);
    }
    return base;
  }

  // For "a/b" it takes the root's first child named a, then that one's first child named b. An
  // empty path looks for a child with an empty name, not for the root itself.
  static json* Descendant(json& root, const std::string& path) {
    json* at = &root;
    std::size_t start = 0;
    while (start <= path.size()) {
      const std::size_t end = std::min(path.find('/', start), path.size());
      const std::string name = path.substr(start, end - start);
      if (!at->contains("children") || !(*at)["children"].is_array()) return nullptr;
      json* next = nullptr;
      for (json& child : (*at)["children"]) {
        if (NameOf(child) == name) {
          next = &child;
          break;
        }
      }
      if (next == nullptr) return nullptr;
      at = next;
      start = end + 1;
    }
    return at;
  }

  // Parts merge one level deep, lists of children and scripts are appended, scripts given as an
  // object edit existing ones, and other values replace the base's. A part set to null is stored
  // as null, which the scene reader refuses, so a patch cannot remove a part.
  void Lay(json& base, const json& patch, const std::string& spot) {
    if (!patch.is_object()) Fail(spot, "", "an override must be an object");
    for (const auto& [key, value] : patch.items()) {
      const bool isPart = std::find(std::begin(kPartKeys), std::end(kPartKeys), key) !=
                          std::end(kPartKeys);
      if (isPart && value.is_object() && base.contains(key) && base[key].is_object()) {
        for (const auto& [partKey, partValue] : value.items()) base[key][partKey] = partValue;
      } else if (key == "children") {
        if (!value.is_array()) Fail(spot, "children", "expected an array");
        for (const json& child : value) base["children"].push_back(child);
      } else if (key == "scripts" && value.is_object()) {
        LayScripts(base, value, spot);
      } else if (key == "scripts" && value.is_array()) {
        for (const json& script : value) base["scripts"].push_back(script);
      } else {
        base[key] = value;
      }
    }
  }

  // {"Door": {"fields": {"speed": 3}}} sets speed on the first script of type Door and keeps its
  // other fields. A type that the base lacks is a fault, not an addition.
  void LayScripts(json& base, const json& byType, const std::string& spot) {
    for (const auto& [type, patch] : byType.items()) {
      json* script = nullptr;
      if (base.contains("scripts") && base["scripts"].is_array()) {
        for (json& candidate : base["scripts"]) {
          if (candidate.is_object() && candidate.value("type", "") == type) {
            script = &candidate;
            break;
          }
        }
      }
      if (script == nullptr) Fail(spot, "scripts." + type, "the prefab has no " + type + " script");
      if (!patch.is_object() || (patch.contains("fields") && !patch["fields"].is_object())) {
        Fail(spot, "scripts." + type, "expected {\"fields\": {...}}");
      }
      if (patch.contains("fields")) {
        for (const auto& [name, value] : patch["fields"].items()) (*script)["fields"][name] = value;
      }
    }
  }

  const std::string& file_;
  const ContentReader& read_;
  std::vector<std::string> stack_;
};

}  // namespace

void ExpandPrefabs(json& objects, const std::string& file, const ContentReader& read) {
  Expander(file, read).ExpandList(objects, "");
}

}  // namespace toyroom::runtime
