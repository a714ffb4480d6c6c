// The Snow Slime (boss 27), a bouncing boss: one body that starts at a tenth of its size and grows by
// 0.0025 every active frame with no limit, its touch area with it; no shadow (see bounce_boss.hpp).
#pragma once
#include "bosses/bounce_boss.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_SnowSlime : public BounceBoss {
public:
    TOWER_OBJECT(obj_Jefe_SnowSlime)

protected:
    bool splits() const override { return false; }
    bool grows() const override { return true; }
    bool has_shadow() const override { return false; }
};

}  // namespace game
