// The active items through get_skill in the tower's first room: one row per active id with its cast time
// and what it leaves in a small laid-out room, the host rule on a faked online guest, the random ids, the
// floor changers, and the callers' charge rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "bosses/parent_Jefe.hpp"
#include "core/fx_Letras_Mapa.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "enemies/objFallingRock.hpp"
#include "frontend/progression.hpp"
#include "items/get_skill.hpp"
#include "items/item_catalogue.hpp"
#include "items/item_flags.hpp"
#include "items/objPlayerClone.hpp"
#include "items/obj_Jugador_Disparo_Estatico.hpp"
#include "items/obj_Jugador_Disparo_Fuego.hpp"
#include "items/parent_Bullet.hpp"
#include "loot/objBomb.hpp"
#include "loot/objExperienceOrb.hpp"
#include "loot/shop_pedestals.hpp"
#include "loot/special_hearts.hpp"
#include "player/player_hit.hpp"
#include "skill_fixture.hpp"

namespace {

using namespace game;
using skilltest::SkillRoom;

class ActiveItems;

struct Row {
    double id;
    double cast;
    // Extra furniture for the case, after the standard room.
    std::function<void(ActiveItems&)> setup;
    // What the use must have left; runs right after the call.
    std::function<void(ActiveItems&)> check;
};

class ActiveItems : public SkillRoom {
public:
    // Counts taken after the set-up, before the use.
    std::map<eng::ObjIndex, int> before;
    double hp = 0, hp_max = 0, coins = 0, fuerza = 0, cadence = 0;
    double boss = -1;
    double item_before = -1;

