#include "runtime/content/prefabs.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "runtime/content/content_error.h"
#include "runtime/content/json_reader.h"

namespace toyroom::runtime {

namespace {

using nlohmann::json;

constexpr const char* kPartKeys[] = {"image",    "button", "collider", "body",
                                     "animator", "sound",  "particles"};

class Expander {
 public:
  Expander(const std::string& file, const ContentReader& read, const ContentLimits& limits)
      : file_(file), read_(read), limits_(limits) {}

  void ExpandList(json& objects, const std::string& parentPath, int depth) {
    if (!objects.is_array()) return;  // the scene reader reports the wrong kind
    for (json& object : objects)
      Expand(object, parentPath, depth);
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

  // Every object is expanded exactly once, where it first appears: a prefab's own tree before
  // the instance's patch is laid over it, an instance's added children as they are added. So
  // the work is proportional to the objects made, and the object limit stops a fan-out of
  // prefabs before it has made them.
  void Expand(json& object, const std::string& parentPath, int depth) {
    if (!object.is_object()) return;
    const std::string path = parentPath + "/" + NameOf(object);
    // The scene reader refuses objects this deep; expanding them would only recurse further.
    if (depth > limits_.objectDepth) return;
    if (object.contains("prefab")) {
      object = Instance(object, parentPath, depth);
      return;
    }
    if (++objects_ > limits_.sceneObjects) {
      Fail(path, "",
           "the scene makes more than " + std::to_string(limits_.sceneObjects) + " objects");
    }
    if (object.contains("children")) ExpandList(object["children"], path, depth + 1);
  }

  json Instance(const json& instance, const std::string& parentPath, int depth) {
    const std::string spot = parentPath + "/" + NameOf(instance);
    if (!instance["prefab"].is_string()) Fail(spot, "prefab", "expected a prefab file name");
    const std::string prefab = instance["prefab"].get<std::string>();
    if (std::find(stack_.begin(), stack_.end(), prefab) != stack_.end()) {
      std::string cycle;
      for (const std::string& entry : stack_)
        cycle += entry + " -> ";
      Fail(spot, "prefab", "prefab cycle " + cycle + prefab);
    }
    if (static_cast<int>(stack_.size()) >= limits_.objectDepth) {
      Fail(spot, "prefab",
           "prefabs nested deeper than " + std::to_string(limits_.objectDepth) + " levels");
    }
    const std::optional<std::string> text = read_(prefab);
    if (!text) Fail(spot, "prefab", "cannot read prefab " + Quote(prefab));
    // Each instance is a copy of its file: bounding the bytes copied bounds what a few small
    // files that instance each other many times can make.
    prefabBytes_ += text->size();
    if (prefabBytes_ > limits_.prefabBytes) {
      Fail(spot, "prefab",
           "the scene's prefab instances copy more than " + std::to_string(limits_.prefabBytes) +
               " bytes");
    }
    std::string malformed;
    std::optional<json> parsed = TryParseJson(*text, malformed);
    if (!parsed) Fail(spot, "prefab", "prefab " + Quote(prefab) + ": " + malformed);
    json base = std::move(*parsed);
    if (!base.is_object())
      Fail(spot, "prefab", "prefab " + Quote(prefab) + " must hold one object");
    // Nested prefabs are named by where they stand, so their faults read as the tree does.
    if (instance.contains("name")) base["name"] = instance["name"];
    stack_.push_back(prefab);
    Expand(base, parentPath, depth);
    stack_.pop_back();

    json patch = instance;
    patch.erase("prefab");
    json overrides = json::object();
    if (patch.contains("overrides")) {
      overrides = patch["overrides"];
      patch.erase("overrides");
      if (!overrides.is_object()) Fail(spot, "overrides", "expected an object of child paths");
    }
    Lay(base, patch, spot, depth);
    for (const auto& [childPath, childPatch] : overrides.items()) {
      int childDepth = depth;
      json* target = Descendant(base, childPath, childDepth);
      if (target == nullptr) {
        Fail(spot, "overrides." + childPath, "prefab " + Quote(prefab) + " has no such child");
      }
      const std::string childSpot = spot + "/" + childPath;
      Lay(*target, childPatch, childSpot, childDepth);
      // An override may make the child an instance of another prefab.
      if (target->contains("prefab")) {
        Expand(*target, childSpot.substr(0, childSpot.rfind('/')), childDepth);
      }
    }
    return base;
  }

  // The descendant of `root` at the names of `path`, and its depth; null when there is none.
  static json* Descendant(json& root, const std::string& path, int& depth) {
    json* at = &root;
    std::size_t start = 0;
    while (start <= path.size()) {
      const std::size_t end = std::min(path.find('/', start), path.size());
      const std::string name = path.substr(start, end - start);
      if (!at->contains("children") || !(*at)["children"].is_array()) return nullptr;
      json* next = nullptr;
      for (json& child : (*at)["children"]) {
        if (child.is_object() && NameOf(child) == name) {
          next = &child;
          break;
        }
      }
      if (next == nullptr) return nullptr;
      at = next;
      ++depth;
      start = end + 1;
    }
    return at;
  }

  // Lays `patch` over the object `base` (at `depth`) and expands the children it adds.
  void Lay(json& base, const json& patch, const std::string& spot, int depth) {
    if (!patch.is_object()) Fail(spot, "", "an override must be an object");
    for (const auto& [key, value] : patch.items()) {
      const bool isPart =
          std::find(std::begin(kPartKeys), std::end(kPartKeys), key) != std::end(kPartKeys);
      if (isPart && value.is_object() && base.contains(key) && base[key].is_object()) {
        for (const auto& [partKey, partValue] : value.items())
          base[key][partKey] = partValue;
      } else if (key == "children") {
        if (!value.is_array()) Fail(spot, "children", "expected an array");
        json& children = ListOf(base, "children", spot);
        const std::size_t first = children.size();
        for (const json& child : value)
          children.push_back(child);
        for (std::size_t i = first; i < children.size(); ++i) {
          Expand(children[i], spot, depth + 1);
        }
      } else if (key == "scripts" && value.is_object()) {
        LayScripts(base, value, spot);
      } else if (key == "scripts" && value.is_array()) {
        json& scripts = ListOf(base, "scripts", spot);
        for (const json& script : value)
          scripts.push_back(script);
      } else {
        base[key] = value;
      }
    }
  }

  // The prefab's list at `key`, made when it has none; a prefab's list of the wrong kind
  // cannot take the instance's additions.
  json& ListOf(json& base, const char* key, const std::string& spot) {
    json& list = base[key];
    if (list.is_null()) list = json::array();
    if (!list.is_array()) Fail(spot, key, "the prefab's " + std::string(key) + " is not an array");
    return list;
  }

  void LayScripts(json& base, const json& byType, const std::string& spot) {
    for (const auto& [type, patch] : byType.items()) {
      json* script = nullptr;
      if (base.contains("scripts") && base["scripts"].is_array()) {
        for (json& candidate : base["scripts"]) {
          if (candidate.is_object() && candidate.contains("type") &&
              candidate["type"].is_string() && candidate["type"].get<std::string>() == type) {
            script = &candidate;
            break;
          }
        }
      }
      if (script == nullptr) Fail(spot, "scripts." + type, "the prefab has no " + type + " script");
      if (!patch.is_object() || (patch.contains("fields") && !patch["fields"].is_object())) {
        Fail(spot, "scripts." + type, "expected {\"fields\": {...}}");
      }
      if (!patch.contains("fields")) continue;
      json& fields = (*script)["fields"];
      if (fields.is_null()) fields = json::object();
      if (!fields.is_object()) {
        Fail(spot, "scripts." + type + ".fields", "the prefab's fields are not an object");
      }
      for (const auto& [name, value] : patch["fields"].items())
        fields[name] = value;
    }
  }

  const std::string& file_;
  const ContentReader& read_;
  const ContentLimits& limits_;
  std::vector<std::string> stack_;
  int objects_ = 0;
  std::size_t prefabBytes_ = 0;
};

}  // namespace

void ExpandPrefabs(json& objects, const std::string& file, const ContentReader& read,
                   const ContentLimits& limits) {
  Expander(file, read, limits).ExpandList(objects, "", 0);
}

}  // namespace toyroom::runtime
