// The plain settings of app.json are declared once, in their table: the reader reads and checks
// each row, and the JSON schema and the docs' settings table say what the rows say.

#include "runtime/content/settings_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/content/content.h"
#include "runtime/core/content_words.h"

namespace toyroom::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using runtime::Setting;
using runtime::Unit;

// Stream formatting drops trailing zeros, so 30.0 becomes "30" and 0.5 stays "0.5". The docs rows
// and the expected faults both use it, so the page and the reader's messages must spell numbers
// this way too.
std::string Number(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// "`system`, `online` or `offline`".
std::string NetworkWords() {
  std::string words;
  const auto& all = runtime::kNetworkModeWords;
  for (std::size_t i = 0; i < all.size(); ++i) {
    // The joiner goes before every word but the first, and the last one gets " or ": of three
    // words, the second follows ", " and the third " or ".
    if (i > 0) words += i + 1 == all.size() ? " or " : ", ";
    words += "`" + std::string(all[i].name) + "`";
  }
  return words;
}

// What the schema says of one row: its kind, range, default and help.
template <class Group>
json SchemaOf(const Setting<Group>& row) {
  // A row holds no default of its own: the default is whatever a value-initialised Group has in
  // the row's member.
  const Group defaults{};
  json out{{"description",
            std::string(row.help) + (row.unit == Unit::kSeconds ? ", in seconds." : ".")}};
  // The type of the member pointer decides the row's kind, so a new kind of setting needs a branch
  // here, in DocsOf and in ReadEachRow.
  std::visit(runtime::OnEachKind{
                 [&](bool Group::*member) {
                   out["type"] = "boolean";
                   out["default"] = defaults.*member;
                 },
                 [&](double Group::*member) {
                   out["type"] = "number";
                   out["minimum"] = row.range.low;
                   out["maximum"] = row.range.high;
                   out["default"] = defaults.*member;
                 },
                 [&](std::string Group::*member) {
                   out["type"] = "string";
                   out["minLength"] = 1;
                   // The reader's own check is stricter (the port's range); this catches typos.
                   if (row.unit == Unit::kHostName)
                     out["pattern"] = "^[A-Za-z0-9][A-Za-z0-9.-]*(:[0-9]{1,5})?$";
                   out["default"] = defaults.*member;
                 },
                 [&](std::vector<std::string> Group::*member) {
                   out["type"] = "array";
                   out["minItems"] = 1;
                   out["items"] = {{"type", "string"}, {"minLength", 1}};
                   out["default"] = defaults.*member;
                 },
                 [&](runtime::NetworkMode Group::*member) {
                   json words = json::array();
                   for (const auto& word : runtime::kNetworkModeWords)
                     words.push_back(word.name);
                   // This kind gets no "type" entry, and as the comparison is exact, the schema
                   // file must leave it out as well.
                   out["enum"] = words;
                   out["default"] = runtime::NameOf(runtime::kNetworkModeWords, defaults.*member);
                 },
             },
             row.member);
  return out;
}

// The docs' row of one setting: | `group.key` | what it holds | default | help |
template <class Group>
std::string DocsOf(std::string_view group, const Setting<Group>& row) {
  const Group defaults{};
  std::string holds;
  std::string start;
  std::visit(runtime::OnEachKind{
                 [&](bool Group::*member) {
                   holds = "true or false";
                   start = defaults.*member ? "true" : "false";
                 },
                 [&](double Group::*member) {
                   holds = "seconds, " + Number(row.range.low) + " to " + Number(row.range.high);
                   start = Number(defaults.*member);
                 },
                 [&](std::string Group::*member) {
                   // Only a picture or a host name has wording of its own; a string row with any
                   // other unit falls through to the last text.
                   holds = row.unit == Unit::kPicture    ? "a picture path"
                           : row.unit == Unit::kHostName ? "a plain host name, with a port from "
                                                           "1 to 65535 if any"
                                                         : "text, never empty";
                   start = "`" + defaults.*member + "`";
                 },
                 [&](std::vector<std::string> Group::*member) {
                   holds = "picture paths, at least one";
                   // The separator depends on what is already in `start`: paths a.svg and b.svg
                   // give `a.svg`, `b.svg`, and an empty default leaves the cell blank.
                   for (const std::string& each : defaults.*member)
                     start += (start.empty() ? "`" : ", `") + each + "`";
                 },
                 [&](runtime::NetworkMode Group::*member) {
                   holds = NetworkWords();
                   start =
                       "`" +
                       std::string(runtime::NameOf(runtime::kNetworkModeWords, defaults.*member)) +
                       "`";
                 },
             },
             row.member);
  // The row ends without a newline; the caller adds it, which the comparison with the page relies
  // on.
  return "| `" + std::string(group) + "." + std::string(row.key) + "` | " + holds + " | " + start +
         " | " + std::string(row.help) + " |";
}

json LoadSchema() {
  // If the file can't be opened, the parser meets empty input and throws, which fails the test
  // that asked for it.
  std::ifstream in(std::string(TOYROOM_CONTENT_DIR) + "/schema/app.schema.json");
  return json::parse(in);
}

TEST(SettingsTableTest, TheSchemaAndTheDocsSayWhatEachRowSays) {
  const json schema = LoadSchema();
  std::string docs;
  // Checks one group's schema at once but only appends its docs rows, since the page has a single
  // table for all the groups.
  auto check = [&](std::string_view group, const auto& rows) {
    // Starting from an object rather than null lets a group without rows equal an empty
    // "properties".
    json expected = json::object();
    for (const auto& row : rows) {
      expected[std::string(row.key)] = SchemaOf(row);
      docs += DocsOf(group, row) + "\n";
    }
    const json& properties =
        schema.at(json::json_pointer("/properties/" + std::string(group) + "/properties"));
    // Equality works both ways: a property in the schema without a row fails just as a row without
    // a property does. Key order doesn't matter, and numbers compare by value, so 1 in the file
    // equals 1.0 from a row.
    EXPECT_EQ(properties, expected) << "app.schema.json's " << group << " should be:\n"
                                    << expected.dump(1);
  };
  // The order of these calls is the order of the groups in the docs table; swapping two of them
  // means moving rows on the page.
  check("store", runtime::kStoreSettings);
  check("ads", runtime::kAdsSettings);
  check("device", runtime::kDeviceSettings);

  std::ifstream in(fs::path(TOYROOM_CONTENT_DIR) / ".." / "docs" / "content-format.md");
  // A page that can't be opened reads as empty text, so it is reported below as having no settings
  // table.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string head =
      "| setting | holds | default | what it does |\n| --- | --- | --- | --- |\n";
  const std::size_t at = text.find(head);
  ASSERT_NE(at, std::string::npos) << "docs/content-format.md has no settings table";
  // The table ends at the first blank line after it.
  const std::size_t from = at + head.size();
  // The + 1 keeps the newline that ends the last row, as every row in `docs` ends with one. With
  // no blank line after the table, npos + 1 wraps to 0 and the length becomes huge, so substr
  // takes the rest of the page.
  EXPECT_EQ(text.substr(from, text.find("\n\n", from) + 1 - from), docs)
      << "docs/content-format.md's settings table should be:\n"
      << docs;
}

// app.json of a content folder with `value` at `group`.`key`, read.
runtime::Content LoadWith(const fs::path& folder, std::string_view group, std::string_view key,
                          const json& value) {
  // The smallest app around the setting. It names a.json, which the caller must have put in the
  // folder beforehand.
  json app = {{"firstScene", "a"}, {"scenes", {{"a", "a.json"}}}};
  app[std::string(group)][std::string(key)] = value;
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // Load reads it. dump() without an indent writes a single line, which the fault check in
  // ReadEachRow counts on.
  std::ofstream(folder / "app.json", std::ios::trunc) << app.dump();
  return runtime::Content::Load(folder);
}

// Each row of `rows` is read into its own member, and a value of the wrong kind or out of its
// range is one fault naming the key, the default kept.
template <class Group, std::size_t N>
void ReadEachRow(const fs::path& folder, std::string_view group,
                 const std::array<Setting<Group>, N>& rows,
                 const Group& (*part)(const runtime::AppSettings&)) {
  auto load = [&](std::string_view key, const json& value) {
    return LoadWith(folder, group, key, value);
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(group) + "." + std::string(row.key));
    const Group defaults{};
    // A good value unlike the default, a bad one, and the fault the bad one gives.
    json good;
    json bad;
    std::string fault;
    std::visit(runtime::OnEachKind{
                   [&](bool Group::*member) {
                     good = !(defaults.*member);
                     bad = "yes";
                     fault = "expected true or false";
                   },
                   [&](double Group::*member) {
                     // The top of the range is itself allowed, so it serves as the good value and
                     // one more as the bad: a range of 1 to 60 tries 60, then 61.
                     good = row.range.high;
                     bad = row.range.high + 1;
                     fault = "expected a number from " + Number(row.range.low) + " to " +
                             Number(row.range.high);
                     // Were the default already the top of the range, a reader that ignored the
                     // key would pass unnoticed.
                     EXPECT_NE(defaults.*member, row.range.high) << "pick another good value";
                   },
                   [&](std::string Group::*) {
                     good = "other.example.com";
                     bad = 7;
                     fault = "expected the " +
                             (row.unit == Unit::kPicture
                                  ? std::string(row.key) + " picture"
                                  : std::string(group) + "'s " + std::string(row.key)) +
                             " as a string";
                   },
                   [&](std::vector<std::string> Group::*) {
                     // The braces make an array of one path, not a string. The file needn't exist,
                     // since this test never calls CheckFiles.
                     good = {"ads/x.svg"};
                     // An empty list has the right type but is still refused, in step with the
                     // schema's "minItems" of 1.
                     bad = json::array();
                     fault = "expected an array of picture paths";
                   },
                   [&](runtime::NetworkMode Group::*) {
                     good = runtime::kNetworkModeWords.back().name;
                     bad = "sometimes";
                     fault = "expected " + runtime::Choices(runtime::kNetworkModeWords);
                   },
               },
               row.member);
    const runtime::Content read = load(row.key, good);
    EXPECT_EQ(read.problems(), std::vector<std::string>{});
    const Group& settings = part(read.settings());
    // The two exact overloads win over the generic one, which takes the remaining kinds. A network
    // mode needs its own because the file holds a word while the member holds an enum value.
    std::visit(runtime::OnEachKind{
                   [&](std::vector<std::string> Group::*member) {
                     EXPECT_EQ(json(settings.*member), good);
                   },
                   [&](runtime::NetworkMode Group::*member) {
                     EXPECT_EQ(settings.*member, runtime::kNetworkModeWords.back().value);
                   },
                   [&](auto member) { EXPECT_EQ(json(settings.*member), good); },
               },
               row.member);

    const runtime::Content refused = load(row.key, bad);
    // Guards the [0] below. A failed ASSERT returns from this function only, so the group's
    // remaining rows are skipped while the test goes on to the next group.
    ASSERT_EQ(refused.problems().size(), 1U);
    const std::string& line = refused.problems()[0];
    // Only the line is fixed, as the app is written on one; the column shifts with the key and
    // value, so it is left unchecked.
    EXPECT_EQ(line.rfind("app.json:1:", 0), 0U) << line;
    // Compares from the ": -: " mark to the end, which leaves the column out but pins the key and
    // the whole fault text.
    EXPECT_EQ(line.substr(line.find(": -: ")),
              ": -: " + std::string(group) + "." + std::string(row.key) + ": " + fault);
    std::visit([&](auto member) { EXPECT_EQ(part(refused.settings()).*member, defaults.*member); },
               row.member);
  }
}

