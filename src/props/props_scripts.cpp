#include "props/props_scripts.h"

namespace toyroom {

void RegisterPropsScripts(scene::ScriptRegistry& /*registry*/) {}

}  // namespace toyroom
