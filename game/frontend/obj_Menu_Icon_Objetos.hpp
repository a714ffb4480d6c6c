// A decorative icon of the older title screens (animated); it is drawn again over the others in the draw-end
// pass.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_Icon_Objetos : public eng::Instance {
public:
    TOWER_OBJECT(obj_Menu_Icon_Objetos)
    obj_Menu_Icon_Objetos();
    void create() override;
    void drawEnd() override;
};

}  // namespace game