    int grew(eng::ObjIndex obj) { return n(obj) - before[obj]; }
    void snapshot() {
        for (eng::ObjIndex k : {obj::parent_Enemigo,
                                obj::parent_Jefe,
                                obj::obj_Moneda,
                                obj::obj_Salud,
                                obj::obj_Key,
                                obj::obj_PickupBomb,
                                obj::parent_Pickup,
                                obj::objBomb,
                                obj::objBombExplosion,
                                obj::obj_Vasija,
                                obj::obj_Jugador_Disparo_Fuego,
                                obj::obj_Dummy,
                                obj::objPlayerClone,
                                obj::obj_Jugador_Chaos_Zone,
                                obj::obj_Jugador_Totem_Vortex,
                                obj::obj_Jugador_Rocket,
                                obj::obj_Jugador_Disparo_Laser,
                                obj::parent_Bullet,
                                obj::objToxicArea,
                                obj::objExperienceOrb,
                                obj::objFallingRock,
                                obj::obj_Cofre_General,
                                obj::obj_SkullHeart,
                                obj::fx_FloatingText})
            before[k] = n(k);
        hp = p()->HP;
        hp_max = p()->HP_Max;
        coins = global.Jugador_Monedas;
        fuerza = p()->Fuerza;
        cadence = p()->Cadencia_Disparo;
    }
    void run(const Row& r) {
        lay_out();
        boss = -1;
        if (r.setup) r.setup(*this);
        item_before = global.Jugador_Item_Usable = r.id;
        snapshot();
        const double cast = get_skill(r.id, SKILL_CAST_TIME);
        EXPECT_EQ(cast, r.cast);
        if (r.check) r.check(*this);
    }
    std::vector<double> listed() {
        std::vector<double> out;
        for (double v : *held_items())
            if (v != 0) out.push_back(v);
        return out;
    }
    void place_shop_and_treasure() {
        floor()->Dungeon_Tesoro = 3;
        pedestal(obj::obj_Cofre_Tesoro, 200, 250, 3);
        floor()->Dungeon_Shop = {5, -1, -1};
        pedestal(obj::obj_Cofre_Tienda, 260, 250, 5, 0);
        pedestal(obj::obj_Cofre_Arcade, 320, 250, 22);
    }
    void walkers_gone() {
        EXPECT_FALSE(alive(walkers[0]));
        EXPECT_FALSE(alive(walkers[1]));
    }
};

using R = ActiveItems;

#define CHECK(body) []([[maybe_unused]] R& t) { body; }
#define SETUP(body) []([[maybe_unused]] R& t) { body; }

const std::vector<Row>& rows() {
    static const std::vector<Row> kRows = {
        // Effects on enemies.
        {22, 30, {}, CHECK(for (int k = 0; k < 2; ++k) {
             EXPECT_EQ(t.walker(k)->HP, 90);
             EXPECT_EQ(t.walker(k)->alarm[2], 4);
         } EXPECT_EQ(t.grew(obj::fx_FloatingText), 2))},
        {27, 30, {}, CHECK(EXPECT_EQ(t.walker(0)->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN], 200))},
        // The walkers go (their deaths may leave what a walker leaves), the boss stays, new enemies stand.
        {31, 30, SETUP(t.boss = t.add_boss()),
         CHECK(t.walkers_gone(); EXPECT_TRUE(t.alive(t.boss)); EXPECT_GE(t.enemy_count(), 2))},
        {38, 30, SETUP(t.boss = t.add_boss()), CHECK(for (int k = 0; k < 2; ++k) {
             parent_Enemigo* e = t.walker(k);
             EXPECT_NEAR(e->speed, 8, 1e-9);
             EXPECT_NEAR(e->direction, eng::point_direction(t.p()->x, t.p()->y, e->x, e->y), 1e-6);
         } EXPECT_EQ(double(t.by_id(t.boss)->speed), 0))},
        {71, 30, SETUP(t.boss = t.add_boss()),
         CHECK(EXPECT_LE(t.walker(0)->HP, 0); EXPECT_EQ(t.p()->HP, t.hp - 2);
               EXPECT_GT(dynamic_cast<parent_Enemigo*>(t.by_id(t.boss))->HP, 0))},
        {104, 30, {}, CHECK(EXPECT_EQ(t.grew(obj::parent_Enemigo), 8))},
        {108, 30, SETUP(t.boss = t.add_boss()), CHECK(t.walkers_gone(); EXPECT_TRUE(t.alive(t.boss)))},
        {121, 30, {}, CHECK(EXPECT_EQ(t.walker(0)->Friends.size(), 6u))},
        {138, 60, {}, CHECK(t.walkers_gone(); EXPECT_EQ(t.grew(obj::obj_Vasija), 2))},
        {154, 60, {}, CHECK(EXPECT_EQ(t.grew(obj::parent_Enemigo), 4); EXPECT_EQ(t.p()->Fuerza_Temporal, 2))},
        {176, 30, {}, CHECK(EXPECT_EQ(t.walker(1)->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN], 120))},
        {229, 30, {}, CHECK(t.walkers_gone(); EXPECT_EQ(t.grew(obj::parent_Jefe), 2))},
        {244, 30, {}, CHECK(t.walkers_gone(); EXPECT_EQ(t.p()->Rockets, 2))},
        {292, 30, {}, CHECK(EXPECT_EQ(t.walker(0)->x, t.p()->x); EXPECT_EQ(t.walker(1)->y, t.p()->y))},
        {293, 30, {}, CHECK(EXPECT_EQ(global.Jugador_Monedas, t.coins - 1); EXPECT_EQ(t.walker(0)->HP, 96))},
        {335,
         30,
         {},
         CHECK(EXPECT_EQ(t.walker(0)->Envenenado, 3);
               EXPECT_EQ(t.walker(0)->alarm[parent_Enemigo::ENEMY_ALARM_POISON], 60))},
        {339, 30, {}, CHECK(EXPECT_EQ(t.grew(obj::objToxicArea), 2))},
        // Attacks.
        {47,
         30,
         {},
         CHECK(EXPECT_EQ(t.grew(obj::obj_Jugador_Disparo_Fuego), 10);
               eng::with(obj::obj_Jugador_Disparo_Fuego,
                         [&](eng::Instance& f) {
                             EXPECT_LE(std::abs(f.x - t.p()->x), 40);
                             EXPECT_LE(std::abs(f.y - t.p()->y), 40);
                         }))},
        {63, 30, {}, CHECK(EXPECT_EQ(t.grew(obj::obj_Dummy), 1))},
        {75, 30, {}, CHECK(EXPECT_EQ(t.p()->Rafaga, 10))},
        {77, 15, {}, CHECK(EXPECT_EQ(t.p()->temp_Strike, 1))},
        {89, 30, {}, CHECK(EXPECT_EQ(t.grew(obj::obj_Jugador_Disparo_Fuego), 8))},
        {97, 30, {}, CHECK(EXPECT_EQ(t.grew(obj::obj_Jugador_Disparo_Fuego), 16))},
        {114, 30, SETUP(eng::instance_create(t.p()->x, t.p()->y, obj::obj_Jugador_Disparo_Estatico)),
         CHECK(eng::with(obj::obj_Jugador_Disparo_Estatico,
                         [](eng::Instance& o) {
                             EXPECT_EQ(dynamic_cast<obj_Jugador_Disparo_Estatico&>(o).Expandir, 1);
                         }))},
        {118, 30, {}, CHECK(EXPECT_EQ(t.grew(obj::obj_Jugador_Totem_Vortex), 1))},
        {124,
         100,
         {},
         CHECK(EXPECT_EQ(t.grew(obj::obj_Jugador_Disparo_Laser), 1);
               EXPECT_EQ(t.p()->alarm[obj_Jugador::kAlarmLaser], 120))},
        {125, 120, {}, CHECK(EXPECT_EQ(t.p()->Cantidad_Disparos, 6))},
        {135, 60, {}, CHECK(EXPECT_EQ(t.grew(obj::obj_Jugador_Chaos_Zone), 1))},
        {141, 60, {}, CHECK(EXPECT_EQ(t.grew(obj::objBomb), 1))},
        {142, 60, {}, CHECK(EXPECT_EQ(t.grew(obj::objBomb), 10))},
        {143,
         60,
         {},
         CHECK(EXPECT_EQ(t.grew(obj::objBomb), 4); double sum = 0;
               eng::with(obj::objBomb,
                         [&](eng::Instance& b) {
                             auto& bomb = dynamic_cast<objBomb&>(b);
                             sum += std::abs(bomb.hSpeed) + std::abs(bomb.vSpeed);
                         });
               EXPECT_EQ(sum, 24))},
        {186, 30, {}, CHECK(EXPECT_EQ(t.grew(obj::objBomb), 1))},
        {189, 30, {}, CHECK(EXPECT_EQ(t.p()->Bonus_100Punch, 100))},
        // Three coins fire the first three of the eight directions and leave the purse empty.
        {193, 30, SETUP(global.Jugador_Monedas = 3),
         CHECK(EXPECT_EQ(global.Jugador_Monedas, 0); EXPECT_EQ(t.grew(obj::parent_Bullet), 3))},
        {228, 30, {}, CHECK(EXPECT_EQ(t.grew(obj::objPlayerClone), 2))},
        {245, 30, {}, CHECK(EXPECT_EQ(t.p()->Rockets, 3))},
        {250, 30, {}, CHECK(EXPECT_EQ(t.p()->Rockets, 1); EXPECT_EQ(global.Jugador_Monedas, t.coins - 4))},
        {251, 30, {}, CHECK(EXPECT_EQ(t.p()->Rockets, 3); EXPECT_EQ(t.p()->HP, t.hp - 2))},
        {294, 30, SETUP(eng::instance_create(200, 260, obj::obj_Vasija)),
         CHECK(EXPECT_EQ(t.grew(obj::objBomb), 1))},
        {303,
         30,
         {},
         CHECK(EXPECT_GE(t.grew(obj::objFallingRock), 15); EXPECT_LE(t.grew(obj::objFallingRock), 20);
               eng::with(obj::objFallingRock,
                         [](eng::Instance& i) {
                             auto& r = dynamic_cast<objFallingRock&>(i);
                             EXPECT_EQ(r.spd, 4);
                             EXPECT_EQ(r.hurt_player, 0);
                             EXPECT_EQ(r.explosion, 1);
                             EXPECT_GE(r.y - r.y2, 100);
                             EXPECT_LE(r.y - r.y2, 200);
                         }))},
        {313, 30, SETUP(eng::instance_create(250, 250, obj::obj_Jugador_Disparo)),
         CHECK(eng::with(obj::obj_Jugador_Disparo, [](eng::Instance& s) { EXPECT_EQ(s.alarm[5], 1); }))},
        {326, 30,
         SETUP(eng::instance_create(200, 250, obj::objBomb); eng::instance_create(400, 250, obj::objBomb)),
         CHECK(EXPECT_EQ(t.n(obj::objBomb), 0); EXPECT_EQ(t.p()->bombs, 14);
               EXPECT_EQ(t.grew(obj::objBombExplosion), 0))},
        {338, 30, SETUP(eng::instance_create(250, 250, obj::obj_Jugador_Disparo)),
         CHECK(EXPECT_EQ(t.n(obj::obj_Jugador_Disparo), 0); EXPECT_EQ(t.grew(obj::objBombExplosion), 1))},
        {341,
         30,
         {},
         CHECK(EXPECT_EQ(t.grew(obj::objPlayerClone), 1);
               eng::with(obj::objPlayerClone,
                         [](eng::Instance& c) { EXPECT_EQ(dynamic_cast<objPlayerClone&>(c).stone, 1); }))},
        {343, 30, {}, CHECK(EXPECT_EQ(t.grew(obj::parent_Bullet), 8))},
        {505, 30, {}, CHECK(EXPECT_EQ(t.p()->Pray, 1))},
        // Effects on the room.
        {43, 30,
         SETUP(eng::Instance* d = eng::instance_create(300, 60, obj::obj_Puerta);
               d->image_index = DOOR_CLOSED; dynamic_cast<obj_Puerta*>(d)->islocked = 1),
         CHECK(eng::with(obj::obj_Puerta, [](eng::Instance& d) { EXPECT_NE(d.image_index, DOOR_CLOSED); }))},
        {56, 30,
         SETUP(eng::instance_create(168, 240, obj::obj_Pinchos);
               eng::instance_create(192, 240, obj::obj_Rocas);
               eng::instance_create(216, 240, obj::obj_Skeletons)),
         CHECK(EXPECT_EQ(t.n(obj::obj_Pinchos) + t.n(obj::obj_Rocas) + t.n(obj::obj_Skeletons), 0))},
        {112, 30, {}, CHECK(EXPECT_EQ(t.grew(obj::obj_Vasija), 4))},
        {140, 30, SETUP(eng::instance_create(168, 240, obj::obj_Bloqueador)),
         CHECK(EXPECT_EQ(t.n(obj::obj_Bloqueador), 0))},
        // Effects on the player.
        {25, 30, SETUP(t.p()->HP = 9), CHECK(EXPECT_EQ(t.p()->HP, 10))},
        {72, 30, {}, CHECK(EXPECT_EQ(t.p()->temp_Fuerza, 2))},
        {73,
         30,
         {},
         CHECK(ASSERT_EQ(t.p()->Friends.size(), 2u); EXPECT_EQ(t.p()->FriendsSPR.size(), 2u);
               const double f = t.p()->Friends[1]; EXPECT_TRUE(f == 66 || f == 67 || f == 68 || f == 70);
               EXPECT_EQ(t.p()->FriendsSPR[1], get_item(f, ITEM_ICON).num()))},
        {74, 30, {}, CHECK(EXPECT_EQ(t.p()->temp_Cadencia_Disparo, 5))},
        {105,
         30,
         {},
         CHECK(EXPECT_EQ(t.p()->HP_Max, 8); EXPECT_EQ(t.p()->HP, 8); EXPECT_EQ(t.p()->Fuerza, 4))},
        {131, 60, {}, CHECK(EXPECT_EQ(t.p()->alarm[obj_Jugador::kAlarmInvulnerable], 300))},
        {136,
         760,
         {},
         CHECK(EXPECT_EQ(t.p()->Bonus_Odd_Mushroom, 760);
               EXPECT_EQ(t.p()->alarm[obj_Jugador::kAlarmInvulnerable], 760))},
        // The self-hurt takes red health even with a special heart on the stack, and fills the charge.
        {149, 30, SETUP(t.p()->Cargas = 0; t.p()->Cargas_Max = 5),
         CHECK(EXPECT_EQ(t.p()->HP, t.hp - 1); EXPECT_EQ(t.p()->Cargas, 5);
               EXPECT_TRUE(player_invulnerable(*t.p())))},
        {166, 60, {}, CHECK(EXPECT_EQ(t.p()->Bonus_Sacrificio, 3); EXPECT_EQ(t.p()->HP, t.hp - 1))},
        {168,
         60,
         {},
         CHECK(EXPECT_EQ(t.p()->Bonus_Phantom_Shield_Activo, 1); EXPECT_EQ(global.Jugador_Monedas, 15))},
        {168, 1, SETUP(global.Jugador_Monedas = 4),
         CHECK(EXPECT_EQ(t.p()->Bonus_Phantom_Shield_Activo, 0); EXPECT_EQ(global.Jugador_Monedas, 4))},
        {183, 30, {}, CHECK(EXPECT_EQ(t.p()->Bonus_HoverBoots, 1))},
        {200, 60, SETUP(t.p()->HP = 6),
         CHECK(EXPECT_EQ(t.p()->HP, 8); EXPECT_EQ(global.Jugador_Monedas, 15))},
        {200, 20, SETUP(t.p()->HP = 6; global.Jugador_Monedas = 4), CHECK(EXPECT_EQ(t.p()->HP, 6))},
        {270, 30, {}, CHECK(EXPECT_TRUE(t.p()->HP == t.hp - 2 || t.grew(obj::obj_SkullHeart) == 1))},
        {273,
         30,
         {},
         CHECK(EXPECT_EQ(t.p()->Fuerza, t.fuerza + 30); EXPECT_EQ(global.Jugador_Item_Usable, -1))},
        {274,
         30,
         {},
         CHECK(EXPECT_EQ(t.p()->HP_Max, 32); EXPECT_EQ(t.p()->HP, 32);
               EXPECT_EQ(global.Jugador_Item_Usable, -1))},
        {275, 30, {}, CHECK(EXPECT_EQ(t.p()->Level, 11); EXPECT_EQ(global.Jugador_Item_Usable, -1))},
        {300, 30, {}, CHECK(EXPECT_TRUE(eng::truthy(check_character_unlocked(8, 0))))},
        // Effects on items, pedestals and shops.
        {32, 30, SETUP(t.place_shop_and_treasure()),
         CHECK(EXPECT_EQ(t.floor()->Dungeon_Tesoro, 3); EXPECT_EQ(t.floor()->Dungeon_Shop[0], 5);
               EXPECT_NE(reward(obj::obj_Cofre_Tesoro), -1))},
        {80, 30, SETUP(t.place_shop_and_treasure()),
         CHECK(eng::with(obj::obj_Cofre_Tienda,
                         [](eng::Instance& s) { EXPECT_EQ(dynamic_cast<obj_Cofre_Tienda&>(s).Free, 1); }))},
        {83, 30,
         SETUP(t.pedestal(obj::obj_Cofre_Tesoro, 200, 250, -1);
               t.pedestal(obj::obj_Cofre_Tienda, 260, 250, -1)),
         CHECK(EXPECT_GE(reward(obj::obj_Cofre_Tesoro), 0); EXPECT_GE(reward(obj::obj_Cofre_Tienda), 0);
               EXPECT_LE(reward(obj::obj_Cofre_Tienda), 350))},
        {163, 60, {}, CHECK(EXPECT_EQ(global.Jugador_Monedas, 10); EXPECT_EQ(t.listed().size(), 1u))},
        {163, 1, SETUP(global.Jugador_Monedas = 9),
         CHECK(EXPECT_EQ(global.Jugador_Monedas, 9); EXPECT_TRUE(t.listed().empty()))},
        {164, 60, {}, CHECK(EXPECT_EQ(t.listed().size(), 1u))},
        {171, 30, SETUP(*held_items() = std::vector<double>({0, 3, 4})),
         CHECK(EXPECT_EQ(t.listed().size(), 2u))},
        // The Words, with five listed items and the placeholder 0 (not counted).
        {230, 30, SETUP(*held_items() = std::vector<double>({0, 22, 25, 27, 31, 43})),
         CHECK(EXPECT_EQ(t.listed(), std::vector<double>({1})); EXPECT_EQ(t.p()->Fuerza, t.fuerza + 5))},
        {231, 30, SETUP(*held_items() = std::vector<double>({0, 22, 25, 27, 31, 43})),
         CHECK(EXPECT_EQ(t.p()->Cadencia_Disparo, t.cadence + 5); EXPECT_TRUE(t.listed().empty()))},
        {232, 30, SETUP(*held_items() = std::vector<double>({0, 22, 25, 27, 31, 43})),
         CHECK(EXPECT_EQ(t.p()->HP_Max, t.hp_max + 10))},
        {233, 30, SETUP(*held_items() = std::vector<double>({0, 22, 25, 27, 31, 43})),
         CHECK(EXPECT_EQ(t.grew(obj::obj_Moneda), 25))},
        {234, 30, SETUP(t.boss = t.add_boss()), CHECK(t.walkers_gone(); EXPECT_FALSE(t.alive(t.boss)))},
        {235,
         30,
         {},
         CHECK(EXPECT_EQ(t.p()->HP_Max, 2); EXPECT_EQ(t.p()->HP, 2);
               EXPECT_EQ(t.p()->Fuerza, t.fuerza + 30))},
        // The Runes, with a treasure (3), a shop slot (5) and an arcade reward (22, an active item).
        {265, 30, SETUP(t.place_shop_and_treasure()),
         CHECK(EXPECT_EQ(t.floor()->Dungeon_Tesoro, -1); EXPECT_EQ(t.floor()->Dungeon_Shop[0], -1);
               EXPECT_EQ(reward(obj::obj_Cofre_Arcade), -1);
               EXPECT_EQ(t.listed(), std::vector<double>({1})))},
        {266, 30, SETUP(t.place_shop_and_treasure()), CHECK(EXPECT_EQ(t.p()->HP_Max, t.hp_max + 6))},
        {267, 30, SETUP(t.place_shop_and_treasure()),
         CHECK(EXPECT_EQ(t.p()->Cadencia_Disparo, t.cadence + 6))},
        {268, 30, SETUP(t.place_shop_and_treasure()),
         CHECK(EXPECT_EQ(t.floor()->Dungeon_Tesoro, 3); EXPECT_EQ(reward(obj::obj_Cofre_Arcade), -1);
               EXPECT_EQ(t.p()->AbsorbedItems.back(), 22); EXPECT_EQ(t.walker(0)->HP, 90))},
        {324, 30, {}, CHECK(EXPECT_EQ(t.grew(obj::obj_Cofre_General), 1))},
        // Effects that make pickups.
        {106, 30, {}, CHECK(EXPECT_EQ(t.grew(obj::obj_Salud), 10))},
        {158, 60, {}, CHECK(EXPECT_EQ(t.grew(obj::obj_Moneda), 2))},
        {165,
         60,
         {},
         CHECK(EXPECT_EQ(t.grew(obj::obj_Moneda), 3); EXPECT_EQ(t.p()->HP, t.hp - 2);
               EXPECT_EQ(t.p()->HP_Max, t.hp_max))},
        {201, 30, {}, CHECK(EXPECT_EQ(t.grew(obj::obj_Moneda) + t.grew(obj::obj_Salud), 1))},
        {219,
         30,
         {},
         CHECK(EXPECT_EQ(t.grew(obj::objExperienceOrb), 2);
               eng::with(obj::objExperienceOrb,
                         [](eng::Instance& o) { EXPECT_EQ(dynamic_cast<objExperienceOrb&>(o).value, 5); }))},
        {222, 30, {}, CHECK(EXPECT_EQ(t.grew(obj::obj_Key), 1))},
        {223, 30, {}, CHECK(EXPECT_EQ(t.grew(obj::obj_PickupBomb), 1))},
        {279, 30, {}, CHECK(EXPECT_EQ(t.grew(obj::parent_Pickup), 1))},
        {286,
         30,
         {},
         CHECK(EXPECT_EQ(t.grew(obj::obj_Moneda), 10); EXPECT_EQ(global.Jugador_Item_Usable, -1))},
        // The Magician with a walker right beside the player: it still finds a place clear of enemies.
        {76, 30, SETUP(t.walker(0)->x = t.p()->x + 10; t.walker(0)->y = t.p()->y),
         CHECK(EXPECT_FALSE(t.p()->x == skilltest::SkillRoom::kPlayerX &&
                            t.p()->y == skilltest::SkillRoom::kPlayerY);
               eng::Instance* e = eng::instance_nearest(t.p()->x, t.p()->y, obj::parent_Enemigo);
               EXPECT_GT(t.p()->distance_to_instance(*e), 16))},
        // Ids without an effect: a passive item, the god-shop weapon 502, an id outside the catalogue.
        {3, 30, {}, CHECK(EXPECT_EQ(t.walker(0)->HP, 100))},
        {502, 30, {}, {}},
        {9999, 30, {}, {}},
    };
    return kRows;
}

