// Continue: restores the saved run. It is live only while the continue snapshot exists: without one at its
// creation it neither wobbles nor acts, and every pointer event tests the file again first. While it is live
// it does not fade with the other buttons.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_Continuar : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Continuar)
    obj_Menu_Nuevo_Continuar();
    void create() override;
    void endStep() override;
    void mouseEnter() override;
    void mouseLeave() override;
    void leftReleased() override;
    void MenuAction() override;

protected:
    bool large_label() const override { return true; }
};

}  // namespace game
