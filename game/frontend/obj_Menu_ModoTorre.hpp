// The older tower-mode button: a press darkens the screen with the fade-out, and nothing else follows.
#pragma once
#include "frontend/old_menu_button.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_ModoTorre : public OldMenuButton {
public:
    TOWER_OBJECT(obj_Menu_ModoTorre)
    obj_Menu_ModoTorre();
    void drawEnd() override;

protected:
    bool tests_lock() const override { return false; }
};

}  // namespace game
