#include "runtime/content/json_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

namespace toyroom::runtime {

using nlohmann::json;

namespace {

// A character iterator that tells the parser's events how far the lexer has read, so each
// event can find where its token began.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator(const char* at, const char** read) : at_(at), read_(read) {}
  reference operator*() const { return *at_; }
  CountingIterator& operator++() {
    *read_ = ++at_;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

 private:
  const char* at_;
  const char** read_;
};

bool IsNumberCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Builds the document (or, with `spots`, only records where each value stands) from the
// parser's events. The parser itself keeps no recursion; the depth limit keeps the readers
// that walk the result from recursing too deep.
class Builder : public nlohmann::json_sax<json> {
 public:
  Builder(std::string_view text, const char** read, json* root,
          std::unordered_map<std::string, TextSpot>* spots,
          std::unordered_set<std::string>* instances)
      : text_(text), read_(read), root_(root), spots_(spots), instances_(instances) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') lineStarts_.push_back(i + 1);
    }
  }

  bool null() override { return Value(nullptr, Consumed() - 4); }
  bool boolean(bool value) override { return Value(value, Consumed() - (value ? 4 : 5)); }
  bool number_integer(number_integer_t value) override { return Value(value, NumberStart()); }
  bool number_unsigned(number_unsigned_t value) override { return Value(value, NumberStart()); }
  bool number_float(number_float_t value, const string_t&) override {
    return Value(value, NumberStart());
  }
  bool string(string_t& value) override { return Value(std::move(value), StringStart()); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(json::object()); }
  bool start_array(std::size_t) override { return Open(json::array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t& key) override {
    Frame& frame = frames_.back();
    keyStart_ = StringStart();
    // A key twice is a fault, but the rest of the file still reads (the last one counts).
    if (frame.node != nullptr && frame.node->contains(key)) {
      repeated_.emplace_back(SpotAt(keyStart_),
                             "the key " + Quote(key) + " appears twice in one object");
    }
    // Names are compared whole, but C strings, file systems and terminals cut them at a NUL:
    // such a name could only ever match by accident.
    if (key.find('\0') != std::string::npos) {
      repeated_.emplace_back(SpotAt(keyStart_), "the key " + Quote(key) + " holds a NUL character");
    }
    if (instances_ != nullptr && key == "prefab") instances_->insert(frame.pointer);
    key_ = std::move(key);
    return true;
  }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& error) override {
    std::string what = error.what();
    if (error.id == 406) {
      what = "a number too large to read";
    } else if (const auto dash = what.find(" - "); dash != std::string::npos) {
      what = what.substr(dash + 3);
      // The lexer's echo of what it read can run to the whole text.
      const auto echo = what.find("; last read: '");
      const auto end = what.rfind("'; ");
      if (echo != std::string::npos && end != std::string::npos && end > echo) {
        what.erase(echo, end + 1 - echo);
      }
    } else if (const auto bracket = what.find("] "); bracket != std::string::npos) {
      what = what.substr(bracket + 2);
    }
    // The position counts characters read; the fault is at the last of them.
    return Fail(position == 0 ? 0 : position - 1, "malformed JSON: " + what);
  }

  // The first fault, when the text did not parse.
  const std::optional<std::pair<TextSpot, std::string>>& fault() const { return fault_; }
  // Keys written twice in one object, and keys holding a NUL: faults after which the rest of
  // the file still reads.
  const std::vector<std::pair<TextSpot, std::string>>& repeated() const { return repeated_; }

