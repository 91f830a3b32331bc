#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "runtime/content/content_keys.h"
#include "runtime/content/json_reader.h"
#include "runtime/core/content_words.h"
#include "runtime/core/scene.h"
#include "scene/menu.h"
#include "scene/script_type.h"

namespace toyroom::runtime {

// The keys of one row of app.json's "menu".
inline constexpr std::array<Keys, 3> kMenuRowKeys{"loads", "interstitial", "opens"};

inline constexpr std::array<Word<scene::MenuLink>, 2> kMenuLinkWords{{
    {"appDetails", scene::MenuLink::kAppDetails},
    {"developerPage", scene::MenuLink::kDeveloperPage},
}};

// App.json's "menu", its rows in the order the file lists them: an object of rows by pressed name,
// each {"loads": a scene of app.json's `scenes`, "interstitial": a flag, "opens": a store page},
// loading or opening something. Each scene but `firstScene` must be loaded by a row: a place that
// no card leads to is a mistake.
std::vector<scene::MenuRow> ReadMenu(const JsonReader& in, const JsonReader& scenes,
                                     const std::string& firstScene);

// The names `type`'s rows test: its own, and the menu's rows when it has a menu handler.
std::vector<scene::TestedName> TestedNamesOf(const scene::ScriptType& type,
                                             const std::vector<scene::MenuRow>& menu);

// Adds a problem (FILE: PATH: button.onClick: ...) for each control of the built `scene` bound
// to a menu handler whose name no row has, since pressing it would do nothing, and adds the
// name of each control it finds bound to one to `bound`.
void CheckMenuControls(const Scene& scene, const std::string& file,
                       const std::vector<scene::MenuRow>& rows, std::set<std::string>& bound,
                       std::vector<std::string>& problems);

// Adds a problem at its row in `app` for each row whose name is none of `bound`: a row that no
// control of any scene can ever use (a card renamed, or left out of the selection scene).
void CheckMenuRowsUsed(const JsonDocument& app, const std::vector<scene::MenuRow>& rows,
                       const std::set<std::string>& bound, std::vector<std::string>& problems);

}  // namespace toyroom::runtime
