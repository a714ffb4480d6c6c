// The Blue Slime (boss 0), a jumping boss: it jumps every 100 to 300 frames, at 3 px per frame at most, and
// at half of its jumps calls one to three Stomp or blue Charge Slimes (without drops) while fewer than 9
// enemies stand. Its landing thuds like a falling rock.
#pragma once
#include "bosses/jump_boss.hpp"
#include "engine/gfx/colour.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_SuperSlime : public JumpBoss {
public:
    TOWER_OBJECT(obj_Jefe_SuperSlime)
    static constexpr int kCallCap = 9;  // enemies standing before the calls, at most this minus one

    void create() override;

protected:
    void jump_start() override;
    int blood() const override { return eng::make_colour_rgb(113, 177, 225); }
    BossSplash splash() const override { return BossSplash::Blue; }
    bool lands_with_impact() const override { return true; }
    int shadow_frame() const override { return 1; }
};

}  // namespace game