// The floor changers are tried in their own test (they leave the room).
const std::set<double> kFloorIds = {54, 188, 269, 309, 110};

TEST_F(ActiveItems, EveryActiveIdHasItsEffectAndCastTime) {
    std::set<double> covered;
    for (const Row& r : rows()) {
        SCOPED_TRACE("item " + std::to_string(int(r.id)));
        run(r);
        covered.insert(r.id);
    }
    // Every active item of the catalogue is a row here or among the floor changers.
    for (int id : item_usable_ids())
        EXPECT_TRUE(covered.count(id) || kFloorIds.count(id)) << "active item " << id << " has no row";
}

// On an online guest every host-only id answers 30 and changes nothing in the room; every other id still
// answers its own cast time.
TEST_F(ActiveItems, AGuestLeavesHostOnlyEffectsToTheHost) {
    for (const Row& r : rows()) {
        SCOPED_TRACE("item " + std::to_string(int(r.id)));
        lay_out();
        if (r.setup) r.setup(*this);
        global.NETWORKING = 1;
        global.NETWORK_HOST = 0;
        global.Jugador_Item_Usable = r.id;
        const size_t count = eng::world().live_count();
        const double hp0 = p()->HP, coins0 = global.Jugador_Monedas, w0 = walker(0) ? walker(0)->HP : -1;
        const double cast = get_skill(r.id, SKILL_CAST_TIME);
        if (skill_host_only(r.id)) {
            EXPECT_EQ(cast, 30);
            EXPECT_LE(eng::world().live_count(), count + 2);  // the use sound's effects at most
            EXPECT_EQ(p()->HP, hp0);
            EXPECT_EQ(global.Jugador_Monedas, coins0);
            if (walker(0)) {
                EXPECT_EQ(walker(0)->HP, w0);
            }
            EXPECT_TRUE(alive(walkers[0]));
        } else {
            EXPECT_EQ(cast, r.cast);
        }
        global.NETWORKING = 0;
    }
    // The one-use host-only items are spent on the guest too.
    for (double id : {269.0, 286.0}) {
        lay_out();
        global.NETWORKING = 1;
        global.NETWORK_HOST = 0;
        *held_items() = {0, id};
        global.Jugador_Item_Usable = id;
        EXPECT_EQ(get_skill(id, SKILL_CAST_TIME), 30);
        EXPECT_EQ(global.Jugador_Item_Usable, -1);
        EXPECT_FALSE(player_has_item(id));
        EXPECT_EQ(n(obj::obj_Moneda), 0);
        global.NETWORKING = 0;
    }
}

