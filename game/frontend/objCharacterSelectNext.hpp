// The right arrow of the select screens: each left release turns the ring one step the other way at once
// (no fade). Its sprite has two frames for each quality level (idle, highlighted), chosen
// by the quality when it is made.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class objCharacterSelectNext : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(objCharacterSelectNext)
    objCharacterSelectNext();

    double q = 0;  // the quality level when it was made

    void create() override;
    void mouseEnter() override;
    void mouseLeave() override;
    void leftReleased() override;
    void fields(eng::Archive& a) override;
};

}  // namespace game
