/*
 * Turns the JSON text of a scene file into a SceneDef, collecting faults as lines and falling back
 * on defaults where a value is wrong. ParseScene calls ReadScene, which calls ReadInto: that
 * parses the text, expands prefabs inside the parsed tree, then lets SceneReader walk it, ReadList
 * and ReadObject calling each other for each level of children. The parts of an object are read by
 * small functions through a JsonReader that knows its place in the file. Expansion has to come
 * before the walk, and the tree may be dropped only after it. The document stays with the scene so
 * that SceneDef::SpotOf can still place later faults.
 */
#include "runtime/content/scene_json.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "runtime/content/content_keys.h"
#include "runtime/content/json_reader.h"
#include "runtime/core/content_words.h"

namespace toyroom::runtime {

namespace {

using nlohmann::json;

// Goes through float and is cast back to an integer in ReadBinding; 99 survives that unchanged, as
// does any whole number up to 16777216.
constexpr float kMaxIndex = static_cast<float>(kMaxBindingIndex);

ImageDef ReadImage(const JsonReader& in) {
  in.AllowOnly(kImageKeys);
  ImageDef image;
  if (in.Has("size")) {
    // A size that cannot be read leaves the image 0 by 0, and the remaining keys are still read.
    if (const auto size = in.Numbers("size", 2, 0.0F, kMaxExtent)) {
      image.width = (*size)[0];
      image.height = (*size)[1];
    }
  }
  image.source = in.String("src");
  if (in.Has("color")) {
    if (const auto rgba = in.Numbers("color", 4, 0.0F, 1.0F)) {
      image.color = {(*rgba)[0], (*rgba)[1], (*rgba)[2], (*rgba)[3]};
    }
  }
  image.enabled = in.Bool("enabled", true);
  image.blocksPointer = in.Bool("blocksPointer", false);
  image.pickRect = in.Bool("pickRect", false);
  return image;
}

BindingDef ReadBinding(const JsonReader& in) {
  BindingDef binding;
  // ReadButton adds the binding even when it is blank, so onClick[i] stays the i-th entry of the
  // file's array, as field names like "button.onClick[0].target" need.
  if (!in.RequireObject()) return binding;
  in.AllowOnly(kBindingKeys);
  binding.target = in.Required("target", "the object to call");
  binding.script = in.Required("script", "the script to call");
  binding.index = in.Int("index", 0, 0, static_cast<std::int32_t>(kMaxIndex));
  binding.handler = in.Required("handler", "the handler to call");
  return binding;
}

ButtonDef ReadButton(const JsonReader& in) {
  in.AllowOnly(kButtonKeys);
  ButtonDef button;
  button.enabled = in.Bool("enabled", true);
  if (in.Has("onClick")) {
    const json& list = in.At("onClick");
    if (!list.is_array()) {
      in.Problem("onClick", "expected an array of bindings");
      return button;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      button.onClick.push_back(ReadBinding(in.Element("onClick", i)));
    }
  }
  return button;
}

ColliderDef ReadCollider(const JsonReader& in) {
  in.AllowOnly(kColliderKeys);
  ColliderDef collider;
  if (in.Has("size")) {
    if (const auto size = in.Numbers("size", 2, 0.0F, kMaxExtent)) {
      collider.width = (*size)[0];
      collider.height = (*size)[1];
    }
  }
  if (in.Has("offset")) {
    if (const auto offset = in.Numbers("offset", 2, -kMaxCoordinate, kMaxCoordinate)) {
      collider.offsetX = (*offset)[0];
      collider.offsetY = (*offset)[1];
    }
  }
  collider.enabled = in.Bool("enabled", true);
  collider.sensor = in.Bool("sensor", false);
  return collider;
}

BodyDef ReadBody(const JsonReader& in) {
  in.AllowOnly(kBodyKeys);
  BodyDef body;
  body.type = in.Choice("type", kBodyTypeWords, body.type);
  body.gravityScale = in.Number("gravityScale", 1.0F, -kMaxGravityScale, kMaxGravityScale);
  // A sum of bits: 5 is 1 + 4 and freezes x and rotation, 7 freezes everything.
  body.constraints = in.Int("constraints", 0, 0, 7);
  return body;
}

// The JSON kind alone picks the alternative of the variant: null or a string gives a RefText, a
// number an int32, an array a list of references. Whether the script's field wants that kind is
// not checked here. Booleans and objects are faults and give the empty reference.
FieldDefValue ReadFieldValue(const JsonReader& in, const std::string& key) {
  const json& value = in.At(key);
  if (value.is_null()) return RefText{};
  if (value.is_string()) return value.get<std::string>();
  // is_number also holds for a fraction such as 1.5, so judging that is left to Int.
  if (value.is_number()) return in.Int(key, 0, INT32_MIN, INT32_MAX);
  if (value.is_array()) {
    std::vector<RefText> refs;
    for (std::size_t i = 0; i < value.size(); ++i) {
      const json& entry = value[i];
      if (entry.is_null()) {
        // A null keeps its slot: ["#a", null, "#b"] gives three references, with "#b" still at
        // index 2.
        refs.emplace_back();
      } else if (entry.is_string()) {
        refs.push_back(entry.get<std::string>());
      } else {
        in.Problem(key + "[" + std::to_string(i) + "]", "expected an object reference or null");
      }
    }
    return refs;
  }
  in.Problem(key, "expected an object reference, an array of them, null or a whole number");
  return RefText{};
}

ScriptDef ReadScript(const JsonReader& in) {
  ScriptDef script;
  // A blank script is still added by ReadObject, so an index into `scripts` is also the index in
  // the file's array; SpotOf builds its pointer from that.
  if (!in.RequireObject()) return script;
  in.AllowOnly(kScriptKeys);
  script.type = in.Required("type", "the script's type");
  if (in.Has("fields")) {
    // Field faults read as TYPE.FIELD, as the builder names them.
    const JsonReader fields = in.Child("fields").Renamed(script.type);
    // items() would walk an array too, with "0", "1" and so on as keys, and those would be taken
    // for field names.
    if (!fields.node().is_object()) return script;
    for (const auto& [key, value] : fields.node().items()) {
      script.fields.push_back({key, ReadFieldValue(fields, key)});
    }
  }
  return script;
}

// Walks the tree of one document, which it holds by reference and which must outlive it. Both
// public methods need the tree in place, so neither is of use once ReadInto has cleared the root.
class SceneReader {
 public:
  explicit SceneReader(JsonDocument& document) : document_(document) {}

