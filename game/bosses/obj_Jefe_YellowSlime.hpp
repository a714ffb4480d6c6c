// The Yellow Slime (boss 7), a summoning charger fought in its own arena: its body does no contact damage
// (Fuerza 0), it walks faster the more it is hurt, and every 60 frames from its creation it has a 25 %
// chance of bringing a Snake, growing in, that leaves nothing behind, while fewer than 10 enemies live.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_YellowSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_YellowSlime)
    static constexpr int kSnakeTimer = 8;
    static constexpr double kSnakePeriod = 60;
    static constexpr double kSnake = 10;  // enemy id

    void create() override;
    void alarmEvent(int n) override;

protected:
    // 1.5 at full health up to 3 at none: walking at 0.75 to 1.5 pixels per frame.
    double walk_intent() const override;
};

}  // namespace game
