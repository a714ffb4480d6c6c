// The coin counter of the older screens: a still coin and, right-aligned beside it, the coin bank with a
// dot every three digits.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_UI_Monedas : public eng::Instance {
public:
    TOWER_OBJECT(obj_UI_Monedas)
    obj_UI_Monedas();
    void create() override;
    void draw() override {}
    void drawEnd() override;
};

}  // namespace game
