// What every stand that offers one catalogue item shares (the item chest obj_Cofre_General; the pedestals
// and shops build on the same pieces): the item's icon bobbing and squashing above it, the player who takes
// from it and the test that a hand-over may happen now, and the puff and chime it appears with.
#pragma once
#include "engine/core/instance.hpp"

namespace eng {
class Archive;
}

namespace game {

// The bobbing, squashing icon of an offered item. Its fields are the stand's own (Item_Y, Item_V, Item_A,
// Item_L, Item_D, Squish); the icon sprite is looked up again only when the item changes.
struct ItemIconBob {
    double Item_Y = 0;      // the bob's height (drawn at a third of it)
    double Item_V = 0;      // its speed
    double Item_A = 0.005;  // its acceleration
    double Item_L = 0.25;   // the speed at which it turns round
    double Item_D = 1;      // the way it accelerates (+1 / -1)
    double Squish = 0;      // the squash's angle in degrees, 0 to 359

    // Draws the icon of `item` centred at (x - 1, top - 24 - Item_Y / 3), squashed by Squish, and moves the
    // bob on by one frame. `top` is the stand's own drawn height (its y plus its hop).
    void draw(double item, double x, double top);
    // The two halves of draw for stands that draw another icon or squash it otherwise: squash() turns the
    // squash on by one degree (back to 0 past 359) and answers its angle in radians; move() moves the bob
    // on by one frame.
    double squash();
    void move();
    // The icon drawn for `item` (cached).
    int icon(double item);
    void fields(eng::Archive& a);

private:
    double icon_item_ = -2;
    int icon_ = -1;
};

// The player object that takes from `stand`: obj_Jugador offline, the nearest player object online; null when
// there is none.
eng::Instance* item_taker(const eng::Instance& stand);
// A hand-over may happen now: obj_Jugador exists, the taker's collision box is less than `gap` pixels from
// the stand's, and obj_Jugador's get-item pose (its alarm 4) has ended.
bool item_hand_over_ready(const eng::Instance& stand, double gap = 2);
// The appearance: the puff (animation speed 0.4) at the stand and sndChestAppears started afresh.
void stand_appear_effect(const eng::Instance& stand);

}  // namespace game
