/*
 * Finds out which tested names a content can reach, from scenes that are built but never stepped.
 * MeasureCoverage first goes through the scenes and gathers, for each registered script type, the
 * pairs of test kind and text that could occur beside it; then it goes through the types and sorts
 * each tested name into reached or missed. The two passes share one index, the type's place in the
 * registry, which also fixes the order of the result. The counts and the percentage are worked out
 * from those lists on each call.
 */
#include "runtime/tools/coverage.h"

#include <set>
#include <utility>

#include "runtime/content/inert_context.h"
#include "runtime/content/menu_rows.h"
#include "runtime/content/scene_builder.h"
#include "runtime/core/scene.h"

namespace toyroom::runtime {

namespace {

using scene::NameTest;

}  // namespace

int Coverage::reachedCount() const {
  int count = 0;
  for (const Script& script : scripts)
    count += static_cast<int>(script.reached.size());
  return count;
}

int Coverage::testedCount() const {
  int count = 0;
  for (const Script& script : scripts) {
    count += static_cast<int>(script.reached.size() + script.missed.size());
  }
  return count;
}

double Coverage::percent() const {
  // With 3 names reached and 1 missed this gives 100.0 * 3 / 4 = 75; the 100.0 comes first so that
  // the division is not done in integers.
  const int tested = testedCount();
  return tested == 0 ? 100.0 : 100.0 * reachedCount() / tested;
}

Coverage MeasureCoverage(const Content& content, const scene::ScriptRegistry& registry) {
  std::vector<std::pair<const scene::ScriptType*, std::set<std::pair<NameTest, std::string>>>> seen;
  std::vector<int> instances(registry.types().size(), 0);
  for (const scene::ScriptType* type : registry.types())
    seen.push_back({type, {}});
  // Types are matched by address. A type that is not in the registry gives seen.size(), which
  // callers must test for before they use the result as an index.
  auto indexOf = [&](const scene::ScriptType& type) {
    for (std::size_t i = 0; i < seen.size(); ++i) {
      if (seen[i].first == &type) return i;
    }
    return seen.size();
  };

  std::vector<std::string> silentPresses;
  InertContext context;
  for (const auto& [name, def] : content.scenes()) {
    // The scene lives for one turn of the loop, so what is kept beyond it is strings and counts,
    // not object pointers.
    Scene scene(name, context, context.trace());
    scene.SetBuilding(true);
    scene.SetTouchSounds(content.settings().touchSounds);
    std::vector<std::string> problems;
    BuildScene(def, registry, scene, problems);
    const std::vector<scene::Object*> order = scene.DrawOrder();
    for (const scene::Object* object : order) {
      if (object->findButton() != nullptr && scene.PressSoundOf(*object).empty()) {
        silentPresses.push_back(def.file + ": " + object->Path());
      }
    }
    std::set<std::pair<NameTest, std::string>> touchable;
    for (const scene::Object* object : order) {
      if (object->findCollider() == nullptr) continue;
      touchable.insert({NameTest::kOtherName, object->name()});
      touchable.insert({NameTest::kOtherTag, object->tag()});
    }
    // A set, because two scripts of one type count as two instances but need the scene's touchable
    // names only once.
    std::set<std::size_t> present;
    for (const scene::Script* script : scene.scripts()) {
      const std::size_t at = indexOf(script->type());
      if (at == seen.size()) continue;
      ++instances[at];
      present.insert(at);
    }
    for (const std::size_t at : present)
      seen[at].second.insert(touchable.begin(), touchable.end());
    // A pressed name counts only for the type of the script bound to that control, unlike the
    // touchable names, which go to every type present.
    for (const scene::Object* object : order) {
      for (const Scene::Binding& binding : scene.BindingsOf(*object)) {
        const std::size_t at = indexOf(binding.script->type());
        if (at != seen.size()) seen[at].second.insert({NameTest::kPressed, object->name()});
      }
    }
  }

  Coverage coverage;
  coverage.silentPresses = std::move(silentPresses);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    Coverage::Script script{seen[i].first->name(), instances[i], {}, {}};
    const std::vector<scene::TestedName> tested =
        TestedNamesOf(*seen[i].first, content.settings().menu);
    for (const scene::TestedName& name : tested) {
      // Kind and text must both match: a control named "Cup" that is pressed does not reach a test
      // for another object named "Cup".
      const bool reached = seen[i].second.count({name.kind, name.text}) > 0;
      (reached ? script.reached : script.missed).push_back(name);
    }
    coverage.scripts.push_back(std::move(script));
  }
  return coverage;
}

}  // namespace toyroom::runtime
