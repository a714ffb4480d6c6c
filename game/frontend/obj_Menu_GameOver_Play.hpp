// The older play-again of the game-over screen: it draws only its sprite and starts the run again
// without fresh pools.
#pragma once
#include "frontend/old_menu_button.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_GameOver_Play : public OldMenuButton {
public:
    TOWER_OBJECT(obj_Menu_GameOver_Play)
    obj_Menu_GameOver_Play();
    void drawEnd() override;

protected:
    bool tests_lock() const override { return false; }
    void action() override;
};

}  // namespace game
