// Boss Rush: open once both halves of the boss rush are won (read when the button is made). Locked, it is a
// black shape without a label that ignores presses; open, it starts a boss rush on a fresh seed through the
// character select.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_BossRush : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_BossRush)
    obj_Menu_Nuevo_BossRush();

    double unlock = 0;

    void create() override;
    void leftReleased() override;
    void drawEnd() override;
    void MenuAction() override;
    void fields(eng::Archive& a) override;
};

}  // namespace game
