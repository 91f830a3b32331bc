/*
 * Turns the text of a scene into a SceneDef, checking keys and kinds as it goes and throwing
 * ContentError at the first fault. ParseScene parses the text, has ExpandPrefabs rewrite the
 * object list in place and then lets ReadObject walk the tree from parent to child. Readers are
 * light views: they refer to nodes of the parsed tree, which must outlive them, and carry the
 * object path and field prefix that a message needs. The Read functions copy what they find into
 * plain structs, so nothing in the result refers to the JSON.
 */
#include "runtime/scene_json.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "runtime/content_error.h"
#include "runtime/json_reader.h"

namespace toyroom::runtime {

namespace {

using nlohmann::json;

constexpr std::array<std::pair<std::string_view, scene::BodyType>, 3> kBodyTypes{{
    {"dynamic", scene::BodyType::kDynamic},
    {"kinematic", scene::BodyType::kKinematic},
    {"static", scene::BodyType::kStatic},
}};

// Reads one JSON object, knowing where it stands for messages.
class Reader {
 public:
  // `node` and `file` are kept by reference, so neither may be a temporary. `path` names the
  // object in the scene, `field` the place within it.
  Reader(const json& node, const std::string& file, std::string path, std::string field)
      : node_(node), file_(file), path_(std::move(path)), field_(std::move(field)) {}

  [[noreturn]] void Fail(const std::string& key, const std::string& problem) const {
    throw ContentError(file_, path_, Join(key), problem);
  }
  // With the field "image", the key "size" gives "image.size" and an empty key gives "image"; with
  // no field the key stands alone.
  std::string Join(const std::string& key) const {
    return field_.empty() ? key : key.empty() ? field_ : field_ + "." + key;
  }

  void RequireObject() const {
    if (!node_.is_object()) Fail("", "expected an object");
  }
  // Makes a misspelt key a fault instead of a silently used default. The node must already be
  // known to be an object.
  void AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : node_.items()) {
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) Fail(key, "unknown key");
    }
  }
  // A key whose value is null counts as present, so the typed getters refuse it instead of using
  // their fallback.
  bool Has(const char* key) const { return node_.contains(key); }
  // The key must exist, as json::at throws its own exception rather than a ContentError; callers
  // ask Has first.
  const json& At(const char* key) const { return node_.at(key); }

  std::string String(const char* key, std::string fallback = {}) const {
    if (!Has(key)) return fallback;
    if (!At(key).is_string()) Fail(key, "expected a string");
    return At(key).get<std::string>();
  }
  bool Bool(const char* key, bool fallback) const {
    if (!Has(key)) return fallback;
    if (!At(key).is_boolean()) Fail(key, "expected true or false");
    return At(key).get<bool>();
  }
  float Number(const char* key, float fallback) const {
    if (!Has(key)) return fallback;
    if (!At(key).is_number()) Fail(key, "expected a number");
    return At(key).get<float>();
  }
  std::int32_t Int(const char* key, std::int32_t fallback) const {
    if (!Has(key)) return fallback;
    return ToInt(At(key), key);
  }
  std::int32_t ToInt(const json& value, const std::string& key) const {
    // Takes only numbers written as integers, so 3.0 is refused. The 64-bit read lets 3000000000
    // be caught below instead of wrapping in the cast.
    if (!value.is_number_integer()) Fail(key, "expected a whole number");
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
      Fail(key, "number out of the 32-bit range");
    }
    return static_cast<std::int32_t>(number);
  }
  // An array of `count` numbers.
  std::vector<float> Numbers(const char* key, std::size_t count) const {
    const json& value = At(key);
    // Callers index the result without a check, so a wrong length must fail here. Whole numbers
    // and fractions both pass.
    if (!value.is_array() || value.size() != count ||
        !std::all_of(value.begin(), value.end(), [](const json& n) { return n.is_number(); })) {
      Fail(key, "expected an array of " + std::to_string(count) + " numbers");
    }
    std::vector<float> numbers;
    for (const json& n : value) numbers.push_back(n.get<float>());
    return numbers;
  }
  // Faults inside the child read as "image.size", under the same object path. Because the object
  // check is here, functions given a Child skip it; ReadBinding and ReadScript get list entries
  // from a plain Reader and make it themselves.
  Reader Child(const char* key) const {
    Reader child(At(key), file_, path_, Join(key));
    child.RequireObject();
    return child;
  }
  const std::string& path() const { return path_; }
  const std::string& file() const { return file_; }
  const json& node() const { return node_; }

 private:
  const json& node_;
  const std::string& file_;
  std::string path_;
  std::string field_;
};

