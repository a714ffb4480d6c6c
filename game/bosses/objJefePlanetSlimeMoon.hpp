// The Planet Slime's moon (object 98): made beside the boss, it backs away from the player, slowing, then
// turns and homes on the player at up to 3 px per frame, re-aiming every frame, through walls and without a
// lifetime. The player's side destroys it on a hit (2 damage); while the player cannot be hurt it passes
// through. It takes no notice of the pause and is not an enemy: shots pass through it.
//
// Events:
//   create   gone at once without a player; else a jitter of up to 8 px, aimed at the player at speed -5,
//            a network id
//   step     gone without the player; the speed eases toward 1, and once above 0 toward 3 with a re-aim
//   draw     itself, except in the boss introduction room
//   destroy  the rock-break sound and the enemy-death flash
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"
#include "player/hit_partner_fields.hpp"

namespace game {

class objJefePlanetSlimeMoon : public eng::Instance, public HitPartnerFields {
public:
    TOWER_OBJECT(objJefePlanetSlimeMoon)
    static constexpr double kBackOff = -5, kCruise = 3;

    void create() override;
    void step() override;
    void draw() override;
    void destroy() override;
    void fields(eng::Archive& a) override;
};

}  // namespace game
