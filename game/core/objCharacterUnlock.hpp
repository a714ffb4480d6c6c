// The toast at the view's bottom left telling that a character has become playable: its portrait, its name
// and "is now playable!", for 300 frames.
#pragma once

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objCharacterUnlock : public eng::Instance {
public:
    TOWER_OBJECT(objCharacterUnlock)

    objCharacterUnlock();
    void create() override;
    void alarmEvent(int n) override;
    void draw() override {}  // the toast draws itself in the draw-end pass
    void drawEnd() override;
    void fields(eng::Archive& a) override;

    double playerID = 0;  // the character
    double alpha = 0;     // fade-in
    double index = 0;     // portrait animation frame, 0 to 3
};

}  // namespace game
