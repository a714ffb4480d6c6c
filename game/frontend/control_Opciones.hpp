// The options screen's controller: it draws the screen's board with its heading behind the settings, and
// when the room ends it writes the five settings ("C", "M", "S", "AS", "QA") to the save file.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class control_Opciones : public eng::Instance {
public:
    TOWER_OBJECT(control_Opciones)
    void create() override;
    void draw() override;
    void roomEnd() override;
};

}  // namespace game
