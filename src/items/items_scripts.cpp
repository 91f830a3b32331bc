/*
 * Passes each item script's static type description to the caller's registry; another script needs
 * its own line.
 */
#include "items/items_scripts.h"

#include "items/eat.h"
#include "items/item_in_hand1.h"
#include "items/peanting.h"

namespace toyroom {

void RegisterItemsScripts(scene::ScriptRegistry& registry) {
  registry.Add(ItemInHand1::Type());
  registry.Add(Eat::Type());
  registry.Add(peanting::Type());
}

}  // namespace toyroom
