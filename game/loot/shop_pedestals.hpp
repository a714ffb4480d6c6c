// The three shop pedestals, each serving one slot (My_ID, 0 to 2) of its shop's arrays on the floor
// controller and writing every sale back at once:
//   obj_Cofre_Tienda  the shop: Dungeon_Shop / Dungeon_Shop_Price, coins (halved with item 78, nothing
//                     while Free); an item left behind is taken back for nothing; empty slots restock with
//                     item 264 held
//   obj_Cofre_Health  the health shop: Dungeon_HealthShop / _Price, one heart container while the slot's
//                     price flag is above 0
//   obj_Cofre_Level   the god shop: God_Shop / God_Shop_Price, player levels; it hands the item over
//                     itself (no player_get_item, nothing sent to the co-op peers) and unlocks character 10
#pragma once
#include <array>

#include "loot/item_pedestal.hpp"
#include "objects.hpp"

namespace game {

// The slot `my_id` of one of the floor controller's shop arrays, or null when it names no slot.
double* shop_slot(std::array<double, 3>& slots, double my_id);

class obj_Cofre_Tienda : public ItemPedestal {
public:
    TOWER_OBJECT(obj_Cofre_Tienda)
    static constexpr double kRestockPrice = 10;

    // What the next sale costs: (1 - Free) x the slot's price, halved with item 78 (not rounded).
    double price() const;
    void fields(eng::Archive& a) override;

    double Free = 0;  // 1: the next sale costs nothing

protected:
    int pedestal_sprite() const override;
    void take_step() override;
    void draw_label() override;
};

class obj_Cofre_Health : public ItemPedestal {
public:
    TOWER_OBJECT(obj_Cofre_Health)

protected:
    int pedestal_sprite() const override;
    void take_step() override;
    void draw_label() override;
};

class obj_Cofre_Level : public ItemPedestal {
public:
    TOWER_OBJECT(obj_Cofre_Level)
    static constexpr double kTakeGapGod = 10;
    static constexpr double kGodShopPose = 120;  // the get-item pose of a sale

    // The hand-over of the god shop, once the sale's conditions hold.
    void sell();

protected:
    int pedestal_sprite() const override;
    void take_step() override;
    void draw_label() override;
    void draw_icon() override;
};

// The price label of the shop and the consumables stand: the price right-aligned before the coin icon,
// red when the coins do not reach a price above 0.
void draw_coin_price(double x, double y, double price);

}  // namespace game
