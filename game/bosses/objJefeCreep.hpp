// The Creep (boss 16), a walker of the charger family that never dashes: every 100 to 200 frames, while
// fewer than 10 enemies live, it brings a Gray Slime boss when it is the only boss and a full boss, and a
// Chain Slime at full size otherwise. Once its timer finds 10 enemies alive it summons no more.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class objJefeCreep : public ChargerBoss {
public:
    TOWER_OBJECT(objJefeCreep)
    static constexpr double kGraySlime = 1;    // boss id
    static constexpr double kChainSlime = 25;  // enemy id

    void create() override;
    void alarmEvent(int n) override;
};

}  // namespace game
