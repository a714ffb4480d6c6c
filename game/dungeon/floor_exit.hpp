// The pattern the stairs, the skeleton-lair entrance and the portal share. The exit is created hidden with
// a grace timer; it shows itself in the first step without any enemy, arms itself once the player stands
// more than 10 pixels away, and a touch while armed (grace time over) starts the fade-out and sets the
// warp flag; in the first step after that with no fade-out left, the exit moves the run to its floor.
#pragma once
#include "engine/core/instance.hpp"

namespace game {

class obj_Jugador;

class FloorExit : public eng::Instance {
public:
    static constexpr int kGraceTimer = 0;

    void fields(eng::Archive& a) override;
    // Collision with the player.
    void onPlayer(obj_Jugador& player);

    double Activado = 0;  // 1 once armed
    double Warp = 0;      // 1 once touched: the fade-out runs

protected:
    // Hidden, animated at 0.2, the grace timer started.
    void exit_create(double grace_frames);
    // The challenge and daily-run rules under which an exit stays hidden and unarmed for good.
    static bool exits_closed_by_run();
    // Show, arm and warp, in this order. `pedestal`: the stairs also place the boss reward when they show
    // themselves and when they arm.
    void exit_step(bool pedestal);
    // Moves the run on; called once the fade-out is over.
    virtual void advance() = 0;
};

}  // namespace game