TEST(SettingsTableTest, EveryRowIsReadAndCheckedByItsKind) {
  // The folder name is fixed, so a run that stopped early can leave files behind; they are removed
  // before the folder is made again.
  const fs::path folder = fs::temp_directory_path() / "toyroom-settings-table-test";
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "a.json") << R"({"objects": []})";
  // The group type is spelled out because it can't be deduced through a lambda; once it is given,
  // the lambda, which captures nothing, converts to the function pointer.
  ReadEachRow<runtime::AdsSettings>(
      folder, "ads", runtime::kAdsSettings,
      [](const runtime::AppSettings& s) -> const runtime::AdsSettings& { return s.ads; });
  ReadEachRow<runtime::DeviceSettings>(
      folder, "device", runtime::kDeviceSettings,
      [](const runtime::AppSettings& s) -> const runtime::DeviceSettings& { return s.device; });
  ReadEachRow<scene::StoreSettings>(
      folder, "store", runtime::kStoreSettings,
      [](const runtime::AppSettings& s) -> const scene::StoreSettings& { return s.store; });
  fs::remove_all(folder);
}

// The pictures a row names are files the checker looks for, as long as ads are shown at all.
TEST(SettingsTableTest, PictureSettingsAreCheckedFilesWhileAdsAreOn) {
  const fs::path folder = fs::temp_directory_path() / "toyroom-settings-pictures-test";
  fs::remove_all(folder);
  fs::create_directories(folder / "ads");
  std::ofstream(folder / "a.json") << R"({"objects": []})";
  // Of the three pictures named below only this one exists, so a checker that reported every path
  // would fail too.
  std::ofstream(folder / "ads" / "here.svg") << "<svg/>";
  auto problems = [&](bool enabled) {
    std::ofstream(folder / "app.json", std::ios::trunc)
        << R"({"firstScene": "a", "scenes": {"a": "a.json"},
  "ads": {"enabled": )"
        << (enabled ? "true" : "false") << R"(, "banner": "ads/gone.svg",
    "interstitials": ["ads/here.svg", "ads/away.svg"]}})";
    runtime::Content content = runtime::Content::Load(folder);
    content.CheckFiles();
    return content.problems();
  };
  // A single picture is reported at its key, a list entry at the entry itself with its index from
  // 0, hence [1] for away.svg.
  EXPECT_EQ(problems(true),
            (std::vector<std::string>{
                "app.json:2:28: -: ads.banner: missing file \"ads/gone.svg\"",
                "app.json:3:39: -: ads.interstitials[1]: missing file \"ads/away.svg\""}));
  // The same two files are still missing here, so the empty list comes from the "enabled" switch
  // alone.
  EXPECT_EQ(problems(false), std::vector<std::string>{});
  fs::remove_all(folder);
}

}  // namespace
}  // namespace toyroom::testing
