/*
 * Turns a parsed SceneDef into live objects in a Scene, collecting faults as it goes rather than
 * stopping at the first. Build runs in passes whose order matters: Create makes the whole tree
 * with parts and scripts, the path table is then filled from the finished tree, BindScripts sets
 * script fields, and BindButtons connects clicks. References can therefore point forward, to
 * objects written later in the scene. The passes share the id and path tables and the list of
 * created objects, and Problem uses the object-to-definition map to find where a fault is written.
 */
#include "runtime/content/scene_builder.h"

#include <unordered_map>

#include "runtime/content/content_error.h"

namespace toyroom::runtime {

namespace {

using scene::FieldKind;
using scene::Object;

// Pairs a definition with the object made from it, for the passes after creation. Both pointers
// are borrowed: `def` points into the SceneDef, which must stay unmoved while the Builder runs,
// and `object` is the one the Scene returned.
struct Pending {
  const ObjectDef* def;
  Object* object;
};

class Builder {
 public:
  Builder(const SceneDef& def, const scene::ScriptRegistry& registry, Scene& scene,
          std::vector<std::string>& problems)
      : def_(def), registry_(registry), scene_(scene), problems_(problems) {}

  void Build() {
    if (def_.pressSound) {
      // The current set is copied and written back with just the press sound replaced, so the
      // scene's other touch sounds stay as they were.
      TouchSounds sounds = scene_.touchSounds();
      sounds.press = *def_.pressSound;
      scene_.SetTouchSounds(std::move(sounds));
    }
    for (const ObjectDef& object : def_.objects)
      Create(object, nullptr, nullptr);
    // Paths are resolved against the finished tree; the first object in drawing order wins.
    for (Object* object : scene_.DrawOrder())
      paths_.emplace(object->Path(), object);
    // Needs ids_ and paths_ complete, since a field may name an object created after the one that
    // holds it.
    for (const Pending& pending : created_)
      BindScripts(pending);
    for (const Pending& pending : created_)
      BindButtons(pending);
  }

 private:
  // Adds one fault line with the object's path and, through its definition, the place in the file.
  // Create must have entered the object in defs_ first; otherwise the line gets a blank spot.
  void Problem(const Object& object, const std::string& field, const std::string& what) {
    const auto def = defs_.find(&object);
    const TextSpot spot = def == defs_.end() ? TextSpot{} : def_.SpotOf(*def->second, field);
    problems_.push_back(FaultLine(def_.file, spot, object.Path(), field, what));
  }

  // `press` is the nearest press sound set on an ancestor, or null.
  void Create(const ObjectDef& def, Object* parent, const std::string* press) {
    Object& object = scene_.Create(def.name, parent);
    defs_.emplace(&object, &def);
    // Changes just this call's copy of the pointer, so the sound reaches this object and its
    // descendants but not its siblings. If a room sets a.wav and a panel in it sets b.wav, buttons
    // under the panel get b.wav and the room's other buttons a.wav. An empty string still makes
    // `press` non-null, so silence overrides an ancestor's sound.
    if (def.pressSound) press = &*def.pressSound;
    if (def.button && press != nullptr) scene_.SetPressSound(object, *press);
    object.SetTag(def.tag);
    object.SetActive(def.active);
    object.SetLocalPosition(def.pose.position);
    object.SetLocalRotation(def.pose.rotation);
    object.SetLocalScale(def.pose.scale);
    if (!def.id.empty()) {
      // emplace keeps the first entry, so "#id" goes on meaning the first object with that id. The
      // later object is still built, and its duplicate id reported.
      if (!ids_.emplace(def.id, &object).second) {
        Problem(object, "id", "duplicate id " + Quote(def.id));
      }
    }
    if (def.image) {
      scene::Image& image = object.AddImage();
      image.width = def.image->width;
      image.height = def.image->height;
      image.source = def.image->source;
      image.blocksPointer = def.image->blocksPointer;
      image.pickRect = def.image->pickRect;
      image.SetColor(def.image->color);
      image.SetEnabled(def.image->enabled);
    }
    if (def.button) object.AddButton().SetEnabled(def.button->enabled);
    if (def.collider) {
      scene::BoxCollider& collider = object.AddCollider();
      collider.width = def.collider->width;
      collider.height = def.collider->height;
      collider.offsetX = def.collider->offsetX;
      collider.offsetY = def.collider->offsetY;
      collider.sensor = def.collider->sensor;
      collider.SetEnabled(def.collider->enabled);
    }
    if (def.body) {
      scene::Body& body = object.AddBody();
      body.SetType(def.body->type);
      body.SetGravityScale(def.body->gravityScale);
      body.SetConstraints(def.body->constraints);
    }
    if (def.animator) {
      scene::Animator& animator = object.AddAnimator();
      animator.controller = def.animator->controller;
      animator.SetEnabled(def.animator->enabled);
    }
    if (def.sound) {
      scene::Sound& sound = object.AddSound();
      sound.clip = def.sound->clip;
      sound.loop = def.sound->loop;
      sound.whileShown = def.sound->whileShown;
    }
    if (def.particles) object.AddParticles().preset = def.particles->preset;
    for (std::size_t i = 0; i < def.scripts.size(); ++i) {
      const scene::ScriptType* type = registry_.Find(def.scripts[i].type);
      if (type == nullptr) {
        Problem(object, "scripts[" + std::to_string(i) + "]",
                "unknown script " + Quote(def.scripts[i].type));
        // An unknown script leaves no placeholder on the object, so from here on the object's
        // script list can be shorter than the definition's. BindScripts allows for that.
        continue;
      }
      scene_.AddScript(object, *type);
    }
    // Parents are listed before their children, so the later passes visit objects, and report
    // faults, in the order the definitions are written.
    created_.push_back({&def, &object});
    for (const ObjectDef& child : def.children)
      Create(child, &object, press);
  }

