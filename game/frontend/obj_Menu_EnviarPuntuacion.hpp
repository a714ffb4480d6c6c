// The score trigger of the game-over screen, placed after its controller: when it is made and the device
// has a network connection, the controller submits the score.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_EnviarPuntuacion : public eng::Instance {
public:
    TOWER_OBJECT(obj_Menu_EnviarPuntuacion)
    void create() override;
    void draw() override {}
};

}  // namespace game
