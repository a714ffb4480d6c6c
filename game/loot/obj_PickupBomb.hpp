// A bomb lying on the floor: one more bomb (two with the Bomb Saver), up to 99.
#pragma once
#include "engine/gfx/colour.hpp"
#include "loot/pickup_kinds.hpp"

namespace game {

class obj_PickupBomb : public CountPickup {
public:
    TOWER_OBJECT(obj_PickupBomb)
    void create() override;

protected:
    double& counter(obj_Jugador& p) override;
    double doubling_item() const override { return ITEM_BOMB_SAVER; }
    int text_id() const override { return 7502; }
    int text_colour() const override { return eng::c_blue; }
    int appear_sound() const override;
};

}  // namespace game