  // The objects of the array at `key` of `in`; an instance whose prefab could not be laid
  // over it still holds its "prefab" key and is left out, its fault already reported.
  std::vector<ObjectDef> ReadList(const JsonReader& in, const char* key, int depth) {
    std::vector<ObjectDef> objects;
    if (!in.Has(key)) return objects;
    if (!in.At(key).is_array()) {
      in.Problem(key, "expected an array of objects");
      return objects;
    }
    const json& list = in.At(key);
    // `depth` is the level of the objects in this list, 1 for the scene's own. An object at level
    // 48 may carry an empty "children" array, but a filled one would be level 49 and is refused
    // before any of it is read, which also bounds the recursion.
    if (!list.empty() && depth > kMaxObjectDepth) {
      in.Problem(key, "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
      return objects;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i].is_object() && list[i].contains("prefab")) continue;
      if (std::optional<ObjectDef> object = ReadObject(in.Element(key, i), depth)) {
        objects.push_back(std::move(*object));
      }
    }
    return objects;
  }

  // Prefab expansion stops at its first fault and names the object by its path; this finds
  // where that object is written, as far as the scene file itself goes.
  TextSpot SpotOfPath(const std::string& path) const {
    // Relies on ReadInto having found "objects" to be an array.
    const json* list = &document_.root()["objects"];
    std::string pointer = "/objects";
    std::size_t start = 1;
    std::string at;
    // For "/Room/Lamp" the first turn takes "Room" and sets `at` to, say, "/objects/0"; the second
    // looks for "Lamp" in "/objects/0/children". If there is no such child, `at` stays on Room, so
    // the answer is the deepest object found along the path.
    while (start <= path.size() && list->is_array()) {
      const std::size_t end = std::min(path.find('/', start), path.size());
      const std::string name = path.substr(start, end - start);
      const json* found = nullptr;
      for (std::size_t i = 0; i < list->size() && found == nullptr; ++i) {
        const json& object = (*list)[i];
        // Fetching the name as json lets one that is not a string compare unequal; asking for a
        // std::string would throw. Of siblings with the same name the first is taken.
        if (object.is_object() && object.value("name", json()) == name) {
          found = &object;
          at = pointer + "/" + std::to_string(i);
        }
      }
      // The children of a prefab instance may be written in the prefab's file, so the search ends
      // at the instance itself.
      if (found == nullptr || found->contains("prefab") || !found->contains("children")) break;
      list = &(*found)["children"];
      pointer = at + "/children";
      start = end + 1;
    }
    return document_.SpotOf(at);
  }

