// A bomb flower standing at its layout cell's centre, 6 px lower: its bulb is a bomb, ripe (1) as the room is
// built.
//
// Events, as the rest of the game relies on them:
//   step        the bulb grows by 0.006 a frame, snapped to exactly 1 (ripe) once it passes it
//   collisions  a player's shot, an enemy fireball or a bomb blast touching a ripe flower: a lit bomb at the
//               cell's centre, the shot or fireball used up (the blast goes on), the bulb back to 0 and the
//               white flash (alarm 1, 4 frames); an unripe flower lets all three pass
//   draw        the bulb scaled by its growth, the plant over it, both again in white while flashing
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objBombFlower : public eng::Instance {
public:
    TOWER_OBJECT(objBombFlower)
    void create() override;
    void step() override;
    void draw() override;
    void fields(eng::Archive& a) override;

    static constexpr double kGrowth = 0.006, kFlash = 4;

    void onShot(eng::Instance& shot);    // the player's shot, an enemy fireball: used up
    void onBlast(eng::Instance& blast);  // a bomb blast: goes on

    bool ripe() const;

    double bomb = 1;  // growth of the bulb, 0 just dropped to 1 ripe

private:
    void drop();
};

}  // namespace game
