#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/content/content_error.h"
#include "scene/math.h"
#include "scene/parts.h"

namespace toyroom::runtime {

// What content can create, with the defaults that a file may leave out. The JSON reader
// fills these; the builder turns them into a scene.
//
// Every number has a range, and a number outside it is a content fault with its line: the
// bounds lie far beyond what any place uses (a screen is 1280 x 720 units of UI) and well
// inside what the physics and the renderer can take, so a typo such as 1e19 can never reach
// them. Lengths are in the parent's local units; angles in degrees, counter-clockwise.
inline constexpr float kMaxCoordinate = 100000.0F;  // |position|, |offset|
inline constexpr float kMaxExtent = 10000.0F;       // image and collider sizes, 0 and up
inline constexpr float kMaxRotation = 3600.0F;      // |rotation|: ten turns either way
inline constexpr float kMaxScale = 100.0F;          // |scale| per axis; negative mirrors
inline constexpr float kMaxGravityScale = 100.0F;   // |gravityScale|
// Objects nested deeper than this (prefabs included) are a fault: the busiest place nests 7,
// and everything that walks the tree may then recurse.
inline constexpr int kMaxObjectDepth = 48;
// Scripts may pick among this many scripts of one type on a target.
inline constexpr std::int32_t kMaxBindingIndex = 99;

// A reference written in content: "#id" names the object with that id, "/a/b" the object at
// that path from the scene root. Empty means no object (null in JSON).
using RefText = std::string;

struct BindingDef {
  RefText target;          // the object that carries the script
  std::string script;      // its type name
  std::int32_t index = 0;  // which of several scripts of that type on the object, 0..99
  std::string handler;     // a handler that type names in its ScriptType, case included
};

struct ImageDef {
  float width = 0.0F;   // local units, 0..kMaxExtent
  float height = 0.0F;  // local units, 0..kMaxExtent
  std::string source;   // an SVG or PNG path; empty draws a plain colour
  scene::Color color;   // each channel 0..1
  bool enabled = true;  // a disabled image is not drawn, and the pointer does not pick by it
  // A covering picture: it takes every tap on its whole rectangle, so nothing under it is
  // picked, and receives none itself.
  bool blocksPointer = false;
  // Picked over the whole rectangle, see-through or not, for a button that must catch on its
  // area; otherwise only where the picture is opaque.
  bool pickRect = false;
};

struct ButtonDef {
  bool enabled = true;
  std::vector<BindingDef> onClick;
};

struct ColliderDef {
  float width = 0.0F;    // local units, 0..kMaxExtent
  float height = 0.0F;   // local units, 0..kMaxExtent
  float offsetX = 0.0F;  // local units, within kMaxCoordinate either way
  float offsetY = 0.0F;
  bool enabled = true;  // a disabled collider takes part in no contacts
  bool sensor = false;  // reports its contacts but pushes nothing (the family's hands)
};

struct BodyDef {
  scene::BodyType type = scene::BodyType::kDynamic;
  float gravityScale = 1.0F;     // times the world's gravity, within kMaxGravityScale either way
  std::int32_t constraints = 0;  // 0..7: 1 freezes x, 2 freezes y, 4 freezes rotation
};

struct AnimatorDef {
  std::string controller;  // a controller file's content path; a missing one animates nothing
  bool enabled = true;     // a disabled animator holds its pose until enabled
};

struct SoundDef {
  std::string clip;   // a WAV content path, never empty
  bool loop = false;  // plays over and over until stopped, instead of once
  // Played by the game whenever the object comes into the hierarchy and stopped when it leaves,
  // with no script asking.
  bool whileShown = false;
};

struct ParticlesDef {
  std::string preset;  // a particle preset's content path; a missing one emits nothing
};

// A counter's start value may be any 32-bit whole number.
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
  std::string name;              // matched exactly by scripts: spaces and case count
  std::string id;                // unique in its file, for "#id" references; may be empty
  std::string tag = "Untagged";  // what scripts test beside the name ("Player", ...)
  bool active = true;            // the object's own flag; a parent's can still hide it
  // Position within kMaxCoordinate, rotation within kMaxRotation, scale within kMaxScale.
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
  std::vector<ObjectDef> children;  // in drawing order: later siblings draw over earlier ones
  // Where the object is written in its scene file, for the builder's faults.
  std::string pointer;
};

class JsonDocument;

struct SceneDef {
  std::string name;
  std::string file;  // content-relative, for messages
  std::vector<ObjectDef> objects;
  // The scene's default press sound, over the game's; empty for silence.
  std::optional<std::string> pressSound = std::nullopt;
  // The file as read, so faults found after reading can still name their line.
  std::shared_ptr<const JsonDocument> source = nullptr;

  // Where `field` of `object` is written: "button.onClick[0].target", or "Buttons.items[2]"
  // for a field of the object's first Buttons script that sets it.
  TextSpot SpotOf(const ObjectDef& object, std::string_view field) const;
};

}  // namespace toyroom::runtime
