// A bomb blast. It hurts every enemy it touches once (never the Bomb Slime boss), breaks the rocks, bone
// piles and pots it touches and flings pickups away; doors, the player, key mimics and bomb flowers react to
// it by their own rules (the player looks at hurt_player). Bombs make it when their fuse ends; enemies and
// items make it directly. It lasts for its animation and takes no notice of the pause flag.
//
// Events, as the rest of the game relies on them:
//   create        smoke, the blast sound, the pet's bomb and the area damage of the Area Bombs item
//   step          depth
//   animationEnd  experience orbs, rockets and the chained blast of the items and pets; removed
//   collisions    enemies (each once) and the breakable props
#pragma once
#include <string>
#include <vector>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objBombExplosion : public eng::Instance {
public:
    TOWER_OBJECT(objBombExplosion)

    static constexpr double kAnimSpeed = 0.6;
    static constexpr double ITEM_BIG_BOMBS = 261, ITEM_EXPERIENCE_BOMBS = 262, ITEM_ROCKET_BOMBS = 271,
                            ITEM_AREA_BOMBS = 304;
    static constexpr double PET_MINIBOMB_SLIME = 66, PET_CLUSTERSLIME = 75;
    // Health an enemy inside the blast loses, and what every enemy loses with the Area Bombs (both doubled by
    // the Big Bombs item).
    static constexpr double kBlastDamage = 50, kAreaDamage = 10;

    void create() override;
    void step() override;
    void animationEnd() override;
    void fields(eng::Archive& a) override;

    void onEnemy(eng::Instance& enemy);
    void onProp(eng::Instance& prop);

    std::vector<double> objectives;  // ids of the enemies this blast has hurt
    double hurt_player = 1;          // 0: the blast spares the player
    std::string netid;
};

// Takes `amount` of health from an enemy as a blast does: the number floats up from it, an enemy left
// without health dies at once (its death runs), and it flashes for 4 frames.
void blast_hurt_enemy(eng::Instance& enemy, double amount);

}  // namespace game
