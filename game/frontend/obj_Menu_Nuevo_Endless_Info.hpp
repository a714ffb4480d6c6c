// The endless panel: the saved endless level of the current difficulty (which also becomes the run's
// endless level), in the difficulty's colour, over a line on how to raise it. A difficulty button runs its
// creation again when the difficulty changes.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_Nuevo_Endless_Info : public eng::Instance {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Endless_Info)

    double level = 1;

    void create() override;
    void draw() override {}
    void drawEnd() override;
    void fields(eng::Archive& a) override;
};

}  // namespace game
