// The Glow Slime (boss 10), a charger with healing windows: every 300 frames from creation its alarm 8 flips
// `Regenerando` (1 first, 300 frames in), and while it is 1 every player shot that hits it heals it by 2.5 %
// of its maximum health before the damage (hit resolution, unless the player has the Glow Slime pet). It
// shines (spr_Jefe_GlowSlime) while regenerating and is dimmed (spr_Jefe_GlowSlime_Not) otherwise.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_GlowSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_GlowSlime)
    static constexpr int kWindowTimer = 8;
    static constexpr double kWindow = 300;

    void create() override;
    void step() override;
    void alarmEvent(int n) override;
    void fields(eng::Archive& a) override;

    // Whether shots heal it now (hit resolution and the Cthulhu friends read it).
    bool regenerating() const { return eng::eq(Regenerando, 1); }

    double Regenerando = 0;  // 1: a regenerating window
};

}  // namespace game
