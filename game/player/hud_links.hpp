// What the HUD and the pause overlays reach outside the player's folder: the bosses' health, the floor
// model, the fades, the pet and the player's shots and decoys. Every such access goes through this one file.
#pragma once
#include "engine/core/instance.hpp"

namespace game {
class control_Dungeon;
}

namespace game::hud_link {

// The summed health of the bosses in the room, as the boss bar shows it.
struct BossHealth {
    bool present = false;  // at least one boss instance exists
    bool hidden = false;   // the first boss found is the skeleton king's crawling form, still rising
    double hp = 0, hp_max = 0;
};
BossHealth boss_health();

// The floor controller, or null.
control_Dungeon* floor();

// The full-screen fade fx_Transition_Out_Full at `depth`, and whether one still runs.
void start_full_fade(double depth);
bool full_fade_running();

// Every player shot (the standard shot and the fire spawner) and every decoy removed.
void remove_shots_and_decoys();

// The chosen pet (objPet), if present, shown or hidden.
void show_pet(bool visible);

}  // namespace game::hud_link
