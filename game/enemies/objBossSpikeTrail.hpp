// A line of floor spikes laid by the Spider Slime, the Skeleton King's crawl form and some of the player's
// firing: it runs along `dir` at `spd`, dropping a spike that rises 20 frames later every `timer` frames,
// until it leaves the room. It keeps running while the game is paused.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objBossSpikeTrail : public eng::Instance {
public:
    TOWER_OBJECT(objBossSpikeTrail)

    void create() override;
    void alarmEvent(int n) override;
    void step() override;
    void outsideRoom() override;
    void fields(eng::Archive& a) override;

    double timer = 5, dir = 0, spd = 5;
    double hit_enemies = 0;  // 1: its spikes hurt enemies too
};

}  // namespace game
