// An enemy spawn marker: only its position, the corner of its layout cell, is read; whatever is spawned at it
// is made at the cell's centre (x + 12, y + 12). It is never drawn and never removed while the room lasts.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Enemigo_Spawner : public eng::Instance {
public:
    TOWER_OBJECT(obj_Enemigo_Spawner)
};

}  // namespace game
