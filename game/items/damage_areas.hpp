// The two shots that hurt by standing near enemies: the toxic puddle (item 297's shots leave one where they
// end; active item 339 puts one on every enemy) and the aura of god weapon 504, which eases toward the
// pointer for the whole room. Every 10 frames, the first tick one frame after creation, each enemy whose
// box is nearer than 20 px to theirs and whose hurt flash is idle loses a fixed number of hit points (1
// and 5), shown in green and purple. The loss bypasses the damage formula, shields and immunities and sets
// no hurt flash. Neither looks at the pause flag.
#pragma once
#include "items/parent_Bullet.hpp"

namespace game {

class objToxicArea : public parent_Bullet {
public:
    TOWER_OBJECT(objToxicArea)

    static constexpr int kAlarmLife = 5, kAlarmTick = 6;

    void create() override;
    void alarmEvent(int n) override;
    void destroy() override;
};

class objCthulhuAura : public parent_Bullet {
public:
    TOWER_OBJECT(objCthulhuAura)

    static constexpr int kAlarmTick = 6;

    void create() override;
    void step() override;
    void alarmEvent(int n) override;
    void destroy() override;
};

// One tick of a damage area: `damage` from every enemy within 20 px whose hurt flash is idle, with its
// number in `colour`.
void damage_area_tick(const eng::Instance& area, double damage, int colour);

}  // namespace game
