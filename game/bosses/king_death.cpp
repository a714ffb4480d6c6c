// The deaths of the three king types (the tower king, the Final and the Dark king). For now a king's death is
// the boss skeleton's common death with the king's splash: the victory count, the progress marks, the
// unlocks, the trophies and the endless win are not in the game yet.
#include "bosses/murkmaw_king.hpp"

namespace game {

void MurkmawKing::death_progression() {
    skeleton_destroy(boss_splash_sprite(charger_traits(object_index).splash));
}

}  // namespace game
