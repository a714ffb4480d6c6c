// A decoration of a room's design: one unanimated frame of its sprite (frame 0 unless the design sets
// another).
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Decoracion : public eng::Instance {
public:
    TOWER_OBJECT(obj_Decoracion)
    void create() override;
};

}  // namespace game
