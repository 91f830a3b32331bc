/*
 * Reads typed values out of parsed JSON and turns each fault into a line in a shared problem list
 * instead of throwing. The scalar getters share one path: a missing key gives the fallback
 * quietly, while a wrong type or range is reported and then gives the fallback. Child and Nested
 * make readers further down that extend the field path and write to the same list. The parse
 * functions at the end turn the library's exceptions into messages.
 */
#include "runtime/json_reader.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "runtime/content_error.h"

namespace toyroom::runtime {

using nlohmann::json;

namespace {

// The decimal text has six places, so trailing zeros go, and then a bare point: 0.5 goes from
// "0.500000" to "0.5", and 2 from "2.000000" through "2." to "2". The largest float as `max`
// stands for no upper limit.
std::string Range(float min, float max) {
  auto text = [](float value) {
    std::string out = std::to_string(value);
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') out.pop_back();
    return out;
  };
  if (max == std::numeric_limits<float>::max()) return "at least " + text(min);
  return "from " + text(min) + " to " + text(max);
}

}  // namespace

// Keeps pointers to the node, file name and problem list, so all three must outlive the reader and
// those made from it; only the field path is its own.
JsonReader::JsonReader(const json& node, const std::string& file, std::string field,
                       std::vector<std::string>& problems)
    : node_(&node), file_(&file), field_(std::move(field)), problems_(&problems) {}

void JsonReader::Problem(std::string_view key, const std::string& what) const {
  // The error object is built just for its text and is not thrown.
  problems_->push_back(ContentError(*file_, "", Join(key), what).what());
}

// With the field "a", key "b" gives "a.b", key "[2]" gives "a[2]", and an empty key gives "a"
// itself.
std::string JsonReader::Join(std::string_view key) const {
  if (key.empty()) return field_;
  if (field_.empty()) return std::string(key);
  return key.front() == '[' ? field_ + std::string(key) : field_ + "." + std::string(key);
}

bool JsonReader::RequireObject() const {
  if (node_->is_object()) return true;
  Problem("", "expected an object");
  return false;
}

void JsonReader::AllowOnly(std::initializer_list<std::string_view> keys) const {
  if (!node_->is_object()) return;
  for (const auto& [key, value] : node_->items()) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) Problem(key, "unknown key");
  }
}

bool JsonReader::Has(const char* key) const {
  return node_->is_object() && node_->contains(key);
}

// The key must exist, since the library's `at` throws otherwise. Numbers and Child come here
// without a Has test, so their callers must know that the key is there.
const json& JsonReader::At(const char* key) const {
  return node_->at(key);
}

std::string JsonReader::String(const char* key, std::string fallback) const {
  if (!Has(key)) return fallback;
  if (!At(key).is_string()) {
    Problem(key, "expected a string");
    return fallback;
  }
  return At(key).get<std::string>();
}

bool JsonReader::Bool(const char* key, bool fallback) const {
  if (!Has(key)) return fallback;
  if (!At(key).is_boolean()) {
    Problem(key, "expected true or false");
    return fallback;
  }
  return At(key).get<bool>();
}

float JsonReader::Number(const char* key, float fallback, float min, float max) const {
  if (!Has(key)) return fallback;
  if (!At(key).is_number()) {
    Problem(key, "expected a number");
    return fallback;
  }
  const double value = At(key).get<double>();
  // Compared as a double before narrowing, so 1e300 is rejected rather than squeezed into a float.
  // The negated form also rejects NaN, which fails both comparisons.
  if (!(value >= min && value <= max)) {
    Problem(key, "expected a number " + Range(min, max));
    return fallback;
  }
  return static_cast<float>(value);
}

std::int32_t JsonReader::Int(const char* key, std::int32_t fallback, std::int32_t min,
                             std::int32_t max) const {
  if (!Has(key)) return fallback;
  // Goes by how the number was written: 3.0 is stored as a floating-point value and is refused.
  if (!At(key).is_number_integer()) {
    Problem(key, "expected a whole number");
    return fallback;
  }
  // Sixty-four bits hold 3000000000 as it is, so it fails the range test instead of wrapping to a
  // negative value.
  const auto value = At(key).get<std::int64_t>();
  if (value < min || value > max) {
    Problem(key,
            "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return fallback;
  }
  return static_cast<std::int32_t>(value);
}

std::optional<std::vector<float>> JsonReader::Numbers(const char* key, std::size_t count) const {
  const json& value = At(key);
  if (!value.is_array() || value.size() != count ||
      !std::all_of(value.begin(), value.end(), [](const json& n) { return n.is_number(); })) {
    Problem(key, "expected an array of " + std::to_string(count) + " numbers");
    return std::nullopt;
  }
  std::vector<float> numbers;
  for (const json& n : value) {
    numbers.push_back(n.get<float>());
  }
  return numbers;
}

JsonReader JsonReader::Child(const char* key) const {
  JsonReader child(At(key), *file_, Join(key), *problems_);
  // The result is not needed: on a node that is no object, Has is false for any key, so the
  // child's scalar getters return their fallbacks without further reports.
  child.RequireObject();
  return child;
}

// Does not check the node's kind, so it also suits array elements, with a field such as "[0]".
JsonReader JsonReader::Nested(const json& node, const std::string& field) const {
  return JsonReader(node, *file_, Join(field), *problems_);
}

std::optional<json> TryParseJson(std::string_view text, std::string& problem) {
  try {
    return json::parse(text);
  } catch (const json::parse_error& error) {
    problem = "malformed JSON at byte " + std::to_string(error.byte);
  } catch (const json::exception&) {
    // The reader throws other kinds too, for a number too large for a double.
    problem = "malformed JSON: a number too large to read";
  }
  return std::nullopt;
}

std::optional<json> ParseJson(std::string_view text, const std::string& file,
                              std::vector<std::string>& problems) {
  std::string problem;
  std::optional<json> root = TryParseJson(text, problem);
  if (!root) problems.push_back(ContentError(file, "", "", problem).what());
  return root;
}

}  // namespace toyroom::runtime
