// The casters that never walk: the mage (obj_MageSkeleton) and the summoner (obj_Summoner). Their set-up
// loads no speed, so only pushes move them, and the movement base's friction fades those. Both teleport on
// a timer to a random free spot of the room and face the player; what they cast or call comes at the end of
// a play of their animation (animationEnd), which neither the pause, a freeze nor a room transition holds.
//
// Animations: the mage's cast is kCastFrames frames played at 0.4 (so a cast comes 25 frames after its
// timer started it); the summoner's call is kCallFrames frames played at 0.25 all the time (one call every
// 120 frames).
#pragma once
#include "enemies/enemy_type.hpp"

namespace game {

class EnemyCaster : public EnemyType {
public:
    static constexpr int kCastFrames = 10;
    static constexpr int kCallFrames = 30;

    void SetupFromCatalogue() override;
    void fields(eng::Archive& a) override;

    // The shared teleport: up to 999 random whole-pixel spots of the room; the first free of solids and more
    // than 16 px from the target wins (smoke where the caster stood, then it moves). Answers whether it
    // moved.
    bool teleport();
    // Four smoke puffs within 8 px of (px, py).
    void smoke_puffs(double px, double py);

    double Teleport_Max = 0;
    double Shoot = 0, Shoot_Max = 0;

protected:
    // The facing toward obj_Jugador (the exact diagonals keep the sprite).
    void face_player();
    // The timers of the frame, while the target exists: the teleport, and for the mage the cast.
    void count_timers();
    virtual void start_cast() {}
};

}  // namespace game
