// The Black Slime (boss 6), a charger with a teleport: its alarm 4 fires every 200 frames from creation and
// every second firing, the first included, sets it down on a free spot of the room away from the player,
// leaving smoke and, below the cap of 10 enemies, 5 to 8 Bat Jockeys or 2 to 3 Shadow Spawns (no drops) at
// the old place. Every firing plays sndUseItem. Two of them also come out of a dying Thief Slime.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_RealBlackSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_RealBlackSlime)
    static constexpr double kPeriod = 200;
    static constexpr double kBatJockey = 2, kShadowSpawn = 14;

    void create() override;
    void alarmEvent(int n) override;
    void fields(eng::Archive& a) override;

    double teleport_toggle = 1;  // 1: the next firing of alarm 4 teleports
};

}  // namespace game
