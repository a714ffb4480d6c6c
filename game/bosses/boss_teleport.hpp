// The teleport of the Black and Shadow Slimes: a free spot of the room's floor, far enough from the player,
// the smoke at the old place, then the boss set down there with its velocity kept.
#pragma once

namespace game {

class parent_Jefe;

// The floor area a teleport draws its spots from (whole numbers, both ends included), the tries, and how far
// from the player a spot must be.
constexpr int kTeleportLeft = 168, kTeleportRight = 432, kTeleportTop = 96, kTeleportBottom = 216;
constexpr int kTeleportTries = 999;
constexpr double kTeleportClearance = 36;

// Up to 999 spots drawn at random: the first where the boss's mask overlaps no solid and that lies more than
// 36 pixels from the player. False (spot untouched) when there is no player or no try fits.
bool teleport_spot(const parent_Jefe& b, double& spot_x, double& spot_y);
// Four smoke puffs (either smoke sprite) within 8 pixels of the boss, at 0.1 to 0.4.
void teleport_smoke(const parent_Jefe& b);

}  // namespace game
