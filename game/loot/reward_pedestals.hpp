// The free pedestals. Four take their offer from a field of the floor controller and write every take
// back to it, the player's previous active item staying on the pedestal:
//   obj_Boss_Chest           the boss reward (Dungeon_Boss_Chest), made by the stairs at (240, 162) with a
//                            burst; no take in its first 120 frames; solid once the player has stepped off
//   obj_Cofre_Tesoro         the treasure room (Dungeon_Tesoro); it offers nothing in a daily run and on
//                            floor type 6 beyond level 1, keeping the look of its offer
//   obj_Cofre_Tesoro_Random  the mystery item (Dungeon_Tesoro_Unknown), shown as a question mark
//   obj_Ultimo_Yo            the previous run's item (Ultimo_Yo_Item)
// Two are filled by their arena's controller (set_reward) and keep nothing: the previous active item is
// lost, and they neither wait for the room transition nor appear:
//   obj_Cofre_Arcade         the arcade reward, with the round's kill counter under it
//   obj_Cofre_BossRush       the boss-rush reward
#pragma once
#include "loot/item_pedestal.hpp"
#include "objects.hpp"

namespace game {

class obj_Boss_Chest : public ItemPedestal {
public:
    TOWER_OBJECT(obj_Boss_Chest)
    static constexpr double kLock = 120;  // frames from its creation without a take

    void create() override;

protected:
    int pedestal_sprite() const override;
    void take_step() override;
};

class obj_Cofre_Tesoro : public ItemPedestal {
public:
    TOWER_OBJECT(obj_Cofre_Tesoro)
    void create() override;

protected:
    int pedestal_sprite() const override;
    void take_step() override;
};

class obj_Cofre_Tesoro_Random : public ItemPedestal {
public:
    TOWER_OBJECT(obj_Cofre_Tesoro_Random)
    void create() override;

protected:
    int pedestal_sprite() const override;
    void take_step() override;
    void draw_icon() override;
    bool shows_info() const override { return false; }
};

class obj_Ultimo_Yo : public ItemPedestal {
public:
    TOWER_OBJECT(obj_Ultimo_Yo)
    void create() override;

protected:
    int pedestal_sprite() const override;
    void take_step() override;
    void draw_icon() override;
    void appear() override;
};

// The arcade and boss-rush rewards' shared take: under 3 px, the answer dropped, "arcadeChestPick" online.
class ArenaRewardPedestal : public ItemPedestal {
public:
    static constexpr double kTakeGapArena = 3;
    void create() override;

protected:
    void take_step() override;
    bool skips_appearance() const override { return true; }
};

class obj_Cofre_Arcade : public ArenaRewardPedestal {
public:
    TOWER_OBJECT(obj_Cofre_Arcade)

protected:
    int pedestal_sprite() const override;
    void draw_label() override;
};

class obj_Cofre_BossRush : public ArenaRewardPedestal {
public:
    TOWER_OBJECT(obj_Cofre_BossRush)

protected:
    int pedestal_sprite() const override;
};

}  // namespace game