  TextSpot SpotAt(std::size_t offset) const {
    offset = std::min(offset, text_.size());
    const auto line = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    const std::size_t start = *std::prev(line);
    // Columns count characters, as editors do, not the bytes of UTF-8.
    const auto column =
        std::count_if(text_.begin() + static_cast<std::ptrdiff_t>(start),
                      text_.begin() + static_cast<std::ptrdiff_t>(offset),
                      [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return {static_cast<int>(line - lineStarts_.begin()), static_cast<int>(column) + 1};
  }

 private:
  struct Frame {
    json* node;           // null while only recording spots
    std::string pointer;  // empty while only building
    std::size_t next = 0;
  };

  std::size_t Consumed() const { return static_cast<std::size_t>(*read_ - text_.data()); }

  // The lexer has read one character past a number (unless the text ended there).
  std::size_t NumberStart() const {
    std::size_t end = Consumed();
    if (end > 0 && !IsNumberCharacter(text_[end - 1])) --end;
    while (end > 0 && IsNumberCharacter(text_[end - 1]))
      --end;
    return end;
  }

  // The lexer stands just past the closing quote; the opening one is the first quote before
  // it that no backslash escapes.
  std::size_t StringStart() const {
    std::size_t at = Consumed() - 1;
    while (at > 0) {
      --at;
      if (text_[at] != '"') continue;
      std::size_t slashes = 0;
      while (at > slashes && text_[at - 1 - slashes] == '\\')
        ++slashes;
      if (slashes % 2 == 0) return at;
    }
    return 0;
  }

  bool Fail(std::size_t offset, std::string what) {
    if (!fault_) fault_.emplace(SpotAt(offset), std::move(what));
    return false;
  }

  // Where a new value goes: its pointer (while recording) and the spot to record for it.
  bool Value(json value, std::size_t start) { return Place(std::move(value), start) != nullptr; }

  json* Place(json value, std::size_t start) {
    if (frames_.empty()) {
      if (spots_ != nullptr) spots_->emplace("", SpotAt(start));
      if (root_ == nullptr) return &scratch_;
      *root_ = std::move(value);
      return root_;
    }
    Frame& parent = frames_.back();
    const bool member = openObject_.back();
    if (spots_ != nullptr) {
      current_ =
          parent.pointer + "/" + (member ? JsonDocument::Step(key_) : std::to_string(parent.next));
      spots_->emplace(current_, SpotAt(member ? keyStart_ : start));
    }
    ++parent.next;
    json* placed = nullptr;
    if (parent.node != nullptr) {
      if (member) {
        placed = &((*parent.node)[key_] = std::move(value));
      } else {
        parent.node->push_back(std::move(value));
        placed = &parent.node->back();
      }
    }
    key_.clear();
    return placed == nullptr ? &scratch_ : placed;
  }

  bool Open(json empty) {
    if (frames_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
      return Fail(Consumed() - 1,
                  "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    }
    const bool object = empty.is_object();
    current_.clear();
    json* node = Place(std::move(empty), Consumed() - 1);
    frames_.push_back({root_ != nullptr ? node : nullptr, std::move(current_)});
    // While recording only there is no node to tell members from entries.
    openObject_.push_back(object);
    return true;
  }

  bool Close() {
    frames_.pop_back();
    openObject_.pop_back();
    return true;
  }

  std::string_view text_;
  const char** read_;
  json* root_;
  std::unordered_map<std::string, TextSpot>* spots_;
  std::unordered_set<std::string>* instances_;
  std::vector<std::size_t> lineStarts_{0};
  std::vector<Frame> frames_;
  std::vector<bool> openObject_;
  std::string key_;
  std::size_t keyStart_ = 0;
  std::string current_;
  json scratch_;
  std::optional<std::pair<TextSpot, std::string>> fault_;
  std::vector<std::pair<TextSpot, std::string>> repeated_;
};

using Fault = std::pair<TextSpot, std::string>;

struct Outcome {
  bool parsed = false;
  std::vector<Fault> faults;  // keys written twice, then where it stopped if it did
};

// Runs the parser over `text` into `root` (or, with `spots`, only records them).
Outcome Run(std::string_view text, json* root,
            std::unordered_map<std::string, TextSpot>* spots = nullptr,
            std::unordered_set<std::string>* instances = nullptr) {
  const char* read = text.data();
  Builder builder(text, &read, root, spots, instances);
  const CountingIterator first(text.data(), &read);
  const CountingIterator last(text.data() + text.size(), &read);
  Outcome outcome{json::sax_parse(first, last, &builder), builder.repeated()};
  if (!outcome.parsed) {
    outcome.faults.push_back(builder.fault().value_or(Fault{{}, "malformed JSON"}));
  }
  return outcome;
}

// The number of single-letter edits from `a` to `b`.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j)
    row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                        std::tolower(static_cast<unsigned char>(b[j - 1]));
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// "unknown key", with the key the author most likely meant when one is close ("colour" for
// "color", "Position" for "position").
std::string UnknownKey(std::string_view key, std::span<const std::string_view> keys) {
  std::string_view best;
  std::size_t distance = 3;  // more edits than this and a guess misleads more than it helps
  for (const std::string_view known : keys) {
    const std::size_t d = EditDistance(key, known);
    if (d < distance && d < known.size()) {
      best = known;
      distance = d;
    }
  }
  if (best.empty()) return "unknown key";
  return "unknown key (did you mean " + Quote(best) + "?)";
}

std::string Range(float min, float max) {
  auto text = [](float value) {
    if (std::fabs(value) >= 1e6F) {
      char out[32];
      std::snprintf(out, sizeof out, "%g", static_cast<double>(value));
      return std::string(out);
    }
    std::string out = std::to_string(value);
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') out.pop_back();
    return out;
  };
  if (max == std::numeric_limits<float>::max()) return "at least " + text(min);
  return "from " + text(min) + " to " + text(max);
}

}  // namespace

JsonDocument::JsonDocument(std::string text, std::string file)
    : text_(std::move(text)), file_(std::move(file)), root_(std::make_unique<json>()) {}
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

std::optional<JsonDocument> JsonDocument::Parse(std::string_view text, const std::string& file,
                                                std::vector<std::string>& problems) {
  JsonDocument document{std::string(text), file};
  const Outcome outcome = Run(document.text_, document.root_.get());
  for (const auto& [spot, what] : outcome.faults) {
    problems.push_back(FaultLine(file, spot, "", "", what));
  }
  // Keys written twice leave a document that can still be read for its other faults.
  if (!outcome.parsed) return std::nullopt;
  return document;
}

std::string JsonDocument::Step(std::string_view key) {
  std::string step;
  for (const char c : key) {
    if (c == '~') {
      step += "~0";
    } else if (c == '/') {
      step += "~1";
    } else {
      step += c;
    }
  }
  return step;
}

std::string PointerOfField(std::string_view field) {
  std::string pointer;
  std::string step;
  for (const char c : field) {
    if (c == '.' || c == '[' || c == ']') {
      if (!step.empty()) pointer += "/" + JsonDocument::Step(step);
      step.clear();
    } else {
      step += c;
    }
  }
  if (!step.empty()) pointer += "/" + JsonDocument::Step(step);
  return pointer;
}

TextSpot JsonDocument::SpotOf(std::string_view pointer) const {
  if (!spots_) {
    spots_ = std::make_unique<Spots>();
    Run(text_, nullptr, &spots_->at, &spots_->instances);
  }
  // The outermost prefab instance on the way down owns everything below it.
  for (std::size_t end = 0; end <= pointer.size(); ++end) {
    if (end < pointer.size() && pointer[end] != '/') continue;
    const std::string prefix(pointer.substr(0, end));
    if (spots_->instances.contains(prefix)) return spots_->at[prefix];
  }
  std::string at(pointer);
  while (true) {
    if (const auto found = spots_->at.find(at); found != spots_->at.end()) return found->second;
    if (at.empty()) return {};
    at.erase(at.rfind('/'));
  }
}

JsonReader::JsonReader(const JsonDocument& document, std::vector<std::string>& problems)
    : document_(&document), node_(&document.root()), problems_(&problems) {}

JsonReader::JsonReader(const JsonReader& parent, const json& node, std::string field,
                       std::string pointer)
    : document_(parent.document_),
      node_(&node),
      path_(parent.path_),
      field_(std::move(field)),
      pointer_(std::move(pointer)),
      problems_(parent.problems_) {}

void JsonReader::Problem(std::string_view key, const std::string& what) const {
  problems_->push_back(FaultLine(file(), SpotOf(key), path_, Join(key), what));
}

TextSpot JsonReader::SpotOf(std::string_view key) const {
  if (key.empty()) return document_->SpotOf(pointer_);
  // A key of this object as it stands, else a field path below it ("states.s.next").
  if (node_->is_object() && node_->contains(key)) {
    return document_->SpotOf(pointer_ + "/" + JsonDocument::Step(key));
  }
  return document_->SpotOf(pointer_ + PointerOfField(key));
}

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

void JsonReader::AllowOnly(std::span<const std::string_view> keys) const {
  if (!node_->is_object()) return;
  for (const auto& [key, value] : node_->items()) {
    // Editors find a file's schema through "$schema" (a prefab's lands on the object that
    // instances it); the game has no use for it.
    if (key == "$schema") continue;
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      Problem(key, UnknownKey(key, keys));
    }
  }
}

bool JsonReader::Has(std::string_view key) const {
  return node_->is_object() && node_->contains(key);
}

const json& JsonReader::At(std::string_view key) const {
  // The whole key: a name with a NUL in it is not cut short at it.
  return node_->at(key);
}

std::string JsonReader::String(std::string_view key, std::string fallback) const {
  if (!Has(key)) return fallback;
  if (!At(key).is_string()) {
    Problem(key, "expected a string");
    return fallback;
  }
  return At(key).get<std::string>();
}

std::string JsonReader::Required(std::string_view key, const std::string& what) const {
  if (Has(key) && !At(key).is_string()) {
    Problem(key, "expected " + what + " as a string");
    return {};
  }
  std::string value = String(key);
  if (value.empty()) Problem(key, what + " is missing");
  return value;
}

bool JsonReader::Bool(std::string_view key, bool fallback) const {
  if (!Has(key)) return fallback;
  if (!At(key).is_boolean()) {
    Problem(key, "expected true or false");
    return fallback;
  }
  return At(key).get<bool>();
}

float JsonReader::Number(std::string_view key, float fallback, float min, float max) const {
  if (!Has(key)) return fallback;
  if (!At(key).is_number()) {
    Problem(key, "expected a number");
    return fallback;
  }
  const double value = At(key).get<double>();
  if (!(value >= min && value <= max)) {
    Problem(key, "expected a number " + Range(min, max));
    return fallback;
  }
  return static_cast<float>(value);
}

std::int32_t JsonReader::Int(std::string_view key, std::int32_t fallback, std::int32_t min,
                             std::int32_t max) const {
  if (!Has(key)) return fallback;
  const json& value = At(key);
  if (!value.is_number_integer()) {
    Problem(key, "expected a whole number");
    return fallback;
  }
  // As a double: a number beyond 63 bits is read as unsigned and is out of range all the same.
  const double number = value.get<double>();
  if (number < min || number > max) {
    Problem(key,
            "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return fallback;
  }
  return static_cast<std::int32_t>(number);
}

std::optional<std::vector<float>> JsonReader::Numbers(std::string_view key, std::size_t count,
                                                      float min, float max) const {
  const json& value = At(key);
  if (!value.is_array() || value.size() != count ||
      !std::all_of(value.begin(), value.end(), [](const json& n) { return n.is_number(); })) {
    Problem(key, "expected an array of " + std::to_string(count) + " numbers");
    return std::nullopt;
  }
  std::vector<float> numbers;
  for (const json& n : value) {
    const double number = n.get<double>();
    if (!(number >= min && number <= max)) {
      Problem(key, "expected numbers " + Range(min, max));
      return std::nullopt;
    }
    numbers.push_back(static_cast<float>(number));
  }
  return numbers;
}

JsonReader JsonReader::Child(std::string_view key) const {
  JsonReader child = Member(key);
  child.RequireObject();
  return child;
}

JsonReader JsonReader::Member(std::string_view key) const {
  static const json kNothing;
  const json& node = Has(key) ? At(key) : kNothing;
  return {*this, node, Join(key), pointer_ + "/" + JsonDocument::Step(key)};
}

JsonReader JsonReader::Element(std::string_view key, std::size_t index) const {
  const std::string spot = "[" + std::to_string(index) + "]";
  return {*this, At(key).at(index), Join(key) + spot,
          pointer_ + "/" + JsonDocument::Step(key) + "/" + std::to_string(index)};
}

JsonReader JsonReader::ForObject(std::string path) const {
  JsonReader reader(*this, *node_, "", pointer_);
  reader.path_ = std::move(path);
  return reader;
}

JsonReader JsonReader::Renamed(std::string field) const {
  return {*this, *node_, std::move(field), pointer_};
}

void InTextOrder(std::vector<std::string>& problems, std::size_t from) {
  // "FILE:LINE:COL: ..." as FaultLine writes it.
  auto spot = [](const std::string& line) {
    const std::string head = line.substr(0, line.find(": "));
    const auto column = head.rfind(':');
    const auto row = head.rfind(':', column - 1);
    if (column == std::string::npos || row == std::string::npos) return std::pair{0L, 0L};
    return std::pair{std::strtol(head.c_str() + row + 1, nullptr, 10),
                     std::strtol(head.c_str() + column + 1, nullptr, 10)};
  };
  std::stable_sort(problems.begin() + static_cast<std::ptrdiff_t>(from), problems.end(),
                   [&](const std::string& a, const std::string& b) { return spot(a) < spot(b); });
}

std::optional<json> TryParseJson(std::string_view text, std::string& problem) {
  json root;
  const Outcome outcome = Run(text, &root);
  if (!outcome.faults.empty()) {
    const auto& [spot, what] = outcome.faults.front();
    problem = what + " (line " + std::to_string(spot.line) + ", column " +
              std::to_string(spot.column) + ")";
    return std::nullopt;
  }
  return root;
}

}  // namespace toyroom::runtime
