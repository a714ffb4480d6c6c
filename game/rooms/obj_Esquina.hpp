// A wall corner of a room's shell, mirrored by its scales into the room's four corners. While a player
// exists its creation stamps the matching corner cell of the wall sheet, unscaled, into the corner layer
// and removes the object; without a player it stays and is drawn as itself.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Esquina : public eng::Instance {
public:
    TOWER_OBJECT(obj_Esquina)
    void create() override;
};

}  // namespace game
