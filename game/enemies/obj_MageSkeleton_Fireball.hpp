// The enemy projectile: a shot aimed at the player (or a decoy) when made, flying at `Velocidad` along
// `Direction`, optionally turning (`DirectionSpeed`) or homing on the player (`follow`, until alarm 1),
// until its lifetime (alarm 0) ends, it leaves the room, its target is gone or, when told to, it hits a
// wall. Its sprite says what it is (bullet, fireball, bone, mage bolt, skull, pulse...). It stands still
// while the game is paused; the player's side decides what its touch costs.
//
// Its maker writes its fields right after creating it, so the creation sets every default even when no
// target exists (the shot then ends at its first step).
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_MageSkeleton_Fireball : public eng::Instance {
public:
    TOWER_OBJECT(obj_MageSkeleton_Fireball)

    void create() override;
    void step() override;
    void endStep() override;
    void alarmEvent(int n) override;
    void outsideRoom() override;
    void destroy() override;
    void draw() override;
    void fields(eng::Archive& a) override;

    static constexpr int kAlarmLifetime = 0, kAlarmStopFollowing = 1;

    double Objetivo = eng::noone;  // the player (37), a decoy (54), or online a player of any kind
    double Direction = 0, Velocidad = 1.75, DirectionSpeed = 0;
    double follow = 0, destroy_with_solid = 0;
    double Fuerza = 2;  // read only by a local co-op companion's hurt
    double scale = 0;   // the drawing grows in from nothing
    std::string netid;
};

// An enemy projectile at (x, y) with a sprite, aimed as its creation aims it; the maker sets the rest.
obj_MageSkeleton_Fireball* enemy_shot(double x, double y, int sprite);

}  // namespace game
