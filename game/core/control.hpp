// The fixed overlays that fake the lighting: a vignette over the view in ordinary rooms, a double
// darkening over the menus, dark borders around the large boss arenas. It makes the floor's own overlay,
// floorLighting, when it is made. Nothing in the arcade arena.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

// The screens of the front end (title, menus, selections, options, library, pets, ranking, game over).
bool is_front_end_room(int room);
// The large arenas whose borders are blacked out: Murkmaw's, the Basement Party's and the boss rush's.
bool is_large_arena(int room);

class control : public eng::Instance {
public:
    TOWER_OBJECT(control)
    void create() override;
    void draw() override;
};

}  // namespace game