// Ids -1 and 110 draw from their groups with the weights of the item rules; Deathmatch never makes boss 3
// and makes bosses 0 to 2 about 7/3 as often as each of 4 to 10.
TEST_F(ActiveItems, RandomIdsAndDeathmatchDrawByTheirWeights) {
    const std::set<double> a{22, 25, 27, 31, 32, 38, 43, 47}, b{56, 63, 71, 72, 73, 74, 75, 76, 77, 80, 83},
        c{89, 97, 104, 105, 106, 108};
    eng::random_set_seed(99);
    constexpr int kDraws = 22000;
    // Id -1: A or B with equal chance, never C; id 110: A, B or C with equal chance, never itself.
    for (double id : {-1.0, 110.0}) {
        SCOPED_TRACE("id " + std::to_string(int(id)));
        std::map<double, int> seen;
        for (int k = 0; k < kDraws; ++k) seen[skill_draw(id)] += 1;
        int in_a = 0, in_b = 0, in_c = 0;
        for (auto [drawn, count] : seen) {
            ASSERT_TRUE(a.count(drawn) || b.count(drawn) || c.count(drawn)) << drawn;
            (a.count(drawn) ? in_a : b.count(drawn) ? in_b : in_c) += count;
        }
        const double groups = id == -1 ? 2 : 3;
        EXPECT_NEAR(double(in_a) / kDraws, 1 / groups, 0.02);
        EXPECT_NEAR(double(in_b) / kDraws, 1 / groups, 0.02);
        EXPECT_NEAR(double(in_c) / kDraws, id == -1 ? 0 : 1 / groups, 0.02);
        // Within a group every id is as likely: an id of A 1/16 (or 1/24), of B 1/22 (or 1/33).
        EXPECT_NEAR(double(seen[22]) / kDraws, 1 / (8 * groups), 0.01);
        EXPECT_NEAR(double(seen[83]) / kDraws, 1 / (11 * groups), 0.01);
        EXPECT_EQ(seen.count(110), 0u);
    }
    EXPECT_EQ(skill_draw(43), 43);
    // Deathmatch's bosses, over many uses in an empty room with one walker each time.
    std::map<double, int> bosses;
    for (int k = 0; k < 700; ++k) {
        lay_out();
        w->destroy(walker(1), false);
        get_skill(229, SKILL_CAST_TIME);
        eng::with(obj::parent_Jefe,
                  [&](eng::Instance& i) { bosses[dynamic_cast<parent_Enemigo&>(i).ID] += 1; });
    }
    EXPECT_EQ(bosses.count(3), 0u);
    int low = 0, high = 0;
    for (auto [id, count] : bosses) (id <= 2 ? low : high) += count;
    EXPECT_NEAR(double(low) / (low + high), 0.5, 0.06);
    for (double id : {0.0, 1.0, 2.0, 4.0, 10.0}) EXPECT_GT(bosses[id], 0) << "boss " << id;
}

