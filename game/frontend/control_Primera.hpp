// The first-run veil of the title: on a visit with no nickname stored (or no save file at all) it sets the
// first-run lock and darkens the screen under its pointer toward the nickname box until the box has taken
// an answer; on any other visit it removes itself at once.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class control_Primera : public eng::Instance {
public:
    TOWER_OBJECT(control_Primera)
    control_Primera();
    void create() override;
    void draw() override {}
    void drawEnd() override;
};

}  // namespace game
