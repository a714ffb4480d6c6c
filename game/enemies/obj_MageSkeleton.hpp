// The mage: the caster of four kinds (Mage Slime 9, Wizard Slime 24, Skeleton Mage 57, Skeleton Summoner
// 60). It stands (enemy_caster.hpp), teleports on its `Teleport` timer (at once after each shot hit on a
// Wizard Slime, which sets `Teleport` to 1), and on its `Shoot` timer starts its cast animation; the cast
// comes at the end of that play: a fireball at the target (9, 24), a bolt that homes on the player for 120
// frames (57), or two turning skulls with an even chance of casting again at the next end (60).
//
// It does not test the room transition: it is revealed and counts its timers during one.
#pragma once
#include "enemies/enemy_caster.hpp"

namespace game {

class obj_MageSkeleton : public EnemyCaster {
public:
    TOWER_OBJECT(obj_MageSkeleton)

    void create() override;
    void endStep() override;
    void animationEnd() override;

protected:
    void start_cast() override;

private:
    void cast();
};

}  // namespace game