// The floor changers: Angel Wing and Speedrun Desiree with their floor and mode exceptions, Alpha, and The
// Wizard, which lands in a room cell that is neither empty nor the boss's and builds it as a fight room.
TEST_F(ActiveItems, FloorChangersMoveTheRunOrStayPut) {
    struct Case {
        double id, type;
        std::string mode;
        bool moves;
    };
    const Case cases[] = {{54, 12, "Normal", false}, {54, 3, "Arcade", false}, {269, 11, "Normal", false},
                          {269, 3, "Arcade", false}, {54, 1, "Normal", true},  {269, 3, "Normal", true},
                          {309, 4, "Normal", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(int(c.id)) + " on floor type " + std::to_string(int(c.type)));
        lay_out();
        global.Mapa_Tipo = c.type;
        global.Mapa_Nivel = 1;
        global.Modo_Juego = c.mode;
        *held_items() = {0, c.id};
        global.Jugador_Item_Usable = c.id;
        EXPECT_EQ(get_skill(c.id, SKILL_CAST_TIME), 30);
        if (!c.moves) {
            EXPECT_EQ(global.Mapa_Tipo, c.type);
        }
        if (c.id == 54 && c.moves) {
            EXPECT_TRUE(global.Mapa_Tipo != c.type || global.Mapa_Nivel != 1);
        }
        if (c.id == 269 && c.moves) {
            EXPECT_EQ(global.Mapa_Tipo, 11);
        }
        if (c.id == 309) {
            EXPECT_EQ(global.Mapa_Tipo, 1);
        }
        // Speedrun Desiree is spent whether or not it moved the run.
        if (c.id == 269) {
            EXPECT_EQ(global.Jugador_Item_Usable, -1);
        }
        global.Modo_Juego = "Normal";
        for (int k = 0; k < 200; ++k) frame();
    }
    // The Wizard, many times: never an empty or boss cell, always the normal room.
    for (int k = 0; k < 6; ++k) {
        lay_out();
        global.Mapa_Tipo = 1;
        p()->xRStart = 250;
        p()->yRStart = 170;
        EXPECT_EQ(get_skill(188, SKILL_CAST_TIME), 30);
        const double cell = floor()->Dungeon[size_t(global.Posicion_i)][size_t(global.Posicion_j)];
        EXPECT_NE(cell, CELL_EMPTY);
        EXPECT_NE(cell, CELL_BOSS);
        EXPECT_EQ(p()->recolocate, 1);
        frame();
        EXPECT_EQ(eng::room(), rm::room_Normal);
        for (int j = 0; j < 100; ++j) frame();
    }
}

