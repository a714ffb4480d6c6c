// The older Exit: a left press ends the program at once, without a fade and also during the first-run lock.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_Exit : public eng::Instance {
public:
    TOWER_OBJECT(obj_Menu_Exit)
    obj_Menu_Exit();
    void create() override { image_speed = 0; }
    void leftPressed() override;
    void draw() override {}
    void drawEnd() override;
};

}  // namespace game
