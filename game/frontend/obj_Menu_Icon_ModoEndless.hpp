// A decorative icon of the older title screens (animated).
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_Icon_ModoEndless : public eng::Instance {
public:
    TOWER_OBJECT(obj_Menu_Icon_ModoEndless)
    obj_Menu_Icon_ModoEndless();
    void create() override;
};

}  // namespace game
