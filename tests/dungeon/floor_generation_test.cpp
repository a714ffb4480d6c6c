#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "core/helpers.hpp"
#include "dungeon/floor_dump.hpp"
#include "dungeon_fixture.hpp"
#include "engine/core/strings.hpp"
#include "engine/services/system_info.hpp"
#include "items/item_catalogue.hpp"

using namespace game;
using dungeontest::count_code;

namespace {

// A run set-up under which floors are generated for many seeds and every floor type.
struct Variant {
    const char* name;
    std::vector<double> held;  // items in Jugador_Items besides the placeholder 0
    const char* sub_mode = "";
    double pet = -1;
    int seeds = 40;
    int first_type = 1, last_type = kFloorTypes;
};

bool holds(const Variant& v, double id) {
    for (double h : v.held)
        if (eng::eq(h, id)) return true;
    return false;
}

const std::set<double> kSpecialCodes{8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 23, 25, 26, 27, 28, 30, 31};
const std::set<double> kAllCodes{0,  1,  2,  3,  4,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                 16, 17, 18, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};

bool grown(double code) {
    return eng::eq(code, CELL_NORMAL) || eng::eq(code, CELL_BIG);
}

double dist2(int i, int j, const control_Dungeon& d) {
    return (i - d.iri) * (i - d.iri) + (j - d.irj) * (j - d.irj);
}

// The boundary of a floor as its placements found it: the placed cells and the empty cells still next to a
// grown cell (valid for a floor on which no placement became a normal room).
std::vector<GridCell> boundary_of(const control_Dungeon& d) {
    std::vector<GridCell> b;
    for (int i = 0; i < kDungeonSize; ++i)
        for (int j = 0; j < kDungeonSize; ++j) {
            double c = d.Dungeon[i][j];
            bool next_to_grown = grown(d.cell(i - 1, j)) || grown(d.cell(i + 1, j)) ||
                                 grown(d.cell(i, j - 1)) || grown(d.cell(i, j + 1));
            bool placed = !grown(c) && !eng::eq(c, CELL_START) && !eng::eq(c, CELL_EMPTY);
            if (placed || (eng::eq(c, CELL_EMPTY) && next_to_grown)) b.push_back({i, j});
        }
    return b;
}

// The structural rules every generated floor obeys under the variant; `boundary` is the floor's boundary
// before its placements.
void check_floor(const control_Dungeon& d, const Variant& v, int type,
                 const std::vector<GridCell>& boundary) {
    bool no_specials = holds(v, 278), all_big = holds(v, 315), no_big = holds(v, 314);
    bool daily = std::string(v.sub_mode) == "Daily";
    bool god_shop = type == 6;  // the flag is set before every generation here

    // One start cell, two cells clear of every edge, and the player in it.
    ASSERT_TRUE(d.iri >= 2 && d.iri <= 12 && d.irj >= 2 && d.irj <= 12);
    EXPECT_EQ(d.Dungeon[int(d.iri)][int(d.irj)], CELL_START);
    EXPECT_EQ(count_code(d, CELL_START), 1);
    EXPECT_EQ(global.Posicion_i, d.iri);
    EXPECT_EQ(global.Posicion_j, d.irj);

    // The placements take the boundary in their order (boss, treasure, shop, miniboss, secret, specials);
    // only when it runs out are the later ones missing.
    int n = int(boundary.size());
    int treasure = n >= 2, shop = n >= 3, specials_placed = std::clamp(n - 5, 0, int(d.special_rooms));
    EXPECT_TRUE(eng::eq(d.special_rooms, 2) || eng::eq(d.special_rooms, 3));
    EXPECT_EQ(count_code(d, CELL_BOSS), 1);
    EXPECT_EQ(count_code(d, CELL_TREASURE), daily || no_specials ? 0 : treasure);
    EXPECT_EQ(count_code(d, CELL_GOD_SHOP), god_shop ? shop : 0);
    EXPECT_EQ(count_code(d, CELL_SHOP) + count_code(d, CELL_HEALTH_SHOP), god_shop || no_specials ? 0 : shop);
    EXPECT_EQ(count_code(d, CELL_MINIBOSS), n >= 4 ? 1 : 0);
    EXPECT_EQ(count_code(d, CELL_SECRET), n >= 5 ? 1 : 0);
    int specials = 0;
    for (double c : kSpecialCodes) specials += count_code(d, c);
    EXPECT_EQ(specials, no_specials ? 0 : specials_placed);

    // Exactly `rooms` grown cells, plus the placements that became normal rooms.
    int as_normal = no_specials ? treasure + (god_shop ? 0 : shop) + specials_placed : (daily ? treasure : 0);
    EXPECT_EQ(count_code(d, CELL_NORMAL) + count_code(d, CELL_BIG), 12 + type + as_normal);

    // The boss cell is the boundary cell farthest from the start.
    double far_d = -1;
    for (const GridCell& c : boundary) far_d = std::max(far_d, dist2(c.i, c.j, d));

    // Placed cells sit next to a grown cell.
    double boss_d = -1;
    for (int i = 0; i < kDungeonSize; ++i)
        for (int j = 0; j < kDungeonSize; ++j) {
            double c = d.Dungeon[i][j];
            EXPECT_TRUE(kAllCodes.count(c)) << c;
            bool next_to_grown = grown(d.cell(i - 1, j)) || grown(d.cell(i + 1, j)) ||
                                 grown(d.cell(i, j - 1)) || grown(d.cell(i, j + 1));
            bool placed = !grown(c) && !eng::eq(c, CELL_START) && !eng::eq(c, CELL_EMPTY);
            if (placed) {
                EXPECT_TRUE(next_to_grown) << "code " << c << " at " << i << "," << j;
            }
            if (eng::eq(c, CELL_BOSS)) boss_d = dist2(i, j, d);
            EXPECT_TRUE(d.Dungeon_Seed[i][j] >= 0 && d.Dungeon_Seed[i][j] < 99999);
        }
    EXPECT_EQ(boss_d, far_d);

    // Big cells: none with pet 90 or item 314; else inside columns and rows 2..13 and never side by side,
    // unless item 315 made every normal cell big.
    if (v.pet == 90 || no_big) {
        EXPECT_EQ(count_code(d, CELL_BIG), 0);
    }
    if (!all_big)
        for (int i = 0; i < kDungeonSize; ++i)
            for (int j = 0; j < kDungeonSize; ++j) {
                if (!eng::eq(d.Dungeon[i][j], CELL_BIG)) continue;
                EXPECT_TRUE(i >= 2 && i <= 13 && j >= 2 && j <= 13);
                EXPECT_FALSE(eng::eq(d.cell(i + 1, j), CELL_BIG) || eng::eq(d.cell(i, j + 1), CELL_BIG));
            }
    if (all_big && !no_big) {
        EXPECT_EQ(count_code(d, CELL_NORMAL), 0);
    }

    // Enemy lists: the floor's per-room count (three times in a big cell as drawn), members of its pick
    // list; the size items change the code but not the list.
    std::vector<std::string> picks = eng::split(get_map(type, MAP_ENEMIGOS).str(), "|");
    std::set<std::string> members(picks.begin(), picks.end());
    members.erase("");
    double max = type == 16 ? 0 : get_map(type, MAP_ENEMIGOS_MAX).num();
    for (int i = 0; i < kDungeonSize; ++i)
        for (int j = 0; j < kDungeonSize; ++j) {
            double c = d.Dungeon[i][j];
            std::vector<std::string> list = eng::split(d.Dungeon_Enemigos[i][j], "|");
            if (!list.empty() && list.back().empty()) list.pop_back();
            if (!is_fighting_cell(c)) {
                EXPECT_TRUE(list.empty()) << "code " << c;
                continue;
            }
            for (const std::string& e : list) {
                EXPECT_TRUE(members.count(e)) << e;
            }
            double n = double(list.size());
            if (type == 16) {
                EXPECT_TRUE((n >= 1 && n <= 3) || eng::eq(n, 6) || eng::eq(n, 9)) << n;
            } else if (all_big || no_big) {
                EXPECT_TRUE(eng::eq(n, max) || eng::eq(n, 3 * max)) << n;
            } else {
                EXPECT_EQ(n, eng::eq(c, CELL_BIG) ? 3 * max : max) << "code " << c;
            }
        }

    // Contents.
    std::set<double> god(d.God_Shop.begin(), d.God_Shop.end());
    EXPECT_EQ(god.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(d.God_Shop[k] >= 500 && d.God_Shop[k] <= 504);
        EXPECT_EQ(d.God_Shop_Price[k], get_item(d.God_Shop[k], ITEM_LEVEL_COST).num());
        EXPECT_EQ(d.Dungeon_Shop_Price[k], 10);
        EXPECT_EQ(d.Dungeon_HealthShop_Price[k], 1);
    }
    EXPECT_EQ(d.Dungeon_Shop[2], 1);
    EXPECT_EQ(d.Dungeon_HealthShop[2], 1);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(d.Dungeon_HealthShop[k], d.Dungeon_Shop[k]);
        if (god_shop) {
            EXPECT_EQ(d.Dungeon_Shop[k], 1);
        }
    }
    EXPECT_NE(d.Dungeon_Tesoro, d.Dungeon_Tesoro_Unknown);
    const double fixed_boss[17] = {0, 0, 0, 0, 0, 0, 99, 0, 0, 0, 0, 100, 98, 101, -1, 102, 104};
    if (fixed_boss[type] != 0) {
        EXPECT_EQ(d.Dungeon_Boss, fixed_boss[type]);
    }
}