ImageDef ReadImage(const Reader& in) {
  in.AllowOnly({"size", "src", "color", "enabled", "blocksPointer"});
  ImageDef image;
  if (in.Has("size")) {
    const auto size = in.Numbers("size", 2);
    image.width = size[0];
    image.height = size[1];
  }
  image.source = in.String("src");
  if (in.Has("color")) {
    const auto rgba = in.Numbers("color", 4);
    image.color = {rgba[0], rgba[1], rgba[2], rgba[3]};
  }
  image.enabled = in.Bool("enabled", true);
  image.blocksPointer = in.Bool("blocksPointer", false);
  return image;
}

BindingDef ReadBinding(const Reader& in) {
  in.RequireObject();
  in.AllowOnly({"target", "script", "index", "handler"});
  for (const char* key : {"target", "script", "handler"}) {
    // String would turn a missing key into an empty string, so presence is tested first; an empty
    // string that is written out passes.
    if (!in.Has(key)) in.Fail(key, "missing");
  }
  BindingDef binding;
  binding.target = in.String("target");
  binding.script = in.String("script");
  binding.index = in.Int("index", 0);
  if (binding.index < 0) in.Fail("index", "must not be negative");
  binding.handler = in.String("handler");
  return binding;
}

ButtonDef ReadButton(const Reader& in) {
  in.AllowOnly({"enabled", "onClick"});
  ButtonDef button;
  button.enabled = in.Bool("enabled", true);
  if (in.Has("onClick")) {
    const json& list = in.At("onClick");
    if (!list.is_array()) in.Fail("onClick", "expected an array of bindings");
    for (std::size_t i = 0; i < list.size(); ++i) {
      button.onClick.push_back(ReadBinding(
          Reader(list[i], in.file(), in.path(), in.Join("onClick[" + std::to_string(i) + "]"))));
    }
  }
  return button;
}

ColliderDef ReadCollider(const Reader& in) {
  in.AllowOnly({"size", "offset", "enabled", "sensor"});
  ColliderDef collider;
  if (in.Has("size")) {
    const auto size = in.Numbers("size", 2);
    collider.width = size[0];
    collider.height = size[1];
  }
  if (in.Has("offset")) {
    const auto offset = in.Numbers("offset", 2);
    collider.offsetX = offset[0];
    collider.offsetY = offset[1];
  }
  collider.enabled = in.Bool("enabled", true);
  collider.sensor = in.Bool("sensor", false);
  return collider;
}

BodyDef ReadBody(const Reader& in) {
  in.AllowOnly({"type", "gravityScale", "constraints"});
  BodyDef body;
  if (in.Has("type")) {
    const std::string type = in.String("type");
    const auto at = std::find_if(kBodyTypes.begin(), kBodyTypes.end(),
                                 [&](const auto& entry) { return entry.first == type; });
    if (at == kBodyTypes.end()) in.Fail("type", "expected dynamic, kinematic or static");
    body.type = at->second;
  }
  body.gravityScale = in.Number("gravityScale", 1.0F);
  body.constraints = in.Int("constraints", 0);
  if (body.constraints < 0 || body.constraints > 7) in.Fail("constraints", "expected 0 to 7");
  return body;
}

// The JSON kind picks the alternative: null or a string gives one reference, a number a 32-bit
// integer, an array a list of references. A fraction such as 1.5 still goes to ToInt, which
// refuses it, and true, false or an object falls through to the last Fail.
FieldDefValue ReadFieldValue(const Reader& in, const std::string& key, const json& value) {
  if (value.is_null()) return RefText{};
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return in.ToInt(value, key);
  if (value.is_array()) {
    std::vector<RefText> refs;
    for (std::size_t i = 0; i < value.size(); ++i) {
      const json& entry = value[i];
      if (entry.is_null()) {
        // A null keeps its place: ["#a", null, "#b"] gives three entries with the middle one
        // empty.
        refs.emplace_back();
      } else if (entry.is_string()) {
        refs.push_back(entry.get<std::string>());
      } else {
        in.Fail(key + "[" + std::to_string(i) + "]", "expected an object reference or null");
      }
    }
    return refs;
  }
  in.Fail(key, "expected an object reference, an array of them, null or a whole number");
}

ScriptDef ReadScript(const Reader& in) {
  in.RequireObject();
  in.AllowOnly({"type", "fields"});
  if (!in.Has("type")) in.Fail("type", "missing");
  ScriptDef script;
  script.type = in.String("type");
  if (in.Has("fields")) {
    // Field faults read as TYPE.FIELD, as the builder names them.
    const Reader fields(in.At("fields"), in.file(), in.path(), script.type);
    fields.RequireObject();
    // nlohmann's default object keeps its keys sorted, so the fields come out in that order, not
    // as written in the file.
    for (const auto& [key, value] : fields.node().items()) {
      script.fields.push_back({key, ReadFieldValue(fields, key, value)});
    }
  }
  return script;
}

