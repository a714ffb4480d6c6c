// What the red and blue switch blocks share (a C++ base, not an object type): they rise and sink in turn
// every 120 frames, solid exactly while raised.
//
// Events, as the rest of the game relies on them:
//   alarm 0  the switch: raised <-> sunk with the solid flag at once (the animation follows), the timer
//            again, and the switch click unless it already plays
//   step     (only while a player exists) the depth, the rise (frames 4 to 0) and sink (0 to 4) at 0.2 per
//            frame, and a block pushed by a shot or under item 133 kept sunk and open
#pragma once
#include "rooms/parent_Solid.hpp"

namespace game {

class SwitchBlock : public parent_Solid {
public:
    void alarmEvent(int n) override;
    void step() override;
    void fields(eng::Archive& a) override;

    static constexpr double kPeriod = 120;
    static constexpr double kFrameSpeed = 0.2;
    static constexpr double ITEM_GET_DOWN = 133;

    double Abierto = 1;  // 1 raised, 0 sunk
    double pushed = 0;   // 1 once a shot has pushed it down for the rest of the visit

protected:
    // Sets up the start state: raised (frame 0, solid) or sunk (frame 4, open).
    void start(int sprite, bool raised);
    // Whether the block lies flat under what moves (depth 180) rather than sorting by its y.
    virtual bool lies_flat() const = 0;
};

}  // namespace game
