// A pot: a breakable prop that moves itself from its layout cell's corner to the cell's centre, and one in
// twenty of which is a pot monster waiting for the player on the basement floors.
//
// Events, as the rest of the game relies on them:
//   create        to the cell's centre, the cell, the 20-frame grace (alarm 0), the pot-monster draw
//   step          depth by y; a pot monster wakes (sprPotMonsterAppears) when the player comes near in sight
//   animationEnd  a woken pot monster comes out (enemy 28, at full size) and the pot is destroyed
//   destroy       broken during play: the record (its cell's corner), the drop roll, the item effects, the
//                 spider; nothing but the record within the grace. Leaving the room runs none of it.
//   userEvent 0   PotBreak, the visible break: run by the breakers (shots, lasers, the turret, blasts) while
//                 the pot still shows sprPot, before they destroy it
#pragma once
#include "objects.hpp"
#include "rooms/parent_Destruible.hpp"

namespace game {

class obj_Vasija : public parent_Destruible {
public:
    TOWER_OBJECT(obj_Vasija)
    void create() override;
    void step() override;
    void animationEnd() override;
    void destroy() override;
    void userEvent(int n) override;
    void fields(eng::Archive& a) override;

    static constexpr double ENEMY_POT_MONSTER = 28, ENEMY_SPIDER = 13;
    static constexpr double ITEM_DUNGEON_DESIGNER = 82, ITEM_DUNGEON_CHARGER = 113, ITEM_ARACHNOPHOBIA = 185,
                            ITEM_BOMB_POTS = 196, ITEM_ROCKETS_IN_POTS = 272;

    double Posicion_i = 0, Posicion_j = 0;  // the floor cell it was made in
    double potMonster = 0;                  // 1: this pot is a pot monster

private:
    void pot_break();
};

}  // namespace game