ObjectDef ReadObject(const json& node, const std::string& file, const std::string& parentPath,
                     const std::string& spot) {
  // The name is checked before a Reader exists because the Reader's path is built from it. Until
  // then a fault is placed by the parent and the list position, such as "/room" and "children[2]";
  // a top-level object has "/" for its parent.
  if (!node.is_object() || !node.contains("name") || !node.at("name").is_string()) {
    throw ContentError(file, parentPath.empty() ? "/" : parentPath, spot,
                       "expected an object with a \"name\" string");
  }
  ObjectDef object;
  object.name = node.at("name").get<std::string>();
  const Reader in(node, file, parentPath + "/" + object.name, "");
  // A "prefab" key is gone by now, and an "overrides" key left on an object that was no instance
  // is refused here.
  in.AllowOnly({"name", "id", "tag", "active", "position", "rotation", "scale", "image", "button",
                "collider", "body", "animator", "sound", "particles", "pressSound", "scripts",
                "children"});
  object.id = in.String("id");
  object.tag = in.String("tag", "Untagged");
  object.active = in.Bool("active", true);
  if (in.Has("position")) {
    const auto p = in.Numbers("position", 3);
    object.pose.position = {p[0], p[1], p[2]};
  }
  object.pose.rotation = in.Number("rotation", 0.0F);
  if (in.Has("scale")) {
    if (in.At("scale").is_number()) {
      const float k = in.Number("scale", 1.0F);
      object.pose.scale = {k, k, k};
    } else {
      const auto k = in.Numbers("scale", 3);
      object.pose.scale = {k[0], k[1], k[2]};
    }
  }
  // Presence alone makes a part: "image": {} gives an image with defaults, while no key leaves the
  // optional empty.
  if (in.Has("image")) object.image = ReadImage(in.Child("image"));
  if (in.Has("button")) object.button = ReadButton(in.Child("button"));
  if (in.Has("collider")) object.collider = ReadCollider(in.Child("collider"));
  if (in.Has("body")) object.body = ReadBody(in.Child("body"));
  if (in.Has("animator")) {
    const Reader animator = in.Child("animator");
    animator.AllowOnly({"controller", "enabled"});
    object.animator = AnimatorDef{animator.String("controller"), animator.Bool("enabled", true)};
  }
  if (in.Has("sound")) {
    const Reader sound = in.Child("sound");
    sound.AllowOnly({"clip", "loop", "whileShown"});
    // Filled by position, so the order must match SoundDef; swapping the two bools there would
    // still compile.
    object.sound =
        SoundDef{sound.String("clip"), sound.Bool("loop", false), sound.Bool("whileShown", false)};
  }
  if (in.Has("particles")) {
    const Reader particles = in.Child("particles");
    particles.AllowOnly({"preset"});
    object.particles = ParticlesDef{particles.String("preset")};
  }
  // The optional stays unset without the key, which keeps "not given" apart from the empty string.
  if (in.Has("pressSound")) object.pressSound = in.String("pressSound");
  if (in.Has("scripts")) {
    const json& list = in.At("scripts");
    if (!list.is_array()) in.Fail("scripts", "expected an array");
    for (std::size_t i = 0; i < list.size(); ++i) {
      object.scripts.push_back(
          ReadScript(Reader(list[i], file, in.path(), "scripts[" + std::to_string(i) + "]")));
    }
  }
  if (in.Has("children")) {
    const json& list = in.At("children");
    if (!list.is_array()) in.Fail("children", "expected an array");
    for (std::size_t i = 0; i < list.size(); ++i) {
      object.children.push_back(
          ReadObject(list[i], file, in.path(), "children[" + std::to_string(i) + "]"));
    }
  }
  return object;
}

}  // namespace

SceneDef ParseScene(std::string_view text, const std::string& file, const std::string& name,
                    const ContentReader& read) {
  std::string malformed;
  std::optional<json> parsed = TryParseJson(text, malformed);
  if (!parsed) throw ContentError(file, "", "", malformed);
  json& root = *parsed;
  const Reader in(root, file, "", "");
  in.RequireObject();
  in.AllowOnly({"objects", "pressSound"});
  // The kind must be tested here, since ExpandList leaves a value that is not an array alone.
  if (!in.Has("objects") || !in.At("objects").is_array()) {
    in.Fail("objects", "expected an array of objects");
  }
  SceneDef scene{name, file, {}, {}};
  if (in.Has("pressSound")) scene.pressSound = in.String("pressSound");
  // With no reader given, a prefab comes back as nothing and fails as unreadable, instead of an
  // empty function being called.
  const ContentReader none = [](const std::string&) { return std::optional<std::string>(); };
  // Has to run before ReadObject, which does not accept "prefab" as a key. `in` refers to `root`,
  // so it sees the expanded list afterwards.
  ExpandPrefabs(root["objects"], file, read ? read : none);
  const json& list = in.At("objects");
  for (std::size_t i = 0; i < list.size(); ++i) {
    scene.objects.push_back(ReadObject(list[i], file, "", "objects[" + std::to_string(i) + "]"));
  }
  return scene;
}

}  // namespace toyroom::runtime