  // The object a reference names, or null after reporting it.
  Object* Resolve(const Object& from, const std::string& field, const RefText& ref) {
    // The first characters choose the lookup: the id table without the "#", the path table with
    // its leading "/" kept, or a walk from `from`. An empty reference matches none of these and is
    // reported, so callers that accept "no object" must test for empty first, as BindField does.
    Object* target = nullptr;
    if (ref.starts_with('#')) {
      const auto at = ids_.find(ref.substr(1));
      if (at != ids_.end()) target = at->second;
    } else if (ref.starts_with('/')) {
      const auto at = paths_.find(ref);
      if (at != paths_.end()) target = at->second;
    } else if (ref == "." || ref.starts_with("./") || ref.starts_with("../") || ref == "..") {
      target = Relative(from, ref);
    } else {
      Problem(from, field,
              "reference " + Quote(ref) + " must start with # (an id), / (a path) or ./ or ../");
      return nullptr;
    }
    if (target == nullptr) Problem(from, field, "dangling reference " + Quote(ref));
    return target;
  }

  // Walks "./a/b" or "../a" from `from`, the object that holds the reference.
  static Object* Relative(const Object& from, const std::string& ref) {
    Object* at = const_cast<Object*>(&from);
    std::size_t start = 0;
    while (at != nullptr && start < ref.size()) {
      // With no further slash, find gives npos and min cuts it to the length, so the last step is
      // read to the end and `start` then passes the size, ending the loop. From /Room/Lamp,
      // "../Door" goes up to Room, then down to its child Door.
      const std::size_t end = std::min(ref.find('/', start), ref.size());
      const std::string step = ref.substr(start, end - start);
      if (step == "..") {
        // Going above the root gives null, which ends the walk and makes Resolve report a dangling
        // reference.
        at = at->parent();
      } else if (step != "." && !step.empty()) {
        at = at->FindChild(step);
      }
      start = end + 1;
    }
    // The hidden root may be passed through ("../sibling") but never named.
    return at != nullptr && at->parent() == nullptr ? nullptr : at;
  }

  // Checks that `target` has the part a sound, particle or body field needs.
  bool HasPart(const Object& from, const std::string& field, FieldKind kind, const Object& target) {
    // A plain object reference needs no part and passes as it is. The integer and array kinds
    // would fail here, but BindField handles them without calling this.
    const bool ok = (kind == FieldKind::kSound && target.findSound() != nullptr) ||
                    (kind == FieldKind::kParticles && target.findParticles() != nullptr) ||
                    (kind == FieldKind::kBody && target.findBody() != nullptr) ||
                    kind == FieldKind::kObject;
    if (!ok) {
      Problem(from, field,
              Quote(target.Path()) + " has no " + std::string(scene::FieldKindName(kind)));
    }
    return ok;
  }

