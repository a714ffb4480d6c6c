// The Green Gigadusa (boss 13): the Gigadusa's charger in green, whose death releases five Skull Slimes,
// each with a bone fragment thrown from its body, except in the basement party's arena.
#pragma once
#include "bosses/objJefeGigadusa.hpp"
#include "objects.hpp"

namespace game {

class objJefeGreenGigadusa : public GigadusaBoss {
public:
    TOWER_OBJECT(objJefeGreenGigadusa)
    static constexpr double kSkullSlime = 12;  // enemy id
    static constexpr int kSkullSlimes = 5;

    void destroy() override;
};

}  // namespace game
