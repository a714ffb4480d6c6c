// The consumables stand: it sells its goods (`type`: 0 a key, 1 a heart of two health points, 2 a bomb, 3 a
// rocket) again and again, one sale per 60-frame pose of the player, for floor(price) coins (floor(price /
// 2) with item 78 held, nothing while Free). It stands from its creation (no appearance, no wait for the
// room transition), always shows frame 1 and draws its goods' icon outlined above it. Keys and bombs bought
// here are not held to 99.
#pragma once
#include "loot/item_pedestal.hpp"
#include "loot/price_stand.hpp"
#include "objects.hpp"

namespace game {

class obj_Cofre_Pickup : public ItemPedestal, public PriceStandFields {
public:
    TOWER_OBJECT(obj_Cofre_Pickup)
    static constexpr double kSalePose = 60;
    static constexpr double kFirstGoodsIcon = 803;  // 803 key, 804 heart, 805 bomb, 806 rocket

    void create() override;
    void fields(eng::Archive& a) override;
    // What the next sale costs.
    double cost() const;

    double Free = 0;  // 1: the next sale costs nothing

protected:
    int pedestal_sprite() const override;
    void take_step() override;
    void draw_label() override;
    void draw_icon() override;
    bool shows_info() const override { return false; }
    // Its own rules hold no appearance: it stands from its creation, without the puff.
    bool skips_appearance() const override { return true; }

public:
    void drawEnd() override;
};

}  // namespace game
