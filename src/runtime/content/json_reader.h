#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/content/content_error.h"
#include "runtime/core/content_words.h"

namespace toyroom::runtime {

// Deeper JSON than this is refused while parsing: the shipped files nest 17 levels, and
// everything that walks a document afterwards may then recurse without fear for the stack.
inline constexpr int kMaxJsonDepth = 128;

// One content file parsed, knowing where each of its values stands so that a fault can name
// its line and column. Every content file (app.json, scenes, prefabs, controllers, presets) is
// parsed through here.
class JsonDocument {
 public:
  // The document, or nothing after reporting why: malformed JSON (with the line and column
  // where it goes wrong), a number beyond a double, or nesting deeper than kMaxJsonDepth.
  static std::optional<JsonDocument> Parse(std::string_view text, const std::string& file,
                                           std::vector<std::string>& problems);

  JsonDocument(JsonDocument&&) noexcept;
  JsonDocument& operator=(JsonDocument&&) noexcept;
  ~JsonDocument();

  const std::string& file() const { return file_; }
  nlohmann::json& root() { return *root_; }
  const nlohmann::json& root() const { return *root_; }

  // Where the value at `pointer` ("/objects/0/name": keys with "~" and "/" written "~0" and
  // "~1") is written: its key for an object member. A value inside an object that held a
  // "prefab" key stands where that object does, since prefab expansion rewrites it; a value
  // not written in the text stands where its nearest written ancestor does. The spots are
  // found on the first call, by reading the text again: good content never pays for them.
  TextSpot SpotOf(std::string_view pointer) const;

  // `key` as one step of a pointer.
  static std::string Step(std::string_view key);

 private:
  JsonDocument(std::string text, std::string file);

  std::string text_;
  std::string file_;
  std::unique_ptr<nlohmann::json> root_;  // a stable address: readers point into it
  struct Spots {
    std::unordered_map<std::string, TextSpot> at;
    std::unordered_set<std::string> instances;
  };
  mutable std::unique_ptr<Spots> spots_;
};

// The pointer below an object of a field path as faults name it: "button.onClick[0].target"
// is "/button/onClick/0/target".
std::string PointerOfField(std::string_view field);

// Reads one JSON value of a document and knows where it stands: its file, the object path
// of the scene object it belongs to, the field path inside that object, and its place in the
// document for line and column. A fault is added to the shared list as one line and the read
// goes on with the fallback, so one pass over a file reports all its faults.
class JsonReader {
 public:
  JsonReader(const JsonDocument& document, std::vector<std::string>& problems);

  void Problem(std::string_view key, const std::string& what) const;
  // Where `key` of this value is written (this value's own spot for an empty key).
  TextSpot SpotOf(std::string_view key) const;
  std::string Join(std::string_view key) const;

  // False (after reporting) when the node is not an object.
  bool RequireObject() const;
  void AllowOnly(std::span<const std::string_view> keys) const;
  bool Has(std::string_view key) const;
  const nlohmann::json& At(std::string_view key) const;

  std::string String(std::string_view key, std::string fallback = {}) const;
  // A string that must be there and not be empty; `what` names it for the author ("the clip").
  std::string Required(std::string_view key, const std::string& what) const;
  bool Bool(std::string_view key, bool fallback) const;
  // One of the words of `words` ("dynamic", "kinematic" or "static").
  template <class Value, std::size_t N>
  Value Choice(std::string_view key, const std::array<Word<Value>, N>& words,
               Value fallback) const {
    if (!Has(key)) return fallback;
    if (const auto value = ValueOf(words, String(key))) return *value;
    if (At(key).is_string()) Problem(key, "expected " + Choices(words));
    return fallback;
  }
  // A number in [min, max].
  float Number(std::string_view key, float fallback, float min, float max) const;
  std::int32_t Int(std::string_view key, std::int32_t fallback, std::int32_t min,
                   std::int32_t max) const;
  // An array of exactly `count` numbers, each in [min, max], or nothing after reporting.
  std::optional<std::vector<float>> Numbers(std::string_view key, std::size_t count, float min,
                                            float max) const;
  // A reader of the object at `key` (reported when it is not one).
  JsonReader Child(std::string_view key) const;
  // A reader of the value at `key`, with no check of its kind.
  JsonReader Member(std::string_view key) const;
  // A reader of entry `index` of the array at `key`.
  JsonReader Element(std::string_view key, std::size_t index) const;
  // This reader, now naming the scene object at `path` with field paths starting afresh.
  JsonReader ForObject(std::string path) const;
  // This reader with field paths starting at `field` (script fields read as TYPE.FIELD).
  JsonReader Renamed(std::string field) const;

  const nlohmann::json& node() const { return *node_; }
  const std::string& file() const { return document_->file(); }
  const std::string& path() const { return path_; }
  const std::string& field() const { return field_; }
  const std::string& pointer() const { return pointer_; }
  const JsonDocument& document() const { return *document_; }
  std::vector<std::string>& problems() const { return *problems_; }

 private:
  JsonReader(const JsonReader& parent, const nlohmann::json& node, std::string field,
             std::string pointer);

  const JsonDocument* document_;
  const nlohmann::json* node_;
  std::string path_;
  std::string field_;
  std::string pointer_;
  std::vector<std::string>* problems_;
};

// Puts the faults of one file added to `problems` since `from` in the order they stand in the
// file (a file's keys are read in sorted order), so an author reads them top to bottom.
void InTextOrder(std::vector<std::string>& problems, std::size_t from);

// Reads a small content file (an animator controller, a particle preset) that is one object
// with only `keys` in it: `read` makes the value from the reader of that object. A file with
// any fault gives nothing, so half-read content never reaches the game; its faults are added to
// `problems` in text order.
template <class Read>
auto ReadObjectFile(std::string_view text, const std::string& file,
                    std::span<const std::string_view> keys, std::vector<std::string>& problems,
                    Read read) -> std::optional<std::invoke_result_t<Read&, const JsonReader&>> {
  const std::size_t before = problems.size();
  const std::optional<JsonDocument> document = JsonDocument::Parse(text, file, problems);
  if (!document) return std::nullopt;
  const JsonReader in(*document, problems);
  if (!in.RequireObject()) return std::nullopt;
  in.AllowOnly(keys);
  auto value = read(in);
  InTextOrder(problems, before);
  if (problems.size() != before) return std::nullopt;
  return value;
}

// The parsed document, or nothing with `problem` saying why and where ("malformed JSON at line
// 3, column 7: ..."), for readers that report in their own way (prefab files).
std::optional<nlohmann::json> TryParseJson(std::string_view text, std::string& problem);

}  // namespace toyroom::runtime