class FloorProperties : public dungeontest::DungeonWorld, public ::testing::WithParamInterface<Variant> {};

TEST_P(FloorProperties, EveryTypeAndSeed) {
    const Variant& v = GetParam();
    global.Modo_Sub_Juego = v.sub_mode;
    global.Jugador_Pet = v.pet;
    bool twin = holds(v, 278) || std::string(v.sub_mode) == "Daily";
    control_Dungeon* d = make_dungeon();
    for (int type = v.first_type; type <= v.last_type; ++type)
        for (int s = 0; s < v.seeds; ++s) {
            global.UNIQUE_MAP_SEED = 1000 + 7919 * s + type;
            global.Mapa_Tipo = type;
            global.GodShopCanSpawn = 1;
            d->Jugador_Items = {0};
            d->Jugador_Items.insert(d->Jugador_Items.end(), v.held.begin(), v.held.end());
            std::vector<GridCell> boundary;
            if (twin) {
                // Placements that became normal rooms hide the boundary; the same floor without the
                // variant grows alike (nothing before the placements draws differently) and shows it.
                global.Modo_Sub_Juego = "";
                std::vector<double> held = d->Jugador_Items;
                d->Jugador_Items = {0};
                regenerate(*d);
                boundary = boundary_of(*d);
                global.Modo_Sub_Juego = v.sub_mode;
                d->Jugador_Items = held;
                global.GodShopCanSpawn = 1;
            }
            regenerate(*d);
            if (!twin) boundary = boundary_of(*d);
            SCOPED_TRACE(std::string(v.name) + " type " + std::to_string(type) + " seed " +
                         eng::string(global.UNIQUE_MAP_SEED));
            check_floor(*d, v, type, boundary);
            if (HasFailure()) return;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Variants, FloorProperties,
    ::testing::Values(Variant{"tower", {}, "", -1, 200, 1, 6}, Variant{"basement", {}, "", -1, 200, 7, 11},
                      Variant{"beyond", {}, "", -1, 200, 12, 16}, Variant{"daily", {}, "Daily"},
                      Variant{"item278", {278}}, Variant{"item314", {314}}, Variant{"item315", {315}},
                      Variant{"items314and315", {314, 315}}, Variant{"pet90", {}, "", 90}),
    [](const auto& info) { return std::string(info.param.name); });

using FloorGeneration = dungeontest::DungeonWorld;

TEST_F(FloorGeneration, SameSeedSameFloorNextSeedAnother) {
    global.UNIQUE_MAP_SEED = 4242;
    global.Mapa_Tipo = 3;
    control_Dungeon* d = make_dungeon();
    std::string first = floor_json(*d);
    regenerate(*d);
    EXPECT_EQ(floor_json(*d), first);
    global.UNIQUE_MAP_SEED += 1;
    regenerate(*d);
    EXPECT_NE(floor_json(*d), first);
    EXPECT_NE(first.find("\"Dungeon_Enemigos\""), std::string::npos);
}

// The tower pool is drawn on every floor, also where a fixed boss takes its place; the basement pool only
// from type 7 on.
TEST_F(FloorGeneration, BossPoolsThinOnEveryFloor) {
    control_Dungeon* d = make_dungeon();
    for (double type : {6.0, 7.0, 14.0}) {
        reset_run_pools();
        global.Mapa_Tipo = type;
        std::string tower = global.Bosses_Tower, basement = global.Bosses_Basement;
        d->create();
        EXPECT_NE(global.Bosses_Tower, tower) << type;
        EXPECT_EQ(global.Bosses_Basement != basement, type >= 7) << type;
    }
    EXPECT_EQ(d->Dungeon_Boss, -1);  // type 14 has no boss
}

TEST_F(FloorGeneration, CharacterThreeRechargesAndCannotShoot) {
    global.characterSelected = 3;
    control_Dungeon* d = make_dungeon();
    EXPECT_EQ(d->player_chan_shoot, 0);
    EXPECT_EQ(d->player_recharge, 1);
    global.characterSelected = 0;
    regenerate(*d);
    EXPECT_EQ(d->player_chan_shoot, 1);
    EXPECT_EQ(d->player_recharge, 0);
}

// The special list by equipped pet, held items and the carried item.
TEST_F(FloorGeneration, SpecialList) {
    control_Dungeon* d = make_dungeon();
    auto list_with = [&](double pet, std::vector<double> held, double carried) {
        global.Jugador_Pet = pet;
        d->Jugador_Items = std::move(held);
        d->Ultimo_Yo_Item = carried;
        return d->special_list();
    };
    auto count = [](const std::vector<double>& l, double c) {
        return int(std::count(l.begin(), l.end(), c));
    };

    std::vector<double> plain = list_with(-1, {0}, 1);
    EXPECT_EQ(plain.size(), 14u);
    EXPECT_EQ(count(plain, 8) + count(plain, 23), 1);
    EXPECT_EQ(count(plain, 12) + count(plain, 25) + count(plain, 26), 1);
    for (double c : {9, 10, 11, 13, 14, 15, 16, 18, 27, 28, 30, 31}) {
        EXPECT_EQ(count(plain, c), 1) << c;
    }

    EXPECT_EQ(count(list_with(11, {0}, 1), 9), 4);
    EXPECT_EQ(count(list_with(13, {0}, 1), 15), 4);
    // The carried-item room is left out when the carried item (here 1 after the held check) is held.
    EXPECT_EQ(count(list_with(-1, {0, 1, 40}, 1), 11), 0);
    EXPECT_EQ(count(list_with(-1, {0, 40}, 1), 11), 1);
    EXPECT_EQ(list_with(-1, {0, 278}, 1), std::vector<double>(10, 1));
}

TEST_F(FloorGeneration, CarriedItemFromTheSaveFile) {
    write_save("[S]\nUL=\"42\"\n");
    control_Dungeon* d = make_dungeon();
    EXPECT_EQ(d->Ultimo_Yo_Item, 42);
    d->Jugador_Items = {0, 42};
    regenerate(*d);
    EXPECT_EQ(d->Ultimo_Yo_Item, 1);  // held already: item 1 in its place
    write_save("[S]\nUL=\"7000\"\n");
    regenerate(*d);
    EXPECT_EQ(d->Ultimo_Yo_Item, 1);
}

// Challenges: one without a treasure room puts a special in its cell; the XXL one grows four times the
// rooms; the one that starts on floor type 6 grows a type-1 floor with type 6's shop and enemies.
TEST_F(FloorGeneration, ChallengesChangeTheFloor) {
    global.Modo_Challenge_Activo = 1;
    global.Modo_Challenge = 2;
    global.UNIQUE_MAP_SEED = 77;
    control_Dungeon* d = make_dungeon();
    int specials = 0;
    for (double c : kSpecialCodes) specials += count_code(*d, c);
    EXPECT_EQ(count_code(*d, CELL_TREASURE), 0);
    EXPECT_EQ(specials, int(d->special_rooms) + 1);
    EXPECT_EQ(d->treasure_room_appear, 0);

    global.Modo_Challenge = 3;
    regenerate(*d);
    EXPECT_EQ(d->rooms, 52);
    EXPECT_EQ(count_code(*d, CELL_NORMAL) + count_code(*d, CELL_BIG), 52);

    global.Modo_Challenge = 17;
    global.Mapa_Tipo = 1;
    global.Mapa_Nivel = 1;
    regenerate(*d);
    EXPECT_EQ(global.Mapa_Tipo, 6);
    EXPECT_EQ(d->rooms, 13);
    EXPECT_EQ(count_code(*d, CELL_GOD_SHOP), 1);
    EXPECT_EQ(d->Dungeon_Shop[0], 1);
    std::set<std::string> type6;
    for (const std::string& e : eng::split(get_map(6, MAP_ENEMIGOS).str(), "|")) type6.insert(e);
    for (const auto& column : d->Dungeon_Enemigos)
        for (const std::string& list : column)
            for (const std::string& e : eng::split(list, "|")) {
                EXPECT_TRUE(type6.count(e)) << e;
            }
    EXPECT_NE(d->Dungeon_Boss, 99);  // the Step forces it afterwards
    frame();
    EXPECT_EQ(d->Dungeon_Boss, 99);
}

// The arcade and boss-rush modes generate the floor all the same (its item draws thin every pool, the
// arcade pool too) and go to their arenas.
TEST_F(FloorGeneration, ArenaModes) {
    global.Modo_Juego = "Arcade";
    control_Dungeon* d = make_dungeon();
    EXPECT_EQ(w->room(), rm::room_Arcade);
    EXPECT_EQ(d->Ronda, 0);
    EXPECT_LT(d->alarm[control_Dungeon::kHeldItemCheck], 0);
    for (double id :
         {d->Dungeon_Boss_Chest, d->Dungeon_Tesoro, d->Dungeon_Tesoro_Unknown, d->Dungeon_Shop[0]})
        EXPECT_EQ(global.Items_Arcade.find("," + eng::string(id) + ","), std::string::npos) << id;
    global.Modo_Juego = "BossRush";
    regenerate(*d);
    EXPECT_EQ(w->room(), rm::room_BossRush);
    EXPECT_EQ(d->Ronda, 1);
}

// Too few boundary cells for the fixed placements: the boss is never lost, the later placements are
// dropped in order, and the specials drawn for a dropped place are still taken out of the list.
TEST_F(FloorGeneration, FewBoundaryCells) {
    control_Dungeon* d = make_dungeon();
    auto reset = [&] {
        for (auto& column : d->Dungeon) column.fill(CELL_EMPTY);
        d->iri = 0;
        d->irj = 0;
        d->Dungeon[0][0] = CELL_START;
        d->special_rooms = 2;
    };
    // Grown cells (1,0) and (0,1): the boundary list is (1,1), (0,2), (2,0).
    reset();
    d->Dungeon[1][0] = d->Dungeon[0][1] = CELL_NORMAL;
    std::vector<double> specials = d->special_list();
    size_t before = specials.size();
    d->place_cells(specials);
    // (0,2) and (2,0) are equally far; (0,2) comes first in the boundary list (column 0 is scanned first).
    EXPECT_EQ(d->Dungeon[0][2], CELL_BOSS);
    EXPECT_EQ(count_code(*d, CELL_TREASURE), 1);
    EXPECT_EQ(count_code(*d, CELL_SHOP) + count_code(*d, CELL_HEALTH_SHOP), 1);
    EXPECT_EQ(count_code(*d, CELL_MINIBOSS) + count_code(*d, CELL_SECRET), 0);
    EXPECT_EQ(specials.size(), before - 2);

    // No boundary cell at all: the grown cell farthest from the start takes the boss.
    reset();
    for (int i = 0; i < kDungeonSize; ++i)
        for (int j = 0; j < kDungeonSize; ++j)
            if (i + j > 0) d->Dungeon[i][j] = CELL_NORMAL;
    specials = d->special_list();
    d->place_cells(specials);
    EXPECT_EQ(d->Dungeon[14][14], CELL_BOSS);
    EXPECT_EQ(count_code(*d, CELL_BOSS), 1);
}

TEST_F(FloorGeneration, ResetsPerFloorState) {
    eng::set_os_language_override("en");
    global.Modo_Juego = "Normal";
    control_Dungeon* d = make_dungeon();
    d->Especial_Usada = 1;
    d->keyDropped = 1;
    d->map_revealed = 1;
    d->nombre_mapa = "OLD";
    d->KeyMimic_Value = 8;
    d->Jugador_Items = {5, 40};
    global.destructionSurface[3][4] = 12;
    global.Dungeon_Room_Items_ID = {158, 201};
    global.Dungeon_Room_Items_Cantidad = 2;
    regenerate(*d);
    EXPECT_EQ(d->Especial_Usada, 0);
    EXPECT_EQ(d->keyDropped, 0);
    EXPECT_EQ(d->map_revealed, 0);
    EXPECT_EQ(d->nombre_mapa, "");
    EXPECT_EQ(d->KeyMimic_Value, 1);
    EXPECT_EQ(d->Jugador_Items, (std::vector<double>{0, 40}));
    EXPECT_EQ(global.destructionSurface[3][4], -1);
    EXPECT_EQ(global.Dungeon_Room_Items_Cantidad, 0);
    EXPECT_EQ(global.Dungeon_Room_Items_ID[0], -1);
    EXPECT_EQ(d->alarm[control_Dungeon::kFloorName], 2);
    EXPECT_EQ(d->alarm[control_Dungeon::kHeldItemCheck], 5);
    EXPECT_EQ(d->alarm[control_Dungeon::kTimerRefresh], 1);
    EXPECT_EQ(d->lang90, "ROUND");
    EXPECT_EQ(w->room(), rm::room_Inicial);
    EXPECT_TRUE(d->persistent);
    eng::set_os_language_override(std::nullopt);
}

TEST_F(FloorGeneration, SnapshotKeepsTheFloor) {
    control_Dungeon* d = make_dungeon();
    d->Dungeon_Visitado[3][3] = 1;
    std::string before = floor_json(*d);
    std::vector<uint8_t> snap = w->snapshot();
    regenerate(*d);
    global.UNIQUE_MAP_SEED = 999;
    ASSERT_TRUE(w->restore(snap));
    control_Dungeon* back = dungeon();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(floor_json(*back), before);
    EXPECT_EQ(back->Dungeon_Visitado[3][3], 1);
}

}  // namespace