// What the callers do around the call: the use key spends the charge unless the item is reusable and
// empties the slot of a one-use item; the Panic button goes off only above half the charge.
TEST_F(ActiveItems, CallersSpendTheChargeByTheItemsFlags) {
    struct Case {
        double item;
        double after;  // Cargas after the use key, out of 4
        double held;   // the item held afterwards
    };
    for (const Case& c : {Case{22, 0, 22}, Case{105, 4, 105}, Case{233, 0, -1}}) {
        SCOPED_TRACE("item " + std::to_string(int(c.item)));
        lay_out();
        *held_items() = {0, c.item};
        global.Jugador_Item_Usable = c.item;
        p()->Cargas = p()->Cargas_Max = 4;
        p()->keyPressed(eng::vk::space);
        EXPECT_EQ(p()->Cargas, c.after);
        EXPECT_EQ(global.Jugador_Item_Usable, c.held);
        EXPECT_EQ(p()->alarm[obj_Jugador::kAlarmPose], 30);
        EXPECT_EQ(player_has_item(c.item), c.held >= 0);
    }
    // The Panic button: charge 2 of 4 (exactly half) does nothing, 3 of 4 uses Necroscroll unspent, and
    // Deathmatch empties the charge.
    for (auto [item, charge, used, after] :
         {std::tuple{22.0, 2.0, false, 2.0}, std::tuple{22.0, 3.0, true, 3.0},
          std::tuple{229.0, 3.0, true, 0.0}}) {
        SCOPED_TRACE("panic with item " + std::to_string(int(item)) + " at " + std::to_string(int(charge)));
        lay_out();
        *held_items() = {0, ITEM_PANIC_BUTTON, item};
        p()->refresh_item_cache();
        global.Jugador_Item_Usable = item;
        p()->Cargas_Max = 4;
        p()->Cargas = charge;
        scr_jugador_common_hurt(*p(), 1, nullptr);
        EXPECT_EQ(p()->Cargas, after);
        EXPECT_EQ(walker(0) == nullptr || walker(0)->HP < 100, used);
    }
}

}  // namespace

