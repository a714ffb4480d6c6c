// The Gang's return shot (object 100), made at a Gang Member that a player shot hit: it travels at 0.5 px
// per frame to the fixed point where The Gang stood when it was made (no wall test) and, touching The Gang,
// deals the player's strength (base and room strength doubled by "Boss Slayer", the temporary bonus once)
// with the hurt flash and a floating number. A shot whose Gang has moved hovers at the old point until The
// Gang or the player is gone. It takes no notice of the pause.
//
// Events:
//   create     gone at once (its impact still shows) without The Gang; else The Gang's position kept
//   step       gone without The Gang or the player; else toward the kept point; depth from y
//   collision  The Gang: the damage, the flash, the sound, the number; then gone
//   destroy    the impact burst and spark, the impact sound
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objJefeGangslimeShoot : public eng::Instance {
public:
    TOWER_OBJECT(objJefeGangslimeShoot)
    static constexpr double kSpeed = 0.5, kBossSlayer = 98, kFlash = 4;

    void create() override;
    void step() override;
    void destroy() override;
    void fields(eng::Archive& a) override;
    void onGang(eng::Instance& gang);

    double tox = 0, toy = 0;
};

// The Gang's return shot at (x, y) (the hit rules make one at a Gang Member they hit).
eng::Instance* create_gangslime_shoot(double x, double y);

}  // namespace game
