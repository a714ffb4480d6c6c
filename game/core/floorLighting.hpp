// The floor's light overlay, made by `control`: drawn low among the room's instances, fixed in the big room
// and following the view elsewhere; nothing in the arcade arena, the rush room, the menus and the large
// arenas.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class floorLighting : public eng::Instance {
public:
    TOWER_OBJECT(floorLighting)
    void create() override;
    void draw() override;
};

}  // namespace game
