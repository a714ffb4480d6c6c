// The White Slime (boss 8), a charger that comes as a group of three: its create makes another White Slime
// beside it while fewer than three live (itself included), so one creation makes three. Each death brings,
// by a 25 % chance, a new one through spawn_boss, whose create tops the group up to three again (the dying
// one no longer counts then). It pushes touching entities apart harder (0.65).
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_WhiteSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_WhiteSlime)
    static constexpr int kGroup = 3;
    static constexpr double kPush = 0.65;
    static constexpr double kReturnChance = 25;
    static constexpr double kId = 8;

    void create() override;
    void destroy() override;
};

}  // namespace game
