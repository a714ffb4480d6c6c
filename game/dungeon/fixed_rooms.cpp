#include "dungeon/fixed_rooms.hpp"

#include <array>
#include <functional>

#include "dungeon/control_Dungeon.hpp"
#include "loot/item_pedestal.hpp"
#include "loot/price_stand.hpp"
#include "objects.hpp"
#include "rooms/layouts.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {

constexpr double kDecorationDepth = 150;  // under everything that walks
enum DecorationFrame { kChain = 0, kBanner = 1, kCobweb = 2, kCrack = 3 };

eng::RoomDef& room(RoomTable& rooms, int index) {
    if (size_t(index) >= rooms.size()) rooms.resize(size_t(index) + 1);
    return rooms[size_t(index)];
}

eng::Placement put(eng::ObjIndex obj, double x, double y, std::function<void(eng::Instance&)> code = {}) {
    eng::Placement p;
    p.obj = obj;
    p.x = x;
    p.y = y;
    p.code = std::move(code);
    return p;
}

// The top-left corner and the centre of cell (i, j) of the room's layout grid.
double cell_x(int i) {
    return kNormalGrid.x + kLayoutCell * i;
}
double cell_y(int j) {
    return kNormalGrid.y + kLayoutCell * j;
}

// Instance 0, before the doors: a torch in the top-left cell, its user event 0 run once more.
void first_instance(eng::RoomDef& r) {
    r.instances.insert(r.instances.begin(), put(obj::obj_Antorcha, cell_x(0), cell_y(0),
                                                [](eng::Instance& self) { self.event_user(0); }));
}

// The torches in the other three corner cells.
void corner_torches(eng::RoomDef& r, bool with_first = false) {
    const int last_i = kNormalGrid.columns - 1, last_j = kNormalGrid.rows - 1;
    if (with_first) r.instances.push_back(put(obj::obj_Antorcha, cell_x(0), cell_y(0)));
    for (auto [i, j] : {std::pair{last_i, 0}, std::pair{0, last_j}, std::pair{last_i, last_j}})
        r.instances.push_back(put(obj::obj_Antorcha, cell_x(i), cell_y(j)));
}

// A decoration of a fixed frame, flat under the walkers (the frame set-up).
eng::Placement decoration(double x, double y, int frame) {
    return put(obj::obj_Decoracion, x, y, [frame](eng::Instance& self) {
        self.image_index = frame;
        self.depth = kDecorationDepth;
    });
}

// The pedestal set-up: the slot, and the item of that slot of the shop's array (frame 1 when -1).
eng::Placement shop_pedestal(eng::ObjIndex obj, int slot, std::array<double, 3> control_Dungeon::*array) {
    return put(obj, kShopPedestalX[slot], kShopPedestalY, [slot, array](eng::Instance& self) {
        auto* pedestal = dynamic_cast<ItemPedestal*>(&self);
        if (!pedestal) return;
        pedestal->My_ID = slot;
        control_Dungeon* d = dungeon();
        pedestal->ID = d ? (d->*array)[size_t(slot)] : -1;
        if (eng::eq(pedestal->ID, -1)) self.image_index = ItemPedestal::kFrameEmpty;
    });
}

// The price-stand set-up: what it sells; the rocket stand also its price of 1 coin.
enum Goods { kKey = 0, kHeart = 1, kBomb = 2, kRocket = 3 };
eng::Placement price_stand(int place, int goods) {
    return put(obj::obj_Cofre_Pickup, kShopStandX[place], kShopStandY, [goods](eng::Instance& self) {
        auto* stand = dynamic_cast<PriceStandFields*>(&self);
        if (!stand) return;
        stand->type = goods;
        if (goods == kRocket) stand->price = 1;
    });
}

// A shop: three pedestals (the order of their slots as the shop gives them) and four stands.
void shop(eng::RoomDef& r, eng::ObjIndex pedestal, std::array<double, 3> control_Dungeon::*array,
          std::array<int, 3> slots, std::array<int, 4> goods) {
    first_instance(r);
    for (int slot : slots) r.instances.push_back(shop_pedestal(pedestal, slot, array));
    for (int k = 0; k < 4; ++k) r.instances.push_back(price_stand(k, goods[size_t(k)]));
    corner_torches(r);
    // A rug of banners under the wares and cobwebs in the upper corners.
    r.instances.push_back(decoration(cell_x(1) + 12, cell_y(0) + 12, kCobweb));
    r.instances.push_back(decoration(cell_x(9) + 12, cell_y(0) + 12, kCobweb));
    r.instances.push_back(decoration(cell_x(1) + 12, cell_y(4) + 12, kChain));
    r.instances.push_back(decoration(cell_x(9) + 12, cell_y(4) + 12, kChain));
}

}  // namespace

