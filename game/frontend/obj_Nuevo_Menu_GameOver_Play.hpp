// Play again on the game-over screen: fresh per-run pools, then the run start with the same set-up (the
// floor seed the ended run left).
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Nuevo_Menu_GameOver_Play : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Nuevo_Menu_GameOver_Play)
    obj_Nuevo_Menu_GameOver_Play();
    void create() override;
    void MenuAction() override;
};

}  // namespace game
