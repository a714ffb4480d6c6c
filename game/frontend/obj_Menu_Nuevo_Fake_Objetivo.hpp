// A target marker of the front-end screens: the decorative enemies walk from one to another. It has no
// behaviour and draws nothing.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_Nuevo_Fake_Objetivo : public eng::Instance {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Fake_Objetivo)
    void draw() override {}
};

}  // namespace game
