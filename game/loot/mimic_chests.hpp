// The mimic chests: living chests that trade with the player. Walking into one feeds it its price (a coin,
// the floor's key-mimic price in keys, or nothing); it chews, and when the eating animation ends it pays
// out by its kind's rule. The state of a mimic is its sprite: idle, waiting (awake, mouth open) or eating.
//   obj_Cofre_Mimic      1 coin; 20 % (40 % with item 194) an item from "all" ("arcade" in room_Arcade)
//   obj_Cofre_ExpMimic   1 coin; 50 % (70 % with item 194) a shower of 15 to 30 experience orbs
//   obj_Cofre_KeyMimic   KeyMimic_Value keys, which then double for the floor; always an item; a bomb blast
//                        turns it into the skeleton-lair entrance (not in the arcade or boss-rush arenas)
//   obj_Cofre_SellMimic  free; takes a random held item and pays 10 coins (not held to 99), or snd_Error
// Items are given on the host or offline only: an online guest's feed takes the price and gives nothing.
#pragma once
#include "engine/core/instance.hpp"
#include "engine/core/registry.hpp"
#include "objects.hpp"

namespace game {

class MimicChest : public eng::Instance {
public:
    static constexpr int kAlarmSparkle = 0, kAlarmFed = 1;
    static constexpr double kWakeGap = 30, kFeedGap = 2, kFedFrames = 25;
    static constexpr double kIdleSpeed = 0.2, kAwakeSpeed = 0.3;
    // Frames of the pictures: the idle loop goes on from frame 3, the waiting loop from frame 5, and the
    // eating animation (at 0.3 frames a step) pays out after kEatFrames / 0.3 steps.
    static constexpr int kIdleFrames = 8, kWaitFrames = 8, kEatFrames = 9;
    static constexpr int kIdleLoop = 3, kWaitLoop = 5, kStartFrame = 5;

    void create() override;
    void step() override;
    void animationEnd() override;
    void drawEnd() override;

    int idle_sprite() const { return sprites()[0]; }
    int waiting_sprite() const { return sprites()[1]; }
    int eating_sprite() const { return sprites()[2]; }
    bool eating() const { return sprite_index == eating_sprite(); }

protected:
    struct Sprites {
        int s[3];
        int operator[](int k) const { return s[k]; }
    };
    virtual Sprites sprites() const = 0;
    // The player object it watches.
    virtual eng::Instance* target() const;
    // Whether the price is in hand, and its taking.
    virtual bool can_pay() const;
    virtual void pay();
    virtual void outcome() = 0;
    virtual void draw_label() {}
    // An item from "all" ("arcade" in room_Arcade) with its banner, on the host or offline only.
    void give_item();
};

class obj_Cofre_Mimic : public MimicChest {
public:
    TOWER_OBJECT(obj_Cofre_Mimic)
    static constexpr double kChance = 20, kLuckyChance = 40;

protected:
    Sprites sprites() const override;
    eng::Instance* target() const override;
    void outcome() override;
    void draw_label() override;
};

class obj_Cofre_ExpMimic : public MimicChest {
public:
    TOWER_OBJECT(obj_Cofre_ExpMimic)
    static constexpr double kChance = 50, kLuckyChance = 70;
    static constexpr int kMinOrbs = 15, kMaxOrbs = 30;

protected:
    Sprites sprites() const override;
    void outcome() override;
};

class obj_Cofre_KeyMimic : public MimicChest {
public:
    TOWER_OBJECT(obj_Cofre_KeyMimic)
    // A bomb blast: the lair entrance, except in the arcade and boss-rush arenas.
    void onExplosion();

protected:
    Sprites sprites() const override;
    eng::Instance* target() const override;
    bool can_pay() const override;
    void pay() override;
    void outcome() override;
    void draw_label() override;
};

class obj_Cofre_SellMimic : public MimicChest {
public:
    TOWER_OBJECT(obj_Cofre_SellMimic)
    static constexpr double kPay = 10;

protected:
    Sprites sprites() const override;
    bool can_pay() const override { return true; }
    void pay() override {}
    void outcome() override;
    void draw_label() override;
};

// The success test of a payout: a uniform number below 100 not above the chance (item 194 raises it).
bool mimic_success(double chance, double lucky_chance);

void register_mimic_objects(eng::Registry& reg);
void register_mimic_sprites();

}  // namespace game
