// A bomb flower standing at its layout cell's centre, 6 px lower: its bulb is a bomb, ripe (1) as the room is
// built.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objBombFlower : public eng::Instance {
public:
    TOWER_OBJECT(objBombFlower)
    void create() override;
    void draw() override;
    void fields(eng::Archive& a) override;

    double bomb = 1;  // growth of the bulb, 0 just dropped to 1 ripe
};

}  // namespace game
