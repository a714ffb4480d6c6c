// A looping decoration of the tower's ruler, placed in rooms.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class fx_Sprite_Murkmaw : public eng::Instance {
public:
    TOWER_OBJECT(fx_Sprite_Murkmaw)

    fx_Sprite_Murkmaw();
    void create() override;
};

}  // namespace game
