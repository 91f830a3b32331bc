/*
 * Adds the shell's script types to a registry, which can keep their addresses because each Type()
 * returns a function-local static.
 */
#include "shell/shell_scripts.h"

#include "shell/ad_caller.h"
#include "shell/loading.h"
#include "shell/next.h"

namespace toyroom {

void RegisterShellScripts(scene::ScriptRegistry& registry) {
  registry.Add(loading::Type());
  registry.Add(Next::Type());
  registry.Add(AdCaller::Type());
}

}  // namespace toyroom
