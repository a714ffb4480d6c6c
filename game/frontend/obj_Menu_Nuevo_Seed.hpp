// The seed button: a left release opens the text prompt at once (no fade). A confirmed, non-empty answer
// becomes the floor seed (see typed_seed) and the button shows that a typed seed is in force.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_Seed : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Seed)
    obj_Menu_Nuevo_Seed();

    double w = 0;         // 1 while its prompt waits for an answer
    double request = -1;  // the id of its own prompt

    void create() override;
    void mouseEnter() override {}
    void mouseLeave() override {}
    void leftReleased() override;
    void asyncEvent(const eng::AsyncEvent& e) override;
    void fields(eng::Archive& a) override;
};

}  // namespace game
