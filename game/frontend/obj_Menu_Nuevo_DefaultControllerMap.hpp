// Restores the twelve default gamepad bindings at once (no fade-out, no first-run lock), writes them to
// "MCTRL" and says so in the message box. It also answers the rewarded video's advertising events.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_DefaultControllerMap : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_DefaultControllerMap)
    obj_Menu_Nuevo_DefaultControllerMap();
    void create() override;
    bool narrow_label() const override { return true; }
    void leftReleased() override;
    void asyncEvent(const eng::AsyncEvent& e) override;
};

}  // namespace game
