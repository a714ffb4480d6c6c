// The challenge panel of the challenge select: the name of the challenge in front (cyan, green once it is
// completed) and its description.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objChallengeInfo : public eng::Instance {
public:
    TOWER_OBJECT(objChallengeInfo)
    void draw() override {}
    void drawEnd() override;
};

}  // namespace game
