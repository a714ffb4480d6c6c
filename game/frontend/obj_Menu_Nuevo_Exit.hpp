// Ends the program. Its frames are the other way round: the highlight (frame 0) shows while the pointer
// is on it, frame 1 at rest.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_Exit : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Exit)
    obj_Menu_Nuevo_Exit();
    void create() override;
    void mouseEnter() override { image_index = 0; }
    void mouseLeave() override { image_index = 1; }
    void MenuAction() override;
};

}  // namespace game
