// The mitosis: the flyer of two kinds, told apart by their body sprite: the Mitosis (16, spr_Mitosis_Big)
// chases like the bat; the Minitosis (17, spr_Mitosis_Small) stands still. Every mitosis pays no drops,
// and its hit points are capped at 6 from the catalogue (before any champion multiplier). Mitoses push each
// other apart. A big one's death splits it into up to three small ones (never while six mitoses live, none
// under the Minitosis pet bonus, offline or on the host); a split-born small one (`Crecer` 1) grows for 240
// unpaused frames and then turns into a big one, its own removal counting as a kill.
//
// The dying Mitosis no longer counts toward the six during its own split.
#pragma once
#include "enemies/enemy_flyer.hpp"

namespace game {

class obj_Mitosis : public EnemyFlyer {
public:
    TOWER_OBJECT(obj_Mitosis)

    static constexpr double kBig = 16, kSmall = 17;
    static constexpr int kGrowFrames = 240, kMostMitoses = 6;

    void create() override;
    void SetupFromCatalogue() override;
    void fields(eng::Archive& a) override;
    // Collision with another mitosis: a push away from it.
    void onMitosis(obj_Mitosis& other);

    bool small() const { return sprite_index == spr_small(); }

    double Crecer = 0, Crecimiento = 0;

protected:
    void fly() override;
    void death_additions() override;

private:
    static int spr_small();
};

}  // namespace game
