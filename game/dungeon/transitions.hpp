// The two room transitions that goto_room starts. Until the transitions' own work lands (the pictures, the
// slide and the fade drawing, the jingles), these do the move itself at the moments the slide and the fade
// do it: the player at the facing door, the target cell current, the generator reseeded from the cell, and
// the room the cell asks for.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

// The sliding transition (quality levels 1 and 2): the move one frame after the door touch, then 20 frames
// of slide in the new room.
class fxTransition2 : public eng::Instance {
public:
    TOWER_OBJECT(fxTransition2)
    double i = 0, j = 0;  // the target cell
    double s = 0;         // 1 once the move has run
    double currentframe = 0, maxframes = 20;
    std::string Direccion;
    double ppi = 0, ppj = 0;  // the cell the player came from
    void create() override;
    void alarmEvent(int n) override;
    void step() override;
    void fields(eng::Archive& a) override;
};

// The fade (quality level 0, and every entry into a boss cell whose boss lives): 15 frames to black, then
// the move.
class fx_Transition_Room : public eng::Instance {
public:
    TOWER_OBJECT(fx_Transition_Room)
    double i = 0, j = 0;
    double Alpha = 0, Aumento = 0.1;
    void drawEnd() override;
    void fields(eng::Archive& a) override;
};

}  // namespace game
