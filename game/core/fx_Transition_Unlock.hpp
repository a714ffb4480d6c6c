// The unlock message (placed in a room): "a sound from the dungeon entrance" on black, standing for 200
// frames, fading out over 200 more, then the game-over room.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class fx_Transition_Unlock : public eng::Instance {
public:
    TOWER_OBJECT(fx_Transition_Unlock)
    // The message is fetched now, in the language of this moment.
    void create() override;
    void drawEnd() override;
    void fields(eng::Archive& a) override;

    std::string texto;
    double a = -1;
};

}  // namespace game
