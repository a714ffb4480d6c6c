// The left arrow of the select screens: each left release turns the ring one step at once (no fade),
// bringing the previous card to the front. Its sprite has two frames for each quality level (idle,
// highlighted), chosen by the quality when it is made.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class objCharacterSelectPrevious : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(objCharacterSelectPrevious)
    objCharacterSelectPrevious();

    double q = 0;  // the quality level when it was made

    void create() override;
    void mouseEnter() override;
    void mouseLeave() override;
    void leftReleased() override;
    void fields(eng::Archive& a) override;
};

}  // namespace game
