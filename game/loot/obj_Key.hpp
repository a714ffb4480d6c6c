// A key lying on the floor: one more key (two with the Watchman), up to 99.
#pragma once
#include "engine/gfx/colour.hpp"
#include "loot/pickup_kinds.hpp"

namespace game {

class obj_Key : public CountPickup {
public:
    TOWER_OBJECT(obj_Key)
    void create() override;

protected:
    double& counter(obj_Jugador& p) override;
    double doubling_item() const override { return ITEM_WATCHMAN; }
    int text_id() const override { return 7501; }
    int text_colour() const override { return eng::c_grey; }
    int appear_sound() const override;
};

}  // namespace game
