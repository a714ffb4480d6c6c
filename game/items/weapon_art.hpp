// The looks of the player's special weapons: the finger, the scythe and its white ghost, the rocket, the
// static orb's shape and blade, the soul, the flying skull, the nova orb, the toxic puddle, the aura and the
// fire shot. (The laser beams are drawn as lines; their spark, the smoke and the explosion are the core's
// and the loot's effects.)
#pragma once

namespace game {

void register_weapon_art();
// The scythe's swing and hit; the other weapon sounds keep their catalogue voices.
void register_weapon_sounds();

}  // namespace game
