#include <algorithm>
#include <set>

#include "engine/gfx/colour.hpp"
#include "room_fixture.hpp"
#include "texts/lang.hpp"

using namespace game;
using namespace roomtest;

namespace {

constexpr double kOpenLayouts[] = {150, 152, 161, 149, 169, 151, 153, 171, 154, 164, 175};

class RoomSetUp : public RoomWorld {
protected:
    // Enters the normal room right of the start, without its first frame, and puts markers of our own in
    // place of the layout's.
    void enter_with_markers(std::initializer_list<std::pair<double, double>> at, double px = 194,
                            double py = 164) {
        enter(6, 5, rm::room_Normal, px, py, 0);
        eng::with(obj::obj_Enemigo_Spawner, [](eng::Instance& m) { eng::instance_destroy(m); });
        for (auto [mx, my] : at) w->create<Marker>(mx, my);
    }
    std::vector<std::pair<double, double>> marker_positions() {
        std::vector<std::pair<double, double>> out;
        eng::with(obj::obj_Enemigo_Spawner, [&](eng::Instance& m) { out.push_back({m.x, m.y}); });
        return out;
    }
    std::vector<double> spawned_ids() {
        std::vector<double> ids;
        for (parent_Enemigo* e : enemies()) ids.push_back(e->ID);
        return ids;
    }
    int champions() {
        int n = 0;
        for (parent_Enemigo* e : enemies()) n += e->champion_color != eng::c_white;
        return n;
    }
    int marked() {
        int n = 0;
        for (parent_Enemigo* e : enemies()) n += eng::eq(e->bonus_marked, 1);
        return n;
    }
    // `n` markers on a row beyond the player's reach, and a list of `n` enemies of id `id`.
    void many(int n, const std::string& id) {
        std::string list;
        for (int k = 0; k < n; ++k) list += id + "|";
        d->Dungeon_Enemigos[6][5] = list;
        enter(6, 5, rm::room_Normal, 194, 164, 0);
        eng::with(obj::obj_Enemigo_Spawner, [](eng::Instance& m) { eng::instance_destroy(m); });
        for (int k = 0; k < n; ++k) w->create<Marker>(300 + 2 * k, 100 + k);
        run(1);
    }
};

// A cell is built from a layout of its door shape (or, a third of the time in a normal room, one of the
// all-door layouts), and the same layout and markers come back on every visit.
TEST_F(RoomSetUp, SameLayoutOnEveryVisit) {
    auto* debugger = w->create<control_Debugger>(0, 0);
    debugger->persistent = true;
    int open = 0;
    for (double seed = 1; seed <= 30; ++seed) {
        d->Dungeon_Seed[6][5] = seed;
        enter(6, 5, rm::room_Normal, 194, 164);
        control_Room* r = room_set_up();
        EXPECT_EQ(r->type, DOORS_L);
        double id = r->Room_ID;
        std::vector<double>* list = room_layout_list(false, DOORS_L);
        bool from_list = std::find(list->begin(), list->end(), id) != list->end();
        bool all_doors =
            std::find(std::begin(kOpenLayouts), std::end(kOpenLayouts), id) != std::end(kOpenLayouts);
        EXPECT_TRUE(from_list || all_doors) << id;
        open += all_doors && !from_list;
        EXPECT_EQ(debugger->actual_map_id, id);
        auto markers = marker_positions();

        enter(5, 5, rm::room_Inicial);
        enter(6, 5, rm::room_Normal, 194, 164);
        EXPECT_EQ(room_set_up()->Room_ID, id) << seed;
        EXPECT_EQ(marker_positions(), markers) << seed;
    }
    EXPECT_GT(open, 2);
    EXPECT_LT(open, 20);
}

TEST_F(RoomSetUp, PortalFloorAndSecretCellTakeTheirLayout) {
    struct Case {
        double type, code;
        int i, j, room;
        double layout;
    } cases[] = {
        {12, CELL_NORMAL, 6, 5, rm::room_Normal, 175},
        {1, CELL_SECRET, 6, 5, rm::room_Normal, 175},
        {12, CELL_BIG, 5, 6, rm::room_Bigger, 176},
        {1, CELL_BIG, 5, 6, rm::room_Bigger, -2},  // -2: a big layout of its own shape
    };
    for (const Case& c : cases) {
        global.Mapa_Tipo = c.type;
        d->Dungeon[c.i][c.j] = c.code;
        for (double seed = 1; seed <= 6; ++seed) {
            d->Dungeon_Seed[c.i][c.j] = seed;
            enter(c.i, c.j, c.room);
            double id = room_set_up()->Room_ID;
            if (c.layout == -2) {
                std::vector<double>* list = room_layout_list(true, DOORS_U);
                EXPECT_NE(std::find(list->begin(), list->end(), id), list->end()) << id;
            } else {
                EXPECT_EQ(id, c.layout) << c.type << " " << c.code;
            }
        }
    }
}

// Enemies appear one frame after entry, each at its own marker (at the marker's cell centre) more than 60 px
// from the player; enemies without a marker are dropped; the list is emptied either way, so a cell fills
// once; the doors are switched on and, with enemies alive, stay shut.
TEST_F(RoomSetUp, EnemiesFillTheCellOnce) {
    d->Dungeon_Enemigos[6][5] = "3|5|7|";
    enter_with_markers({{180, 156}, {300, 132}, {396, 180}, {252, 108}});
    EXPECT_EQ(count(obj::parent_Enemigo), 0);  // not before the room's first frame
    run(1);
    std::set<std::pair<double, double>> where;
    for (parent_Enemigo* e : enemies()) where.insert({e->x, e->y});
    // (180, 156) lies 16 px from the player at (194, 164); (252, 108) 80 px.
    EXPECT_EQ(where, (std::set<std::pair<double, double>>{{312, 144}, {408, 192}, {264, 120}}));
    EXPECT_EQ(d->Dungeon_Enemigos[6][5], "");
    EXPECT_EQ(d->first_visit, 0);
    for (const char* side : {"arriba", "derecha", "abajo", "izquierda"}) {
        EXPECT_EQ(door(side)->Activada, 1) << side;
        EXPECT_TRUE(door(side)->solid) << side;
    }

    enter(5, 5, rm::room_Inicial);
    enter(6, 5, rm::room_Normal, 194, 164);
    EXPECT_EQ(count(obj::parent_Enemigo), 0);

    struct Case {
        std::initializer_list<std::pair<double, double>> markers;
        int spawned;
    };
    for (const Case& c : {Case{{{180, 156}, {200, 200}}, 0}, Case{{{300, 132}}, 1}}) {
        d->Dungeon_Enemigos[6][5] = "3|5|7|";
        enter_with_markers(c.markers);
        run(1);
        EXPECT_EQ(count(obj::parent_Enemigo), c.spawned);
        EXPECT_EQ(d->Dungeon_Enemigos[6][5], "");
    }
}

// The secret cell gets one to three chests at distinct markers, never its enemies.
TEST_F(RoomSetUp, SecretCellHoldsChests) {
    d->Dungeon[6][5] = CELL_SECRET;
    std::set<size_t> counts;
    for (double seed = 1; seed <= 20; ++seed) {
        d->Dungeon_Seed[6][5] = seed;
        d->Dungeon_Enemigos[6][5] = "3|5|";
        enter_with_markers({{300, 132}, {396, 180}, {252, 108}, {396, 108}});
        const std::set<eng::Instance*> remembered = chests();  // the unopened ones of earlier visits
        run(1);
        std::set<std::pair<double, double>> places;
        size_t made = 0;
        for (eng::Instance* c : chests()) {
            if (remembered.count(c)) continue;
            ++made;
            places.insert({c->x, c->y});
        }
        EXPECT_EQ(places.size(), made);
        counts.insert(made);
        EXPECT_EQ(count(obj::parent_Enemigo), 0);
        EXPECT_EQ(d->Dungeon_Enemigos[6][5], "");
    }
    EXPECT_EQ(counts, (std::set<size_t>{1, 2, 3}));
}

// On the Portal floor a fight room with enemies gets one boss of the mini-boss list at (310, 165) instead
// (a list of one boss here, so the boss is one the room tests know).
TEST_F(RoomSetUp, PortalFloorSpawnsOneBoss) {
    global.Mapa_Tipo = 12;
    global.Mini_Bosses_All = "4,";
    std::string pool = global.Mini_Bosses_All;
    enter_with_markers({{300, 132}, {396, 180}});
    run(1);
    ASSERT_EQ(count(obj::obj_Jefe_GreenSlime), 1);
    const eng::Instance* boss = eng::instance_find(obj::obj_Jefe_GreenSlime, 0);
    EXPECT_EQ(boss->x, 310);
    EXPECT_EQ(boss->y, 165);
    EXPECT_EQ(count(obj::obj_Skeleton), 0);
    EXPECT_EQ(global.Mini_Bosses_All, pool);  // not taken out of the pool
}

// The player's pets turn some enemies into other kinds.
TEST_F(RoomSetUp, PetsTurnEnemies) {
    struct Case {
        double pet;
        std::string id;
        double becomes;
    } cases[] = {{56, "35", 0}, {57, "36", 10}, {58, "37", 22}, {-1, "35", 35}, {56, "36", 36}};
    for (const Case& c : cases) {
        player->myPet = c.pet;
        many(3, c.id);
        for (double id : spawned_ids()) EXPECT_EQ(id, c.becomes) << c.pet;
    }
    // Lodeslime now and then makes a Minilode of any enemy; the chosen Green Slime, at any level, a Charge
    // Slime.
    player->myPet = 44;
    many(40, "3");
    auto ids = spawned_ids();
    long turned = std::count(ids.begin(), ids.end(), 30.0);
    EXPECT_GT(turned, 0);
    EXPECT_LT(turned, 15);
    player->myPet = -1;
    global.Jugador_Pet = 27;
    many(40, "3");
    ids = spawned_ids();
    turned = std::count(ids.begin(), ids.end(), 1.0);
    EXPECT_GT(turned, 0);
    EXPECT_LT(turned, 12);
}

// Spawned enemies roll for champion (in challenge 0 every roll wins), except with item 170 or when the
// enemy is a ghost player; item 172 marks a few of them; item 316 makes some of them bosses of the boss
// rush, which roll for nothing.
TEST_F(RoomSetUp, ChampionsMarksAndRamBosses) {
    global.Modo_Challenge = 0;
    many(4, "3");
    EXPECT_EQ(champions(), 4);
    many(4, "65");  // ghost players
    EXPECT_EQ(count(obj::obj_EnemyPlayer), 4);
    EXPECT_EQ(champions(), 0);

    d->Jugador_Items.push_back(170);
    many(4, "3");
    EXPECT_EQ(champions(), 0);
    d->Jugador_Items.pop_back();

    d->Jugador_Items.push_back(172);
    int marks = 0;
    for (int k = 0; k < 5; ++k) {
        d->Dungeon_Seed[6][5] = 100 + k;
        many(40, "3");
        marks += marked();
    }
    EXPECT_GT(marks, 2);
    EXPECT_LT(marks, 30);
    d->Jugador_Items.pop_back();

    d->Jugador_Items.push_back(316);
    global.BOSS_RUSH = {4};  // the rush list of one boss the room tests know
    many(40, "3");
    int bosses = count(obj::obj_Jefe_GreenSlime);
    EXPECT_GT(bosses, 0);
    EXPECT_LT(bosses, 15);
    EXPECT_EQ(count(obj::obj_Skeleton), 40 - bosses);
    EXPECT_EQ(champions(), 40 - bosses);
}

// The arrival rules of the spawn step.
TEST_F(RoomSetUp, ArrivalRules) {
    // Slimer loses half a heart on every arrival unless still invulnerable.
    global.characterSelected = 11;
    enter(5, 5, rm::room_Inicial);
    EXPECT_EQ(player->HP, 5);
    EXPECT_EQ(player->hurts, 1);
    EXPECT_EQ(player->alarm[2], 10);
    enter(6, 5, rm::room_Normal, 194, 164);  // still invulnerable
    EXPECT_EQ(player->HP, 5);
    run(100);
    enter(5, 5, rm::room_Inicial);
    EXPECT_EQ(player->HP, 4);
    EXPECT_EQ(player->hurts, 2);
    global.characterSelected = -1;

    // Winning Rockets at full health.
    d->Jugador_Items.push_back(345);
    player->HP = player->HP_Max;
    enter(5, 5, rm::room_Inicial);
    EXPECT_EQ(player->Rockets, 5);
    player->HP = player->HP_Max - 1;
    enter(5, 5, rm::room_Inicial);
    EXPECT_EQ(player->Rockets, 5);
}

// The Trapped's four locked chests, and the chest of a completed game, stand in the floor's start room on
// its first arrival only, and the Trapped's not beside a priced stand.
TEST_F(RoomSetUp, StartRoomChests) {
    struct Case {
        double character, completed;
        bool stand;
        std::vector<double> xs;
    } cases[] = {
        {13, 0, false, {348, 372, 396, 420}},      {13, 0, true, {}}, {1, 1, false, {252}},
        {13, 1, false, {348, 372, 396, 420, 252}}, {1, 0, false, {}},
    };
    for (const Case& c : cases) {
        global.characterSelected = c.character;
        global.GAME_COMPLETED = c.completed;
        enter(6, 5, rm::room_Normal, 194, 164);  // the last case's chests are recorded as the room ends
        global.Dungeon_Room_Items_Cantidad = 0;
        d->first_visit = 1;
        enter(5, 5, rm::room_Inicial, 312, 168, 0);
        if (c.stand) w->create<PriceStand>(100, 100);
        run(1);
        std::vector<double> xs;
        eng::with(obj::obj_Cofre_General, [&](eng::Instance& chest) {
            xs.push_back(chest.x);
            EXPECT_EQ(chest.y, 212);
            EXPECT_EQ(static_cast<ItemChest&>(chest).locked, 1);
            EXPECT_NE(static_cast<ItemChest&>(chest).ID, -1);
        });
        EXPECT_EQ(xs, c.xs) << c.character << " " << c.completed;
        // Not made again on this floor: those standing now are the ones the room memory brought back.
        enter(5, 5, rm::room_Inicial);
        EXPECT_EQ(count(obj::obj_Cofre_General), int(c.xs.size()));
    }
}

// The boss cell makes the floor's boss at the room's centre; boss 100 is two bosses; the Inside Mimic
// floor's boss cell has a speech box instead, its stairs out of reach and its doors shut.
TEST_F(RoomSetUp, BossCell) {
    d->Dungeon[4][5] = CELL_BOSS;
    struct Case {
        double boss;
        std::vector<double> made;
        double left;
    } cases[] = {{4, {4}, 4}, {98, {98}, 98}, {100, {12, 99}, 99}, {103, {}, 103}, {-1, {}, -1}};
    for (const Case& c : cases) {
        d->Dungeon_Boss = c.boss;
        enter(4, 5, rm::room_Jefe, 432, 164, 0);
        std::vector<double> made;
        for (parent_Enemigo* b : enemies()) {
            made.push_back(b->ID);
            EXPECT_EQ(b->x, 320);
            EXPECT_EQ(b->y, 180);
        }
        EXPECT_EQ(made, c.made) << c.boss;
        EXPECT_EQ(d->Dungeon_Boss, c.left);
    }

    global.Mapa_Tipo = 14;
    d->Dungeon_Boss = 4;
    for (double coins : {98.0, 99.0}) {
        global.Jugador_Monedas = coins;
        w->create<Stairs>(0, 0)->persistent = true;
        enter(4, 5, rm::room_Jefe, 432, 164, 0);
        EXPECT_EQ(count(obj::parent_Enemigo), 0);
        auto* box = eng::instance_find<control_Chatbox>(0);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text_to, lang(coins >= 99 ? 6509 : 6508));
        EXPECT_EQ(box->depth, -1000);
        eng::with(obj::obj_Escaleras, [](eng::Instance& s) {
            EXPECT_EQ(s.x, 999);
            EXPECT_EQ(s.y, 999);
            eng::instance_destroy(s);
        });
        EXPECT_EQ(door("derecha")->image_index, DOOR_CLOSED);  // toward the start room
        EXPECT_EQ(door("arriba")->image_index, DOOR_WALL);
    }
}

// A room without markers keeps its list after the spawn step; the list is emptied while the fade leaves
// the room with no enemy alive.
TEST_F(RoomSetUp, ListOfARoomWithoutMarkers) {
    enter_with_markers({});
    run(1);
    EXPECT_EQ(d->Dungeon_Enemigos[6][5], "3|5|");
    auto* enemy = w->create<Enemy>(300, 100);
    w->create<fx_Transition_Room>(0, 0);
    run(1);
    EXPECT_EQ(d->Dungeon_Enemigos[6][5], "3|5|");
    eng::instance_destroy(enemy);
    run(1);
    EXPECT_EQ(d->Dungeon_Enemigos[6][5], "");
}

}  // namespace
