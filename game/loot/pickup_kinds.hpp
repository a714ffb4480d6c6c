// What the pickup kinds of one family share: the coins and gems (worth gold, capped purse), the counted
// pickups (keys and bombs), the red hearts (full and half) and the special hearts. Each object type is one
// of these with its own numbers; none of these classes is an object type itself.
#pragma once
#include "loot/parent_Pickup.hpp"

namespace game {

// Items the pickup kinds look at.
constexpr double ITEM_GREEDY_BAG = 34, ITEM_P2W = 220, ITEM_WATCHMAN = 224, ITEM_BOMB_SAVER = 225;
// The challenge under which every coin or gem taken hurts.
constexpr double CHALLENGE_GREED = 7;
// The character whose every heart pickup turns into a coin.
constexpr double CHARACTER_MIDAS = 6;

// A gold coin or a gem: taken while the purse is below 99, it adds its worth (doubled by the Greedy Bag).
class CoinPickup : public PickupKind {
protected:
    void create_coin(double valor, double frame);
    bool take(obj_Jugador& p, PickupFeedback& fb) override;
    void after_take(obj_Jugador& p) override;
    double refusal_speed() const override { return 0.5; }
};

// A key or a bomb: always taken, one more of the player's stock (two with the item that doubles it).
class CountPickup : public PickupKind {
protected:
    // The player's counter this kind raises.
    virtual double& counter(obj_Jugador& p) = 0;
    virtual double doubling_item() const = 0;
    virtual int text_id() const = 0;
    virtual int text_colour() const = 0;
    bool take(obj_Jugador& p, PickupFeedback& fb) override;
    double drawn_frame() const override { return 0; }
};

// A red heart: taken below full health, `halves` more health up to the maximum. Heart pickups turn into
// coins for the character Midas, and a full heart into a half heart one time in three.
class HeartPickup : public PickupKind {
protected:
    void create_heart(bool full);
    virtual double halves() const = 0;
    bool take(obj_Jugador& p, PickupFeedback& fb) override;
    void draw_overlay() override;
};

// A special heart of kind Tipo: taken while the player's special-heart stack has room for it.
class SpecialHeartPickup : public PickupKind {
public:
    double memory_kind() const override { return Tipo; }
    void fields(eng::Archive& a) override;

    double Tipo = -1;  // its HeartKind

protected:
    void create_special(double kind);
    bool take(obj_Jugador& p, PickupFeedback& fb) override;
    void draw_overlay() override;
};

}  // namespace game
