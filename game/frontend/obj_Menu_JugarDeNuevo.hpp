// The older play-again of the game-over screen, labelled "JUGAR" over "DE NUEVO": the run starts again
// without fresh pools.
#pragma once
#include "frontend/old_menu_button.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_JugarDeNuevo : public OldMenuButton {
public:
    TOWER_OBJECT(obj_Menu_JugarDeNuevo)
    obj_Menu_JugarDeNuevo();
    void drawEnd() override;

protected:
    bool tests_lock() const override { return false; }
    void action() override;
};

}  // namespace game
