// The Mad Slime (boss 14), a jumping boss: it jumps in series of four or five jumps 75 frames apart, with 300
// frames before the next series, at 2 px per frame at most, and makes a Little Slime (with its drops) at each
// jump while fewer than 16 enemies stand. Unlike the Blue Slime it holds still during its spawn freeze and a
// room transition.
#pragma once
#include "bosses/jump_boss.hpp"
#include "engine/gfx/colour.hpp"
#include "objects.hpp"

namespace game {

class objJefeMadSlime : public JumpBoss {
public:
    TOWER_OBJECT(objJefeMadSlime)
    static constexpr int kLittleSlimeCap = 16;
    static constexpr double kLittleSlime = 18;  // enemy id
    static constexpr double kSeriesGap = 75, kSeriesRest = 300;

    void create() override;
    void fields(eng::Archive& a) override;

    double saltos_consecutivos = 0;  // jumps made in the current series

protected:
    void jump_start() override;
    bool step_holds_in_freeze() const override { return true; }
    int blood() const override { return eng::make_colour_rgb(120, 120, 120); }
    BossSplash splash() const override { return BossSplash::Gray; }
    int shadow_frame() const override { return 2; }
    double shadow_drop() const override { return 6; }
};

}  // namespace game
