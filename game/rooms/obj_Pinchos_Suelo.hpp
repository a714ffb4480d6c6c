// Floor spikes at a layout cell's centre: created sunk and harmless, they rise for 30 frames after every 120.
//
// Events, as the rest of the game relies on them:
//   alarm 0  the switch: sunk -> raised (Damage 1, 30 frames), raised -> sunk (Damage 0, 120 frames), with
//            the switch click unless it already plays
//   step     the depth (by y while raised, flat while sunk), the rise and sink animations (frames 4 to 0 and
//            back at 0.3), a short-lived spike's end once fully raised, and item 133 keeping every spike down
// Bosses and spike trails lay short-lived ones with lay_floor_spike.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Pinchos_Suelo : public eng::Instance {
public:
    TOWER_OBJECT(obj_Pinchos_Suelo)
    void create() override;
    void alarmEvent(int n) override;
    void step() override;
    void fields(eng::Archive& a) override;

    static constexpr double kSunkFrames = 120, kRaisedFrames = 30;
    static constexpr double kFrameSpeed = 0.3;
    static constexpr double ITEM_GET_DOWN = 133;

    double Abierto = 0;                   // 0 sunk, 1 raised
    double Damage = 0;                    // 1 while touching them hurts
    double hit_enemies = 0;               // 1 for spikes of the player's own spike trail
    double destroy_on_animation_end = 0;  // 1 for short-lived spikes that vanish once fully raised
};

// A short-lived floor spike at (x, y), as bosses and spike trails lay them: it rises `rise_after` frames
// from now and vanishes once fully raised; `hit_enemies` for the player's own trail. Null while the type is
// not in the game.
obj_Pinchos_Suelo* lay_floor_spike(double x, double y, double rise_after, bool hit_enemies);

}  // namespace game
