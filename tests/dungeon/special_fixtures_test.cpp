// The special rooms' fixtures in the whole game, each made in the start room of a seeded first floor with
// the player's cell marked unvisited (a first visit) or visited (a later one): the heart room's hearts, the
// choice room's deal, the one-visit build changer and repeat-floor marker, the piggy bank against the save
// file's coin bank, the closet against "A", the tip sign's seeded tip and the rush room's chests, shut doors
// and bosses.
#include "dungeon/special_fixtures.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "bosses/parent_Jefe.hpp"
#include "core/control_Chatbox.hpp"
#include "core/save_file.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "engine/random/random.hpp"
#include "loot/chests.hpp"
#include "loot/obj_Cofre_Eleccion.hpp"
#include "loot/obj_Cofre_General.hpp"
#include "loot/obj_Salud.hpp"
#include "player/inventory.hpp"
#include "special_rooms_fixture.hpp"

namespace {

using namespace game;
using specialrooms::SpecialRooms;

class Fixtures : public SpecialRooms {
protected:
    void SetUp() override { boot("tower_fixtures"); }
};

TEST_F(Fixtures, HeartRoomScattersTenHeartsOnTheFirstVisitOnly) {
    eng::with<obj_Salud>([](obj_Salud& h) { eng::instance_destroy(&h); });
    set_visited(0);
    eng::instance_create(312, 168, obj::sala_Heal_Control);
    int hearts = 0;
    eng::with<obj_Salud>([&](obj_Salud& h) {
        ++hearts;
        EXPECT_TRUE(h.x >= 228 && h.x <= 396 && h.y >= 132 && h.y <= 204) << h.x << "," << h.y;
        EXPECT_EQ(h.x, std::floor(h.x));
    });
    EXPECT_EQ(hearts, sala_Heal_Control::kHearts);
    set_visited(1);
    eng::instance_create(312, 168, obj::sala_Heal_Control);
    EXPECT_EQ(eng::instance_number(obj::obj_Salud), hearts);
}

TEST_F(Fixtures, ChoiceRoomDealsOneItemAndDistinctGambles) {
    // Chests in instance order; with five, one finds the gamble list empty and holds nothing.
    for (int chests : {3, 5}) {
        std::array<int, 5> item_at{};
        for (int deal = 0; deal < 60; ++deal) {
            eng::with<obj_Cofre_Eleccion>([](obj_Cofre_Eleccion& c) { eng::instance_destroy(&c); });
            std::vector<obj_Cofre_Eleccion*> cs;
            for (int k = 0; k < chests; ++k)
                cs.push_back(eng::instance_create<obj_Cofre_Eleccion>(200 + 30 * k, 150));
            eng::instance_create(312, 168, obj::sala_Eleccion_Control);
            int items = 0, empty = 0;
            std::vector<double> kinds;
            for (int k = 0; k < chests; ++k) {
                if (!eng::eq(cs[size_t(k)]->ID, -1)) {
                    ++items;
                    ++item_at[size_t(k)];
                    EXPECT_EQ(cs[size_t(k)]->Index, -1);
                } else if (eng::eq(cs[size_t(k)]->Index, -1)) {
                    ++empty;
                } else {
                    kinds.push_back(cs[size_t(k)]->Index);
                }
            }
            EXPECT_LE(items, 1);
            std::sort(kinds.begin(), kinds.end());
            EXPECT_EQ(std::adjacent_find(kinds.begin(), kinds.end()), kinds.end());
            EXPECT_LE(kinds.size(), 3u);
            if (chests == 3) {
                EXPECT_EQ(empty, 0);
            }
        }
        // The lists are shuffled for each chest: the item turns up in every place.
        for (int k = 0; k < chests; ++k) EXPECT_GT(item_at[size_t(k)], 0) << chests << " chests, place " << k;
    }
    // A choice already made on this floor: the chests go and nothing is dealt.
    eng::with<obj_Cofre_Eleccion>([](obj_Cofre_Eleccion& c) { eng::instance_destroy(&c); });
    eng::instance_create(264, 150, obj::obj_Cofre_Eleccion);
    dungeon()->Especial_Usada = 1;
    eng::instance_create(312, 168, obj::sala_Eleccion_Control);
    EXPECT_EQ(eng::instance_number(obj::obj_Cofre_Eleccion), 0);
}

TEST_F(Fixtures, BuildChangerAndRepeatMarkerAreOneVisitOffers) {
    for (eng::ObjIndex o : {obj::objBuildChanger, obj::objRepeatRoom}) {
        set_visited(1);
        eng::instance_create(400, 140, o);
        EXPECT_FALSE(eng::instance_exists(o)) << "made in a visited cell";
    }
    // The build changer touched: every held item replaced, the changer gone.
    set_visited(0);
    for (double id : {3.0, 4.0, 5.0}) player_get_item(id);
    const std::vector<double> before = *held_items();
    eng::instance_create(400, 140, obj::objBuildChanger);
    put_player(400, 140);
    idle(1);
    EXPECT_FALSE(eng::instance_exists(obj::objBuildChanger));
    EXPECT_NE(*held_items(), before);
    // The repeat marker touched: a new floor of the same type, level 1, the next seed.
    global.Mapa_Nivel = 1;
    const double type = global.Mapa_Tipo, seed = global.UNIQUE_MAP_SEED;
    eng::instance_create(400, 140, obj::objRepeatRoom);
    put_player(400, 140);
    idle(1);
    EXPECT_EQ(global.Mapa_Tipo, type);
    EXPECT_EQ(global.Mapa_Nivel, 1);
    EXPECT_EQ(global.UNIQUE_MAP_SEED, seed + 1);
    EXPECT_FALSE(eng::instance_exists(obj::objRepeatRoom));
}

TEST_F(Fixtures, PiggyBankMovesOneCoinAtATimeThroughTheSaveFile) {
    global.Jugador_Monedas = 3;
    auto* bank = eng::instance_create<objPiggyBank>(400, 140);
    put_player(400, 140);
    idle(1);
    EXPECT_EQ(global.Jugador_Monedas, 2);
    EXPECT_EQ(stored("MG"), 1);
    EXPECT_DOUBLE_EQ(bank->xs, objPiggyBank::kSquash - objPiggyBank::kSquashBack);  // one end step on
    idle(58);  // the deposit timer still runs
    EXPECT_EQ(global.Jugador_Monedas, 2);
    idle(125);  // two more coins, then an empty purse
    EXPECT_EQ(global.Jugador_Monedas, 0);
    EXPECT_EQ(stored("MG"), 3);
    EXPECT_EQ(global.Monedas_General, 3);
    EXPECT_EQ(bank->xs, 1);  // the squash is over
    put_player(250, 200);
    idle(1);

    // Withdrawals: one coin per shot, the shot used up; with a purse of 99 or an empty bank the shot stays.
    struct Case {
        double purse, bank, purse_after, bank_after;
        bool shot_used;
    };
    const Case cases[] = {
        {0, 3, 1, 2, true}, {98, 1, 99, 0, true}, {99, 3, 99, 3, false}, {5, 0, 5, 0, false}};
    for (const Case& c : cases) {
        global.Jugador_Monedas = c.purse;
        eng::ini_open("save.ini");
        eng::ini_write_real("S", "MG", c.bank);
        eng::ini_close();
        eng::Instance* shot = eng::instance_create(bank->x, bank->y, obj::obj_Jugador_Disparo);
        ASSERT_NE(shot, nullptr);
        const double id = shot->id;
        frame();
        EXPECT_EQ(global.Jugador_Monedas, c.purse_after) << c.purse << "/" << c.bank;
        EXPECT_EQ(stored("MG"), c.bank_after) << c.purse << "/" << c.bank;
        if (c.shot_used) {
            EXPECT_FALSE(eng::instance_exists(id));
        }
        eng::with(obj::obj_Jugador_Disparo, [](eng::Instance& s) { eng::instance_destroy(&s); });
    }
}

TEST_F(Fixtures, ClosetSwapsTakesAndGivesAndWritesTheSaveFile) {
    const std::vector<double> act = active_items(2);
    ASSERT_EQ(act.size(), 2u);
    struct Case {
        double closet, held, closet_after, held_after;
    };
    const Case cases[] = {
        {act[0], act[1], act[1], act[0]},  // a swap
        {act[0], -1, -1, act[0]},          // taken out empty-handed
        {-1, act[1], act[1], -1},          // put in
        {-1, -1, -1, -1},                  // nothing to do: "A" is still written
    };
    for (const Case& c : cases) {
        eng::with(obj::obj_Armario, [](eng::Instance& a) { eng::instance_destroy(&a); });
        global.Armario_Item = c.closet;
        eng::ini_open("save.ini");
        eng::ini_write_real("S", "A", -7);
        eng::ini_close();
        obj_Jugador* p = player();
        p->alarm[obj_Jugador::kAlarmPose] = -1;
        if (!eng::eq(c.held, -1))
            player_get_item(c.held);
        else
            global.Jugador_Item_Usable = -1;
        p->alarm[obj_Jugador::kAlarmPose] = -1;
        auto* closet = eng::instance_create<obj_Armario>(400, 140);
        EXPECT_EQ(closet->image_index, eng::eq(c.closet, -1) ? 1 : 0);
        put_player(400, 140);
        idle(1);
        EXPECT_EQ(closet->ID, c.closet_after) << c.closet << "/" << c.held;
        EXPECT_EQ(global.Jugador_Item_Usable, c.held_after) << c.closet << "/" << c.held;
        EXPECT_EQ(global.Armario_Item, c.closet_after);
        EXPECT_EQ(stored("A"), c.closet_after);
        EXPECT_EQ(closet->image_index, eng::eq(c.closet_after, -1) ? 1 : 0);
        put_player(250, 200);
        idle(1);
    }
    // What the closet keeps is read back at the next start-up, and a new run's closet holds it.
    eng::with(obj::obj_Armario, [](eng::Instance& a) { eng::instance_destroy(&a); });
    global.Armario_Item = -1;
    player_get_item(act[1]);
    player()->alarm[obj_Jugador::kAlarmPose] = -1;
    eng::instance_create(400, 140, obj::obj_Armario);
    put_player(400, 140);
    idle(1);
    global.Armario_Item = -7;
    save_read_settings();
    EXPECT_EQ(global.Armario_Item, act[1]);
    eng::with(obj::obj_Armario, [](eng::Instance& a) { eng::instance_destroy(&a); });
    put_player(250, 200);
    EXPECT_EQ(eng::instance_create<obj_Armario>(400, 140)->ID, act[1]);
    eng::with(obj::obj_Armario, [](eng::Instance& a) { eng::instance_destroy(&a); });
    // Only on the first six floor types, and never in a challenge run.
    struct Floor {
        double type, challenge;
        int closets;
    };
    for (const Floor& f : {Floor{6, 0, 1}, Floor{7, 0, 0}, Floor{1, 1, 0}}) {
        eng::with(obj::obj_Armario, [](eng::Instance& a) { eng::instance_destroy(&a); });
        global.Mapa_Tipo = f.type;
        global.Modo_Challenge_Activo = f.challenge;
        eng::instance_create(400, 140, obj::obj_Armario);
        EXPECT_EQ(eng::instance_number(obj::obj_Armario), f.closets) << f.type << "/" << f.challenge;
    }
}

TEST_F(Fixtures, TipSignShowsTheTipOfItsCell) {
    eng::random_set_seed(global.UNIQUE_MAP_SEED + current_cell_seed());
    const std::string expected = get_random_tip();
    eng::random_set_seed(12345);
    eng::instance_create(312, 140, obj::objTipster);
    control_Chatbox* box = eng::instance_find<control_Chatbox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text_to, expected);
}

