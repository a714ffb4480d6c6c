// The Spider Slime (boss 30), a phase-timer boss with one phase: its creation places it above the room's
// centre and the player below it; it stands and sends a spike trail leftward across the arena every 31
// frames.
#pragma once
#include "bosses/phase_boss.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_SpiderSlime : public PhaseBoss {
public:
    TOWER_OBJECT(obj_Jefe_SpiderSlime)
    static constexpr double kTrailX = 450, kTrailTop = 110, kTrailBottom = 230;

    void create() override;

protected:
    void act(obj_Jugador& p) override;
    int blood() const override;
    int splash_sprite() const override;
};

}  // namespace game
