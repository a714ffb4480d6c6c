// A decorative icon of the older title screens (still).
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_Icon_ModoArcade : public eng::Instance {
public:
    TOWER_OBJECT(obj_Menu_Icon_ModoArcade)
    obj_Menu_Icon_ModoArcade();
    void create() override;
};

}  // namespace game
