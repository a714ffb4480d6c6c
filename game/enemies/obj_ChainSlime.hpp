// The Chain Slime (25): a slime-bodied walker that drags its spiked ball, made at its creation with itself
// as the ball's `parent`; the ball sits on it and dies with it. It never charges, whatever its catalogue
// entry says, and does not turn.
#pragma once
#include "enemies/slime_body.hpp"

namespace game {

class obj_ChainSlime : public SlimeBody {
public:
    TOWER_OBJECT(obj_ChainSlime)

    void create() override;

protected:
    void behave() override { walk(); }
};

}  // namespace game