void install_fixed_rooms(RoomTable& rooms) {
    // The start room.
    {
        eng::RoomDef& r = room(rooms, rm::room_Inicial);
        first_instance(r);
        corner_torches(r);
        r.instances.push_back(decoration(cell_x(2) + 12, cell_y(1) + 12, kCrack));
        r.instances.push_back(decoration(cell_x(8) + 12, cell_y(3) + 12, kCrack));
        r.instances.push_back(decoration(cell_x(1) + 12, cell_y(0) + 12, kCobweb));
        // The closet against the top wall, left of the door, clear of the controls card in the middle.
        r.instances.push_back(put(obj::obj_Armario, cell_x(3) + 12, cell_y(0) + 12));
        // The coin mimic that stays only while item 187 is held.
        r.instances.push_back(put(obj::obj_Cofre_Mimic, cell_x(2) + 12, cell_y(3) + 12));
    }
    // The special rooms with fixtures: lit at the corners, each with its fixture in the middle (the
    // controllers see the room's other instances made before them).
    {
        eng::RoomDef& r = room(rooms, rm::room_Heal);
        first_instance(r);
        r.instances.push_back(put(obj::sala_Heal_Control, kRoomMiddleX, kRoomMiddleY));
        corner_torches(r);
        r.instances.push_back(decoration(cell_x(1) + 12, cell_y(0) + 12, kCobweb));
        r.instances.push_back(decoration(cell_x(5) + 12, cell_y(2) + 12, kBanner));
    }
    {
        eng::RoomDef& r = room(rooms, rm::room_Eleccion);
        first_instance(r);
        for (double cx : kChoiceChestX)
            r.instances.push_back(put(obj::obj_Cofre_Eleccion, cx, kRoomMiddleY - 12));
        r.instances.push_back(put(obj::sala_Eleccion_Control, kRoomMiddleX, kRoomMiddleY));
        corner_torches(r);
        r.instances.push_back(decoration(cell_x(1) + 12, cell_y(0) + 12, kCobweb));
        r.instances.push_back(decoration(cell_x(9) + 12, cell_y(4) + 12, kChain));
    }
    {
        eng::RoomDef& r = room(rooms, rm::room_Tip);
        first_instance(r);
        r.instances.push_back(put(obj::objTipster, kRoomMiddleX, kRoomMiddleY - 24));
        corner_torches(r);
        r.instances.push_back(decoration(cell_x(3) + 12, cell_y(3) + 12, kCrack));
    }
    {
        // After the set-up's control_Room, so the room memory has brought the chests back.
        eng::RoomDef& r = room(rooms, rm::room_Rush);
        first_instance(r);
        r.instances.push_back(put(obj::control_RushRoom, kRoomMiddleX, kRoomMiddleY));
        corner_torches(r);
        r.instances.push_back(decoration(cell_x(1) + 12, cell_y(0) + 12, kChain));
        r.instances.push_back(decoration(cell_x(9) + 12, cell_y(0) + 12, kChain));
    }
    const std::pair<int, eng::ObjIndex> kFixtureRooms[] = {
        {rm::room_Special_10, obj::objPiggyBank},
        {rm::room_Special_25, obj::objBuildChanger},
        {rm::room_Special_26, obj::objRepeatRoom},
    };
    // The mimics' own special rooms; room 31 holds a coin and an experience mimic side by side.
    const std::pair<int, eng::ObjIndex> kMimicRooms[] = {
        {rm::room_Special_23, obj::obj_Cofre_ExpMimic},
        {rm::room_Special_14, obj::obj_Cofre_KeyMimic},
        {rm::room_Special_16, obj::obj_Cofre_SellMimic},
        {rm::room_Special_31, obj::obj_Cofre_Mimic},
    };
    for (const auto& [index, mimic] : kMimicRooms) {
        eng::RoomDef& r = room(rooms, index);
        first_instance(r);
        const bool pair = index == rm::room_Special_31;
        r.instances.push_back(put(mimic, kRoomMiddleX - (pair ? 24 : 0), kRoomMiddleY - 24));
        if (pair) r.instances.push_back(put(obj::obj_Cofre_ExpMimic, kRoomMiddleX + 24, kRoomMiddleY - 24));
        corner_torches(r);
        r.instances.push_back(decoration(cell_x(1) + 12, cell_y(0) + 12, kCobweb));
        r.instances.push_back(decoration(cell_x(8) + 12, cell_y(3) + 12, kCrack));
    }
    for (const auto& [index, fixture] : kFixtureRooms) {
        eng::RoomDef& r = room(rooms, index);
        first_instance(r);
        r.instances.push_back(put(fixture, kRoomMiddleX, kRoomMiddleY - 24));
        corner_torches(r);
        r.instances.push_back(decoration(cell_x(9) + 12, cell_y(0) + 12, kCobweb));
        r.instances.push_back(decoration(cell_x(2) + 12, cell_y(3) + 12, kCrack));
    }
    // The three shops. In the shop the second pedestal serves slot 2 and the third slot 1.
    shop(room(rooms, rm::room_Tienda), obj::obj_Cofre_Tienda, &control_Dungeon::Dungeon_Shop, {0, 2, 1},
         {kKey, kBomb, kRocket, kHeart});
    shop(room(rooms, rm::room_HealthShop), obj::obj_Cofre_Health, &control_Dungeon::Dungeon_HealthShop,
         {0, 1, 2}, {kHeart, kKey, kBomb, kRocket});
    shop(room(rooms, rm::room_GodShop), obj::obj_Cofre_Level, &control_Dungeon::God_Shop, {0, 1, 2},
         {kKey, kHeart, kBomb, kRocket});
    // The sacrifice room: three framed spike tiles to bleed on, clear of the paths between the doors.
    {
        eng::RoomDef& r = room(rooms, rm::room_Sacrificio);
        first_instance(r);
        const std::pair<int, int> spikes[] = {{3, 1}, {7, 1}, {3, 3}};
        for (int k = 0; k < 3; ++k)
            r.instances.push_back(put(obj::obj_Pinchos, cell_x(spikes[k].first), cell_y(spikes[k].second),
                                      [frame = k + 1](eng::Instance& self) { self.image_index = frame; }));
        corner_torches(r);
        r.instances.push_back(decoration(cell_x(7) + 12, cell_y(3) + 12, kCrack));
        r.instances.push_back(decoration(cell_x(5) + 12, cell_y(2) + 12, kChain));
    }
    // The mimic room: its doors, its light, its cobwebs and its coin mimic.
    {
        eng::RoomDef& r = room(rooms, rm::room_Mimic);
        corner_torches(r, true);
        r.instances.push_back(put(obj::obj_Cofre_Mimic, kRoomMiddleX, kRoomMiddleY - 24));
        r.instances.push_back(decoration(cell_x(1) + 12, cell_y(0) + 12, kCobweb));
        r.instances.push_back(decoration(cell_x(9) + 12, cell_y(4) + 12, kCobweb));
    }
    // The Yellow Slime's arena: six banners along the top wall, two cobwebs, two cracks.
    {
        eng::RoomDef& r = room(rooms, rm::room_Jefe_Amarillo);
        first_instance(r);
        const double wall_y = cell_y(0) - 12;  // the centre of the top wall's cells
        for (int i : {0, 1, 3, 7, 9, 10}) r.instances.push_back(decoration(cell_x(i) + 12, wall_y, kBanner));
        r.instances.push_back(decoration(cell_x(1) + 12, cell_y(4) + 12, kCobweb));
        r.instances.push_back(decoration(cell_x(9) + 12, cell_y(4) + 12, kCobweb));
        r.instances.push_back(decoration(cell_x(4) + 12, cell_y(1) + 12, kCrack));
        r.instances.push_back(decoration(cell_x(6) + 12, cell_y(3) + 12, kCrack));
        corner_torches(r);
    }
    // The ruler's arena: chains along the top wall, cracks in the floor.
    {
        eng::RoomDef& r = room(rooms, rm::room_Jefe_Murkmaw);
        first_instance(r);
        corner_torches(r);
        const double wall_y = cell_y(0) - 12;
        for (int i : {1, 3, 7, 9}) r.instances.push_back(decoration(cell_x(i) + 12, wall_y, kChain));
        r.instances.push_back(decoration(cell_x(3) + 12, cell_y(3) + 12, kCrack));
        r.instances.push_back(decoration(cell_x(7) + 12, cell_y(1) + 12, kCrack));
    }
    // The treasure room: the treasure pedestal and the mystery-item stand side by side.
    {
        eng::RoomDef& r = room(rooms, rm::room_Tesoro);
        first_instance(r);
        r.instances.push_back(put(obj::obj_Cofre_Tesoro, kTreasureX, kTreasureY));
        r.instances.push_back(put(obj::obj_Cofre_Tesoro_Random, kMysteryX, kMysteryY));
        corner_torches(r);
        r.instances.push_back(decoration(cell_x(1) + 12, cell_y(0) + 12, kCobweb));
        r.instances.push_back(decoration(cell_x(9) + 12, cell_y(0) + 12, kCobweb));
    }
    // The refund treasure room: what looks like its treasure chest is the Mimic (the key spent on its door
    // comes back).
    {
        eng::RoomDef& r = room(rooms, rm::room_Tesoro_Mimic);
        first_instance(r);
        r.instances.push_back(put(obj::obj_Mimic, kPastItemX, kTreasureY));
        corner_torches(r);
        r.instances.push_back(decoration(cell_x(1) + 12, cell_y(0) + 12, kCobweb));
        r.instances.push_back(decoration(cell_x(9) + 12, cell_y(4) + 12, kCrack));
    }
    // The previous run's room.
    {
        eng::RoomDef& r = room(rooms, rm::room_Ultimo_Yo);
        first_instance(r);
        r.instances.push_back(put(obj::obj_Ultimo_Yo, kPastItemX, kPastItemY));
        corner_torches(r);
        r.instances.push_back(decoration(cell_x(3) + 12, cell_y(3) + 12, kCrack));
    }
}

}  // namespace game
