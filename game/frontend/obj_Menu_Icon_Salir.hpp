// A decorative icon of the older title screens (still).
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_Icon_Salir : public eng::Instance {
public:
    TOWER_OBJECT(obj_Menu_Icon_Salir)
    obj_Menu_Icon_Salir();
    void create() override;
};

}  // namespace game
