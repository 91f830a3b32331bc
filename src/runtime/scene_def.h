#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "scene/math.h"
#include "scene/parts.h"

namespace toyroom::runtime {

// What content can create, with the defaults that a file may leave out. The JSON reader
// fills these; the builder turns them into a scene.

// A reference written in content: "#id" names the object with that id, "/a/b" the object at
// that path from the scene root. Empty means no object (null in JSON).
using RefText = std::string;

struct BindingDef {
  RefText target;           // the object that carries the script
  std::string script;       // its type name
  std::int32_t index = 0;   // which of several scripts of that type on the object
  std::string handler;
};

struct ImageDef {
  float width = 0.0F;
  float height = 0.0F;
  std::string source;
  scene::Color color;
  bool enabled = true;
  bool blocksPointer = false;
};

struct ButtonDef {
  bool enabled = true;
  std::vector<BindingDef> onClick;
};

struct ColliderDef {
  float width = 0.0F;
  float height = 0.0F;
  float offsetX = 0.0F;
  float offsetY = 0.0F;
  bool enabled = true;
  bool sensor = false;
};

struct BodyDef {
  scene::BodyType type = scene::BodyType::kDynamic;
  float gravityScale = 1.0F;
  std::int32_t constraints = 0;
};

struct AnimatorDef {
  std::string controller;
  bool enabled = true;
};

struct SoundDef {
  std::string clip;
  bool loop = false;
  bool whileShown = false;
};

struct ParticlesDef {
  std::string preset;
};

using FieldDefValue = std::variant<RefText, std::vector<RefText>, std::int32_t>;

struct FieldDef {
  std::string name;
  FieldDefValue value;
};

struct ScriptDef {
  std::string type;
  std::vector<FieldDef> fields;
};

struct ObjectDef {
  std::string name;
  std::string id;
  std::string tag = "Untagged";
  bool active = true;
  scene::Pose pose;
  std::optional<ImageDef> image;
  std::optional<ButtonDef> button;
  std::optional<ColliderDef> collider;
  std::optional<BodyDef> body;
  std::optional<AnimatorDef> animator;
  std::optional<SoundDef> sound;
  std::optional<ParticlesDef> particles;
  // The press sound of the buttons at and below this object (the nearest one set wins);
  // empty for silence.
  std::optional<std::string> pressSound;
  std::vector<ScriptDef> scripts;
  std::vector<ObjectDef> children;
};

struct SceneDef {
  std::string name;
  std::string file;  // content-relative, for messages
  std::vector<ObjectDef> objects;
  // The scene's default press sound, over the game's; empty for silence.
  std::optional<std::string> pressSound = std::nullopt;
};

}  // namespace toyroom::runtime