TEST_F(Fixtures, RushRoomDealsFourChestsThenShutsTheDoorsAndCallsThreeBosses) {
    set_visited(0);
    eng::with<obj_Cofre_General>([](obj_Cofre_General& c) { eng::instance_destroy(&c); });
    auto* rush = eng::instance_create<control_RushRoom>(312, 168);
    std::vector<std::pair<double, double>> at;
    eng::with<obj_Cofre_General>([&](obj_Cofre_General& c) { at.push_back({c.x - 312, c.y - 168}); });
    EXPECT_EQ(at, (std::vector<std::pair<double, double>>{{-24, 0}, {24, 0}, {0, -24}, {0, 24}}));
    idle(5);
    EXPECT_EQ(eng::instance_number(obj::parent_Jefe), 0);
    // The chests taken (all go with one): the timer starts and the doors shut.
    eng::with<obj_Cofre_General>([](obj_Cofre_General& c) { eng::instance_destroy(&c); });
    idle(2);
    ASSERT_TRUE(rush->alive());
    eng::with<obj_Puerta>(
        [](obj_Puerta& d) { EXPECT_TRUE(eng::eq(d.image_index, 1) || eng::eq(d.image_index, 3)); });
    idle(int(control_RushRoom::kBossFrames) - 3);
    EXPECT_EQ(eng::instance_number(obj::parent_Jefe), 0);
    idle(3);
    EXPECT_EQ(eng::instance_number(obj::parent_Jefe), control_RushRoom::kBosses);
    EXPECT_FALSE(eng::instance_exists(obj::control_RushRoom));
    // A later entry with no chest left: the controller leaves at once; with chests kept, it goes on.
    set_visited(1);
    eng::instance_create(312, 168, obj::control_RushRoom);
    EXPECT_FALSE(eng::instance_exists(obj::control_RushRoom));
    create_chest_big(300, 150, 3);
    auto* again = eng::instance_create<control_RushRoom>(312, 168);
    EXPECT_TRUE(again->alive());
    EXPECT_EQ(again->boss_can_spawn, 1);
    EXPECT_EQ(eng::instance_number(obj::obj_Cofre_General), 1);
}

}  // namespace
