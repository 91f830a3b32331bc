/*
 * Gives the caller's registry the script types of the two character scripts, Character first.
 */
#include "characters/characters_scripts.h"

#include "characters/character.h"
#include "characters/character_selection.h"

namespace toyroom {

void RegisterCharactersScripts(scene::ScriptRegistry& registry) {
  registry.Add(Character::Type());
  registry.Add(CharacterSelection::Type());
}

}  // namespace toyroom
