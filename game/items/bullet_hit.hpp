// What a player shot does to a breakable prop and to spikes, run as the shot. (The hit on an enemy, the one
// damage formula of player attacks, is bullet_hit_enemy.)
#pragma once
#include "engine/core/instance.hpp"

namespace game {

class parent_Bullet;

// A parent_Destruible touched: a pot breaks its own way first, a hit flash shows, the prop is destroyed (its
// debris, loot and room memory), and a destroyable shot ends unless it is a ghost shot (item 119 or its
// GhostBullet).
void bullet_hit_destructable(parent_Bullet& shot, eng::Instance& prop);
// Spikes (obj_Pinchos) touched, with item 53 held: the spikes are destroyed with the same flash, and a
// destroyable shot ends unless item 119 is held (a companion's ghost shot does not survive here).
void bullet_hit_spikes(parent_Bullet& shot, eng::Instance& spikes);

}  // namespace game