  // Checks that the value's stored type fits the field's kind and writes it through info.set. A
  // value of the wrong type is reported and not written, so the script keeps what it had. An empty
  // reference is written as null without a fault.
  void BindField(Object& object, scene::Script& script, const scene::FieldInfo& info,
                 const FieldDef& field, const std::string& spot) {
    const std::string kindName(scene::FieldKindName(info.kind));
    switch (info.kind) {
      case FieldKind::kInt: {
        const auto* number = std::get_if<std::int32_t>(&field.value);
        if (number == nullptr) return Problem(object, spot, "expected an integer");
        info.set(script, *number);
        return;
      }
      case FieldKind::kObjectArray: {
        const auto* refs = std::get_if<std::vector<RefText>>(&field.value);
        if (refs == nullptr) return Problem(object, spot, "expected an array of objects");
        std::vector<Object*> targets;
        for (std::size_t i = 0; i < refs->size(); ++i) {
          const RefText& ref = (*refs)[i];
          // An entry that is null or can't be resolved still takes its place as a null, so later
          // entries keep their index and the length check in BindScripts counts it.
          targets.push_back(
              ref.empty() ? nullptr : Resolve(object, spot + "[" + std::to_string(i) + "]", ref));
        }
        info.set(script, targets);
        return;
      }
      case FieldKind::kObject:
      case FieldKind::kSound:
      case FieldKind::kParticles:
      case FieldKind::kBody: {
        const auto* ref = std::get_if<RefText>(&field.value);
        if (ref == nullptr) return Problem(object, spot, "expected one " + kindName + " reference");
        Object* target = ref->empty() ? nullptr : Resolve(object, spot, *ref);
        // An object without the needed part has been reported by HasPart and is bound as null, so
        // the script isn't given a target that lacks it.
        if (target != nullptr && !HasPart(object, spot, info.kind, *target)) target = nullptr;
        info.set(script, target);
        return;
      }
    }
  }

  void BindScripts(const Pending& pending) {
    // `i` counts definitions and `next` counts scripts really added. With definitions [unknown,
    // Door], Door is i = 1 but scripts()[0]. The test below must skip the same entries Create
    // skipped, or fields would go to the wrong script.
    std::size_t next = 0;
    for (std::size_t i = 0; i < pending.def->scripts.size(); ++i) {
      const ScriptDef& def = pending.def->scripts[i];
      if (registry_.Find(def.type) == nullptr) continue;
      scene::Script& script = *pending.object->scripts()[next++];
      const std::string prefix = def.type + ".";
      for (const FieldDef& field : def.fields) {
        const scene::FieldInfo* info = script.type().FindField(field.name);
        if (info == nullptr) {
          Problem(*pending.object, prefix + field.name, "unknown field of " + def.type);
          continue;
        }
        BindField(*pending.object, script, *info, field, prefix + field.name);
      }
      // Runs after the fields are set and reads the value back from the script, so an array that
      // content left out is checked as well as one that is too short.
      for (const scene::FieldInfo& info : script.type().fields()) {
        if (info.kind != FieldKind::kObjectArray || info.minLength == 0) continue;
        const auto value = std::get<std::vector<Object*>>(info.get(script));
        if (value.size() < info.minLength) {
          Problem(*pending.object, prefix + info.name,
                  "array has " + std::to_string(value.size()) + " entries, the script needs " +
                      std::to_string(info.minLength));
        }
      }
    }
  }

  void BindButtons(const Pending& pending) {
    if (!pending.def->button) return;
    const auto& bindings = pending.def->button->onClick;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
      const BindingDef& binding = bindings[i];
      const std::string spot = "button.onClick[" + std::to_string(i) + "]";
      Object* target = Resolve(*pending.object, spot + ".target", binding.target);
      if (target == nullptr) continue;
      scene::Script* script = nullptr;
      // Counts scripts of the wanted type only, as the name test comes first and guards the
      // increment. On an object with Door, Lamp, Door, index 1 skips the first Door (0 is not 1),
      // passes Lamp uncounted and takes the second Door.
      std::int32_t seen = 0;
      for (const auto& candidate : target->scripts()) {
        if (candidate->type().name() == binding.script && seen++ == binding.index) {
          script = candidate.get();
        }
      }
      if (script == nullptr) {
        Problem(*pending.object, spot + ".script",
                Quote(target->Path()) + " has no " + binding.script + " script" +
                    (binding.index > 0 ? " number " + std::to_string(binding.index) : ""));
        continue;
      }
      if (!scene_.Bind(*pending.object, *script, binding.handler)) {
        Problem(*pending.object, spot + ".handler",
                binding.script + " has no handler " + Quote(binding.handler));
      }
    }
  }

  const SceneDef& def_;
  const scene::ScriptRegistry& registry_;
  Scene& scene_;
  std::vector<std::string>& problems_;
  // Filled during Create, keyed without the "#".
  std::unordered_map<std::string, Object*> ids_;
  // Filled once after creation, since the whole tree must stand before drawing order can settle
  // which of several objects with one path is kept.
  std::unordered_map<std::string, Object*> paths_;
  std::vector<Pending> created_;
  // Leads Problem from a live object back to its definition, which knows its place in the file.
  std::unordered_map<const Object*, const ObjectDef*> defs_;
};

}  // namespace

void BuildScene(const SceneDef& def, const scene::ScriptRegistry& registry, Scene& scene,
                std::vector<std::string>& problems) {
  Builder(def, registry, scene, problems).Build();
}

}  // namespace toyroom::runtime
