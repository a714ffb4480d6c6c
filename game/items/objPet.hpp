// The chosen pet (objPet) that follows the player. Its object type is not in the game yet; until it is, only
// the pets a world has registered are shown or hidden.
#pragma once

namespace game {

// Every pet present shown (or hidden).
void show_pet(bool visible);

}  // namespace game