namespace {

// A partner's use performed on this side (the co-op layer passes the partner's avatar): what the use places
// at the user or the acting player appears at the avatar, the local player's own numbers change, firing
// timers of the local player stay alone, and nothing that is not a player is moved or destroyed.
TEST_F(ActiveItems, APartnersUseActsAtTheAvatar) {
    auto partner_use = [&](double id) {
        lay_out();
        global.NETWORKING = 1;
        global.NETWORK_HOST = 1;
        eng::Instance* avatar = eng::instance_create(200, 200, obj::obj_Decoracion);
        const double cast = get_skill(id, SKILL_CAST_TIME, avatar);
        global.NETWORKING = 0;
        return std::pair{avatar, cast};
    };
    auto at_avatar = [](eng::ObjIndex kind) {
        eng::Instance* i = eng::instance_find(kind, 0);
        return i && std::abs(i->x - 200) < 30 && std::abs(i->y - 200) < 30;
    };
    partner_use(63);
    EXPECT_TRUE(at_avatar(obj::obj_Dummy));
    partner_use(341);
    EXPECT_TRUE(at_avatar(obj::objPlayerClone));
    partner_use(324);
    EXPECT_TRUE(at_avatar(obj::obj_Cofre_General));
    // Strike and 100 Punch Man set firing timers of the acting player: the avatar fires on its own side.
    partner_use(77);
    EXPECT_EQ(p()->temp_Strike, 0);
    partner_use(189);
    EXPECT_EQ(p()->Bonus_100Punch, 0);
    // Immortallity device: the local player and the avatar are both covered.
    auto [avatar, cast] = partner_use(131);
    EXPECT_EQ(cast, 60);
    EXPECT_EQ(avatar->alarm[3], 300);
    EXPECT_EQ(p()->alarm[obj_Jugador::kAlarmInvulnerable], 300);
    // The Magician moves the avatar, not the local player.
    partner_use(76);
    EXPECT_EQ(p()->x, kPlayerX);
    // Holy Bible with no red health left: the partner's use never destroys the local player.
    lay_out();
    p()->HP = 0;
    global.NETWORKING = 1;
    global.NETWORK_HOST = 1;
    eng::Instance* who = eng::instance_create(200, 200, obj::obj_Decoracion);
    get_skill(71, SKILL_CAST_TIME, who);
    global.NETWORKING = 0;
    EXPECT_NE(player(), nullptr);
    EXPECT_EQ(p()->HP, -2);
    // Offline the third parameter is ignored: the decoy stands at the local player.
    lay_out();
    get_skill(63, SKILL_CAST_TIME, eng::instance_create(200, 200, obj::obj_Decoracion));
    eng::Instance* decoy = eng::instance_find(obj::obj_Dummy, 0);
    ASSERT_NE(decoy, nullptr);
    EXPECT_EQ(decoy->x, kPlayerX);
}

}  // namespace

