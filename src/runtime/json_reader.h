#pragma once

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toyroom::runtime {

// Reads one JSON object of a controller or preset file and knows where it stands, so each
// fault becomes one line: FILE: -: FIELD: what is wrong. A fault is added to the shared list
// and the read goes on with the fallback, so one pass over a file reports all its faults.
class JsonReader {
 public:
  JsonReader(const nlohmann::json& node, const std::string& file, std::string field,
             std::vector<std::string>& problems);

  void Problem(std::string_view key, const std::string& what) const;
  std::string Join(std::string_view key) const;

  // False (after reporting) when the node is not an object.
  bool RequireObject() const;
  void AllowOnly(std::initializer_list<std::string_view> keys) const;
  bool Has(const char* key) const;
  const nlohmann::json& At(const char* key) const;

  std::string String(const char* key, std::string fallback = {}) const;
  bool Bool(const char* key, bool fallback) const;
  // A number in [min, max].
  float Number(const char* key, float fallback, float min, float max) const;
  std::int32_t Int(const char* key, std::int32_t fallback, std::int32_t min,
                   std::int32_t max) const;
  // An array of exactly `count` numbers, or nothing after reporting.
  std::optional<std::vector<float>> Numbers(const char* key, std::size_t count) const;
  // A reader of the object at `key` (reported when it is not one).
  JsonReader Child(const char* key) const;
  // A reader of `node`, which stands at `field` below this one.
  JsonReader Nested(const nlohmann::json& node, const std::string& field) const;

  const nlohmann::json& node() const { return *node_; }
  const std::string& file() const { return *file_; }
  const std::string& field() const { return field_; }
  std::vector<std::string>& problems() const { return *problems_; }

 private:
  const nlohmann::json* node_;
  const std::string* file_;
  std::string field_;
  std::vector<std::string>* problems_;
};

// The parsed document, or nothing with `problem` saying why ("malformed JSON at byte N", or a
// number too large to read). Every content file is parsed through here.
std::optional<nlohmann::json> TryParseJson(std::string_view text, std::string& problem);

// The parsed document, or nothing after reporting "malformed JSON at byte N".
std::optional<nlohmann::json> ParseJson(std::string_view text, const std::string& file,
                                        std::vector<std::string>& problems);

}  // namespace toyroom::runtime
