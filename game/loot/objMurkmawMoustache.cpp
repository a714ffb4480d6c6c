#include "loot/objMurkmawMoustache.hpp"

#include "assets.hpp"
#include "core/globals.hpp"
#include "core/save_file.hpp"

namespace game {

objMurkmawMoustache::objMurkmawMoustache() {
    sprite_index = spr::sprMurkmawMoustache;
}

// The bank and the day are written together, so the reward can be neither lost nor paid twice by a run
// that never reaches the game-over screen.
void objMurkmawMoustache::on_taken() {
    if (global.Modo_Sub_Juego == "Daily") daily_reward_claim();
}

}  // namespace game
