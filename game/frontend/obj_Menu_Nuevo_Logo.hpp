// The title logo: it bobs two pixels up and down once every 1.2 seconds of real time.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_Nuevo_Logo : public eng::Instance {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Logo)
    obj_Menu_Nuevo_Logo();
    void create() override { image_speed = 0; }
    void draw() override {}
    void drawEnd() override;
    // The bob at the current running time, in pixels.
    static double bob();
};

}  // namespace game
