#include "items/items_scripts.h"

namespace toyroom {

void RegisterItemsScripts(scene::ScriptRegistry& /*registry*/) {}

}  // namespace toyroom
