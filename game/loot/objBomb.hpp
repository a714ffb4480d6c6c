// A lit bomb on the floor. It slides on its own velocity (kicks and throws set it) against walls, is pulled
// by some items, pets and enemies, keeps apart from other bombs and players, and explodes when its fuse (its
// animation) ends: the blast is a separate object, objBombExplosion. Bombs take no notice of the pause flag
// and are not remembered when their room is left.
//
// Events, as the rest of the game relies on them:
//   create        fuse, squash 1.5, the drop and hiss sounds, a network id; on the host "bombSpawn"
//   step          depth, the magnetic pull on enemies, sparks, the pulls on the bomb, its slide
//   endStep       the squash eases back to 1
//   animationEnd  the explosion: blast, scorch marks, bomblets, the shot nova, "bombExplosion" online
//   roomEnd       the fuse hiss stops
//   collisions    other bombs and players push it away
//   draw          its fuse frame, squashed and wobbling
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objBomb : public eng::Instance {
public:
    TOWER_OBJECT(objBomb)

    static constexpr double kFuseSpeed = 0.15;
    static constexpr double ITEM_AREA_BOMBS = 304, ITEM_CLUSTER_BOMBS = 305, ITEM_BULLET_BOMBS = 312,
                            ITEM_ONE_FRAME_BOMB = 277, ITEM_MAGNETIC_BOMBS = 346, ITEM_BIG_BAD_BOMBS = 350;
    static constexpr double PET_JUMPING_BOMB = 88;
    // The enemy kind whose every instance pulls bombs toward itself (Floating Skull A).
    static constexpr double ENEMY_FLOATING_SKULL_A = 58;

    void create() override;
    void step() override;
    void endStep() override;
    void animationEnd() override;
    void roomEnd() override;
    void draw() override;
    void fields(eng::Archive& a) override;

    void onBomb(objBomb& other);
    void onPlayer(eng::Instance& who);

    double hSpeed = 0, vSpeed = 0;      // its own velocity
    double xscale = 1.5, yscale = 1.5;  // drawing squash, easing to 1
    double cluster = 0;                 // 1 for a bomblet, which makes no bomblets itself
    double orb_shoot = 0;               // the Bullet Bombs item was held when it was made
    std::string netid;

    // Sets the fuse to its last frame, so that the bomb explodes within 7 frames (a peer's bomb went off).
    void explode_soon();

private:
    void step_away(double dir, double dist);
};

}  // namespace game