namespace {

// Holy Bible takes its 2 HP from red health alone, and ends a player kept alive by a special heart only.
TEST_F(ActiveItems, HolyBibleTakesRedHealthAndEndsAPlayerOnSpecialHeartsOnly) {
    lay_out();
    ASSERT_TRUE(special_heart_add(*p(), p()->HP_Max, HeartKind::Shield));
    const double stack = p()->HP_Extra_Q[size_t(p()->HP_Extra_S)];
    get_skill(71, SKILL_CAST_TIME);
    EXPECT_EQ(p()->HP, 8);
    EXPECT_EQ(p()->HP_Extra_Q[size_t(p()->HP_Extra_S)], stack);
    p()->HP = 0;
    const double id = p()->id;
    get_skill(71, SKILL_CAST_TIME);
    EXPECT_FALSE(alive(id));
}

}  // namespace

namespace {

// Portable Sacriffice used four times: one heart container and its banner, on the fourth use only.
TEST_F(ActiveItems, PortableSacrificeAddsAContainerEveryFourthUse) {
    lay_out();
    eng::with<fx_Letras_Mapa>([&](fx_Letras_Mapa& b) { w->destroy(&b, false); });
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(get_skill(166, SKILL_CAST_TIME), 60);
        EXPECT_EQ(p()->HP_Max, k < 4 ? 10 : 12) << "use " << k;
        EXPECT_EQ(eng::instance_number(obj::fx_Letras_Mapa), k < 4 ? 0 : 1) << "use " << k;
    }
    EXPECT_EQ(p()->HP, 6);
    EXPECT_EQ(p()->Bonus_Sacrificio, 4);
    auto* banner = eng::instance_find<fx_Letras_Mapa>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->Texto, "HP+");
    EXPECT_EQ(banner->Sub_Texto, "YOUR SACRIFICE HAS BEEN HEARD");
}

}  // namespace