 private:
  std::optional<ObjectDef> ReadObject(const JsonReader& at, int depth) {
    const std::string parent = at.path();
    if (!at.node().is_object() || !at.node().contains("name") ||
        !at.node().at("name").is_string()) {
      // Without a name the object has no path of its own, so the fault goes under its parent's
      // path, or "/" at the top of the scene, and keeps the field `at` came with.
      at.ForObject(parent.empty() ? "/" : parent)
          .Renamed(at.field())
          .Problem("", "expected an object with a \"name\" string");
      return std::nullopt;
    }
    ObjectDef object;
    object.name = at.node().at("name").get<std::string>();
    // The place in the file, not in the finished list: ReadList leaves out entries it cannot use,
    // so later objects may have a lower index there.
    object.pointer = at.pointer();
    const JsonReader in = at.ForObject(parent + "/" + object.name);
    in.AllowOnly(kObjectKeys);
    // JSON can write a NUL as an escape and std::string keeps it, so it has to be looked for. The
    // object is read on regardless.
    if (object.name.find('\0') != std::string::npos) {
      in.Problem("name", "a name may not hold a NUL character");
    }
    object.id = in.String("id");
    object.tag = in.String("tag", "Untagged");
    object.active = in.Bool("active", true);
    if (in.Has("position")) {
      if (const auto p = in.Numbers("position", 3, -kMaxCoordinate, kMaxCoordinate)) {
        object.pose.position = {(*p)[0], (*p)[1], (*p)[2]};
      }
    }
    object.pose.rotation = in.Number("rotation", 0.0F, -kMaxRotation, kMaxRotation);
    if (in.Has("scale")) {
      // One number scales all three axes alike, so 0.5 gives {0.5, 0.5, 0.5}; otherwise three
      // numbers are expected, and the pose keeps its default if they cannot be had.
      if (in.At("scale").is_number()) {
        const float k = in.Number("scale", 1.0F, -kMaxScale, kMaxScale);
        object.pose.scale = {k, k, k};
      } else if (const auto k = in.Numbers("scale", 3, -kMaxScale, kMaxScale)) {
        object.pose.scale = {(*k)[0], (*k)[1], (*k)[2]};
      }
    }
    // An absent key leaves the optional empty and the object without that part, while an empty
    // JSON object makes the part with its defaults.
    if (in.Has("image")) object.image = ReadImage(in.Child("image"));
    if (in.Has("button")) object.button = ReadButton(in.Child("button"));
    if (in.Has("collider")) object.collider = ReadCollider(in.Child("collider"));
    if (in.Has("body")) object.body = ReadBody(in.Child("body"));
    if (in.Has("animator")) {
      const JsonReader animator = in.Child("animator");
      animator.AllowOnly(kAnimatorKeys);
      object.animator = AnimatorDef{animator.String("controller"), animator.Bool("enabled", true)};
    }
    if (in.Has("sound")) {
      const JsonReader sound = in.Child("sound");
      sound.AllowOnly(kSoundKeys);
      // The clip is asked for with Required, unlike an animator's controller or a particle preset,
      // which may be missing.
      object.sound = SoundDef{sound.Required("clip", "the clip"), sound.Bool("loop", false),
                              sound.Bool("whileShown", false)};
    }
    if (in.Has("particles")) {
      const JsonReader particles = in.Child("particles");
      particles.AllowOnly(kParticlesKeys);
      object.particles = ParticlesDef{particles.String("preset")};
    }
    // Has keeps "not set", where a setting further up applies, apart from an empty text, which
    // means silence.
    if (in.Has("pressSound")) object.pressSound = in.String("pressSound");
    if (in.Has("scripts")) {
      if (!in.At("scripts").is_array()) {
        in.Problem("scripts", "expected an array");
      } else {
        for (std::size_t i = 0; i < in.At("scripts").size(); ++i) {
          object.scripts.push_back(ReadScript(in.Element("scripts", i)));
        }
      }
    }
    object.children = ReadList(in, "children", depth + 1);
    return object;
  }

