// A boulder falling onto its own position from 300 pixels above, at `spd` pixels per frame (150 frames at
// the default): its shadow marks the landing point, and it lands with dust, a thud and, when `explosion`
// is 1, a small blast that spares the player. It keeps falling while the game is paused (its fall is
// counted in its drawing); the player's side decides what its last ten pixels of fall cost.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objFallingRock : public eng::Instance {
public:
    TOWER_OBJECT(objFallingRock)

    void create() override;
    void draw() override;
    void destroy() override;
    void fields(eng::Archive& a) override;

    double y2 = 0;  // drawn height of the rock
    double spd = 2;
    double explosion = 0;
    double hurt_player = 1;
    std::string netid;
};

}  // namespace game
