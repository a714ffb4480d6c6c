// The two room transitions that goto_room starts. Both do the same move: the player at the door of the new
// room that faces the old one, the target cell current, the generator reseeded from the cell, the room the
// cell asks for, and the jingle of a treasure room or a shop. They differ in what is seen.
//
// While an fxTransition2 exists (from the door touch until the slide has ended) much of the game holds
// still: the player, enemies, bosses, pickups, chests and fixtures test for it, and goto_room starts
// nothing else.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

// The sliding transition (quality levels 1 and 2). At the door touch the world starts being drawn off
// screen and the player is hidden; one frame later (the move step) the old room's last picture is kept and
// the move is made; in the new room the picture of its first drawn frame is kept, and the old picture
// slides out while the new one slides in, over 20 frames eased out cubically, on the interface layer.
class fxTransition2 : public eng::Instance {
public:
    TOWER_OBJECT(fxTransition2)
    double i = 0, j = 0;  // the target cell
    double s = 0;         // 1 once the move step has run
    double currentframe = 0, maxframes = 20;
    std::string Direccion;  // "derecha", "izquierda", "abajo" or "arriba"
    double sur_oldroom = -1, sur_newroom = -1;
    double aspectH = 2, aspectV = 2;  // fit a window-sized picture to the 640 x 360 interface layer
    double ppi = 0, ppj = 0;          // the cell the player came from
    void create() override;
    void alarmEvent(int n) override;
    void step() override;
    void drawGui() override;
    // However the slide ends (its own end, the boss-cell hand-over, a sweep of persistent instances), its
    // pictures are released and the world is drawn straight to the screen again.
    void cleanUp() override;
    void fields(eng::Archive& a) override;

    static constexpr int kMoveStep = 0;  // the alarm of the move step
};

// The fade (quality level 0, and every entry into a boss cell whose boss lives): 15 frames to black in the
// room-end pass, then the move. It does not survive the move.
class fx_Transition_Room : public eng::Instance {
public:
    TOWER_OBJECT(fx_Transition_Room)
    double i = 0, j = 0;
    double Alpha = 0, Aumento = 0.1;
    void drawEnd() override;
    void fields(eng::Archive& a) override;
};

// Where the player enters the new room by the direction of the move ("izquierda": by the right door ...);
// a big room's entry lies 24 px further out.
struct EntryPoint {
    double x = 0, y = 0;
    bool known = false;
};
EntryPoint entry_point(const std::string& direction, bool big_room);

}  // namespace game