  JsonDocument& document_;
};

}  // namespace

// Gives an empty spot when the scene has no source, as after a file that did not parse.
TextSpot SceneDef::SpotOf(const ObjectDef& object, std::string_view field) const {
  if (!source) return {};
  // A script field, "TYPE.NAME...", is written under the first script of that type that sets it.
  const auto dot = field.find('.');
  // "Buttons.items[2]" splits into type "Buttons" and name "items". "button.onClick[0].target" has
  // a dot too, but normally no script of type "button" sets "onClick", so it drops through to the
  // last line and is placed from the object itself.
  if (dot != std::string_view::npos) {
    const std::string_view type = field.substr(0, dot);
    const std::string_view rest = field.substr(dot + 1);
    const std::string_view name = rest.substr(0, rest.find('['));
    for (std::size_t i = 0; i < object.scripts.size(); ++i) {
      const ScriptDef& script = object.scripts[i];
      const bool sets = std::any_of(script.fields.begin(), script.fields.end(),
                                    [&](const FieldDef& f) { return f.name == name; });
      if (script.type == type && sets) {
        return source->SpotOf(object.pointer + "/scripts/" + std::to_string(i) + "/fields" +
                              PointerOfField(rest));
      }
    }
  }
  return source->SpotOf(object.pointer + PointerOfField(field));
}

namespace {

// Reads `text` into `scene`, adding its faults to `problems` in the order they are found.
void ReadInto(SceneDef& scene, std::string_view text, const ContentReader& read,
              std::vector<std::string>& problems) {
  const std::string& file = scene.file;
  std::optional<JsonDocument> parsed = JsonDocument::Parse(text, file, problems);
  if (!parsed) return;
  // Shared from the start because the readers below refer to this very object; handing the pointer
  // to the scene at the end does not move it.
  auto document = std::make_shared<JsonDocument>(std::move(*parsed));
  const JsonReader in(*document, problems);
  if (!in.RequireObject()) return;
  in.AllowOnly(kSceneKeys);
  if (!in.Has("objects") || !in.At("objects").is_array()) {
    in.Problem("objects", "expected an array of objects");
    return;
  }
  if (in.Has("pressSound")) scene.pressSound = in.String("pressSound");
  SceneReader reader(*document);
  // Takes the place of an empty `read`, which could not be called, and finds no file for any path.
  const ContentReader none = [](const std::string&) { return std::optional<std::string>(); };
  try {
    ExpandPrefabs(document->root()["objects"], file, read ? read : none);
  } catch (const ContentError& error) {
    // A fault of the scene stands where its object is written; a prefab file that could not
    // be read at all is a fault of that file.
    const bool here = error.file() == file;
    problems.push_back(FaultLine(error.file(), here ? reader.SpotOfPath(error.path()) : TextSpot{},
                                 error.path(), error.field(), error.problem()));
  }
  // Runs after a failed expansion as well, so faults in the other objects show up in the same
  // pass.
  scene.objects = reader.ReadList(in, "objects", 1);
  // Only the text is kept, for the spots of later faults; the tree has been read.
  document->root() = nullptr;
  // Set last: each early return above leaves the scene without a source and without objects.
  scene.source = std::move(document);
}

}  // namespace

SceneDef ReadScene(std::string_view text, const std::string& file, const std::string& name,
                   const ContentReader& read, std::vector<std::string>& problems) {
  SceneDef scene{name, file, {}, {}};
  // The caller may pass lines from earlier files; only those added from here on are put in order.
  // They need it because keys are checked in the order of the code, such as "id" before "image",
  // however the file has them.
  const std::size_t before = problems.size();
  ReadInto(scene, text, read, problems);
  InTextOrder(problems, before);
  return scene;
}

SceneDef ParseScene(std::string_view text, const std::string& file, const std::string& name,
                    const ContentReader& read) {
  // Starts empty, so any line in it is a fault of this scene; the partly read scene is then
  // dropped and the lines are joined by newlines, with none at the end.
  std::vector<std::string> problems;
  SceneDef scene = ReadScene(text, file, name, read, problems);
  if (problems.empty()) return scene;
  std::string lines;
  for (const std::string& line : problems)
    lines += (lines.empty() ? "" : "\n") + line;
  throw ContentError(lines);
}

}  // namespace toyroom::runtime
