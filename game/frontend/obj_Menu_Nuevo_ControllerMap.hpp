// Leads to the gamepad mapping room (a standard button: the first-run lock and the fade-out). It also answers
// the rewarded video's advertising events.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_ControllerMap : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_ControllerMap)
    obj_Menu_Nuevo_ControllerMap();
    void create() override;
    bool narrow_label() const override { return true; }
    void MenuAction() override;
    void asyncEvent(const eng::AsyncEvent& e) override;
};

}  // namespace game
