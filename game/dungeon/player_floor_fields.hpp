// The player's fields that the floor controller and the floor advance read and write, under the player's own
// names. The player object keeps them itself (it derives from this struct beside eng::Instance).
#pragma once

namespace eng {
class Archive;
}

namespace game {

struct PlayerFloorFields {
    double bosskey = 0;  // 1 while the floor's boss key is held; every floor advance drops it
    double runTime = 0;  // frames of this run, mirrored into global.Tiempo_Juego every frame
    virtual ~PlayerFloorFields() = default;
};

}  // namespace game
