/*
 * Turns app.json's menu into rows, then checks those rows against the controls of the built
 * scenes. ReadMenu comes first, since the other functions work on its rows: TestedNamesOf adds
 * their pressed names to a script type's own, and the two checks compare them with controls.
 * CheckMenuControls fills `bound` one scene at a time, so CheckMenuRowsUsed gives a true answer
 * only after each scene has been through it.
 */
#include "runtime/content/menu_rows.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "runtime/content/content_error.h"

namespace toyroom::runtime {

std::vector<scene::MenuRow> ReadMenu(const JsonReader& in, const JsonReader& scenes,
                                     const std::string& firstScene) {
  const std::size_t before = in.problems().size();
  std::vector<scene::MenuRow> rows;
  // Runs parallel to rows: spots[i] is where rows[i] is written, so the two must be pushed
  // together, and an entry skipped below gets neither.
  std::vector<TextSpot> spots;
  for (const auto& [pressed, entry] : in.node().items()) {
    if (!entry.is_object()) {
      in.Problem(pressed,
                 "expected {\"loads\": a scene, \"interstitial\": true or false, "
                 "\"opens\": a store page}");
      continue;
    }
    const JsonReader one = in.Member(pressed);
    one.AllowOnly(kMenuRowKeys);
    scene::MenuRow row{pressed, one.String("loads"), one.Bool("interstitial", false),
                       one.Choice("opens", kMenuLinkWords, scene::MenuLink::kNone)};
    // A faulty row is kept, so the control it names is not said to have none as well.
    if (one.Has("loads") && !scenes.node().contains(row.loads)) {
      one.Problem("loads", "no scene named " + Quote(row.loads));
    } else if (row.loads.empty() && !one.Has("opens")) {
      one.Problem("", "expected \"loads\", \"opens\" or both: the row does nothing");
    }
    rows.push_back(std::move(row));
    spots.push_back(in.SpotOf(pressed));
  }
  // The reader sees keys sorted; the author's order is the one the coverage report and the
  // tests show.
  std::vector<std::size_t> order(rows.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return std::pair(spots[a].line, spots[a].column) < std::pair(spots[b].line, spots[b].column);
  });
  std::vector<scene::MenuRow> listed;
  for (const std::size_t i : order)
    listed.push_back(std::move(rows[i]));
  rows = std::move(listed);
  for (const auto& entry : scenes.node().items()) {
    const std::string& name = entry.key();
    const bool loaded = std::any_of(rows.begin(), rows.end(),
                                    [&](const scene::MenuRow& row) { return row.loads == name; });
    if (name == firstScene || loaded) continue;
    scenes.Problem(name, "no row of the menu loads this scene, so no card leads to it");
  }
  // Must come after the scene check, whose faults are added last whatever their place in the file;
  // `before` leaves alone what the list held on entry.
  InTextOrder(in.problems(), before);
  return rows;
}

std::vector<scene::TestedName> TestedNamesOf(const scene::ScriptType& type,
                                             const std::vector<scene::MenuRow>& menu) {
  std::vector<scene::TestedName> names(type.tested().begin(), type.tested().end());
  const auto handlers = type.handlers();
  // One handler marked byMenuRow is enough to add the names of the whole menu; with none, the
  // type's own names are returned alone.
  if (std::any_of(handlers.begin(), handlers.end(),
                  [](const scene::HandlerInfo& handler) { return handler.byMenuRow; })) {
    for (const scene::MenuRow& row : menu)
      scene::AddTested(names, {scene::NameTest::kPressed, row.pressed});
  }
  return names;
}

void CheckMenuControls(const Scene& scene, const std::string& file,
                       const std::vector<scene::MenuRow>& rows, std::set<std::string>& bound,
                       std::vector<std::string>& problems) {
  for (const scene::Object* object : scene.DrawOrder()) {
    for (const Scene::Binding& binding : scene.BindingsOf(*object)) {
      if (!binding.handler->byMenuRow) continue;
      const std::string& name = object->name();
      // Goes in whether or not a row matches: CheckMenuRowsUsed looks up only row names, so extra
      // ones change nothing there.
      bound.insert(name);
      const bool listed = std::any_of(
          rows.begin(), rows.end(), [&](const scene::MenuRow& row) { return row.pressed == name; });
      if (listed) continue;
      problems.push_back(ContentError(file, object->Path(), "button.onClick",
                                      "no row of app.json's menu is named " + Quote(name) +
                                          ", so pressing it does nothing")
                             .what());
    }
  }
}

void CheckMenuRowsUsed(const JsonDocument& app, const std::vector<scene::MenuRow>& rows,
                       const std::set<std::string>& bound, std::vector<std::string>& problems) {
  for (const scene::MenuRow& row : rows) {
    if (bound.contains(row.pressed)) continue;
    // Step escapes the name for the pointer: a row named a/b is looked up as /menu/a~1b, where a
    // bare slash would read as one more level.
    problems.push_back(FaultLine(app.file(), app.SpotOf("/menu/" + JsonDocument::Step(row.pressed)),
                                 "", "menu." + row.pressed,
                                 "no control of this name is bound to the menu in any scene, so "
                                 "the row is never used"));
  }
}

}  // namespace toyroom::runtime
