// A spent casing (quality 2 only): it spins and slows, flying through walls; one found inside a solid at a
// ten-frame check stops dead. At rest it settles into the floor-decal layer.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class fxBulletPellet : public eng::Instance {
public:
    TOWER_OBJECT(fxBulletPellet)

    fxBulletPellet();
    void create() override;
    void step() override;
    void alarmEvent(int n) override;
    void fields(eng::Archive& a) override;

    double g = 0;    // spin, degrees per frame
    double spp = 0;  // speed lost per frame
};

}  // namespace game
