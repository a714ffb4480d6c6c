// The older Adventure button: a tower run at once, without the character select. One of the older buttons
// (see old_menu_button.hpp).
#pragma once
#include "frontend/old_menu_button.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_ModoTorre_Play : public OldMenuButton {
public:
    TOWER_OBJECT(obj_Menu_ModoTorre_Play)
    obj_Menu_ModoTorre_Play();

protected:
    void action() override;
    std::string label() const override;
    bool label_on_sprite() const override { return true; }
};

}  // namespace game
