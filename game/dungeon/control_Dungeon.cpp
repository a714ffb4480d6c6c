#include "dungeon/control_Dungeon.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/pools.hpp"
#include "core/save_file.hpp"
#include "core/steam.hpp"
#include "dungeon/control_floorDetails.hpp"
#include "dungeon/map_catalogue.hpp"
#include "dungeon/minimap.hpp"
#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "engine/store/archive.hpp"
#include "frontend/challenge_catalogue.hpp"
#include "frontend/progression.hpp"
#include "items/item_catalogue.hpp"
#include "items/item_pools.hpp"
#include "items/item_scripts.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {

constexpr int kCharacterNoShot = 3;  // the character whose active item recharges and who fires no shot
constexpr double kCellSeedRange = 99999;
constexpr int kStartMargin = 2;       // the start cell keeps two cells from every edge
constexpr int kMaxPicksPerEntry = 3;  // a frontier entry leaves the list at its third pick
constexpr int kBigCellMargin = 2;     // big cells only from column and row 2 to 12 + 1
constexpr double kBigCellChance = 10;
constexpr double kPetNoBigRooms = 90;
constexpr double kPetMoreHearts = 11;
constexpr double kPetMoreChallenges = 13;
constexpr double kItemNoSpecials = 278;  // every special, treasure and shop cell becomes a normal room
constexpr double kItemAllBig = 315;
constexpr double kItemNoBig = 314;
constexpr double kItemShopOfOnes = 134;  // shop and treasure then offer only item 1
constexpr double kItemMapReveal = 6;
constexpr int kChallengeNewBuild = 6;
constexpr double kShopPrice = 10;
constexpr double kHealthShopPrice = 1;  // 1 = one heart container still to pay
constexpr double kGodShopType = 6;

// The neighbours in the order every rule of the floor looks at them: left, right, up, down.
constexpr int kSides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// A uniform pick from a list: the list is shuffled in place and its first entry taken out.
template <class T>
T take_first(std::vector<T>& list) {
    eng::list_shuffle(list);
    T first = list.front();
    list.erase(list.begin());
    return first;
}

const char* floor_achievement(double type) {
    static const char* const kNames[] = {nullptr,   nullptr,   "L_BETA",  "L_DELTA", "L_EPSILON",
                                         "L_GAMMA", "L_OMEGA", "L_PI",    "L_OHM",   "L_TAU",
                                         "L_THETA", "L_SIGMA", "L_PORTAL"};
    int t = int(std::lround(type));
    if (!eng::eq(type, t) || t < 0 || t > 12) return nullptr;
    return kNames[t];
}

void empty_room_memory() {
    Globals& g = global;
    g.Dungeon_Room_Items_Cantidad = 0;
    for (std::vector<double>* v :
         {&g.Dungeon_Room_Items_ID, &g.Dungeon_Room_Items_i, &g.Dungeon_Room_Items_j, &g.Dungeon_Room_Items_x,
          &g.Dungeon_Room_Items_y, &g.Dungeon_Room_Items_extra, &g.Dungeon_Room_Items_extra2}) {
        if (v->empty()) v->resize(1);
        (*v)[0] = -1;
    }
}

}  // namespace

control_Dungeon* dungeon() {
    eng::World* w = eng::current_world();
    return w ? eng::as<control_Dungeon>(w->first(control_Dungeon::kIndex)) : nullptr;
}

double control_Dungeon::cell(int i, int j) const {
    return in_grid(i, j) ? Dungeon[i][j] : -1;
}

double control_Dungeon::cell_seed(int i, int j) const {
    return in_grid(i, j) ? Dungeon_Seed[i][j] : 0;
}

double current_cell_seed() {
    const control_Dungeon* d = dungeon();
    return d ? d->cell_seed(int(global.Posicion_i), int(global.Posicion_j)) : 0;
}

void reseed_for_cell(double i, double j) {
    const control_Dungeon* d = dungeon();
    eng::random_set_seed(global.UNIQUE_MAP_SEED + (d ? d->cell_seed(int(i), int(j)) : 0));
}

void reseed_for_current_cell() {
    reseed_for_cell(global.Posicion_i, global.Posicion_j);
}

// ---- generation ----

void control_Dungeon::create() {
    Globals& g = global;
    persistent = true;

    // Fresh minimap state and floor name; the decals of the last floor are forgotten.
    room_easing = 0;
    timer_stamp.clear();
    lang90 = lang(90);
    alarm[kTimerRefresh] = 1;
    nombre_mapa.clear();
    map_revealed = 0;
    release_floor_surfaces();
    if (g.Modo_Juego == "Normal") steam_unlock("Adventurer");
    if (const char* a = floor_achievement(g.Mapa_Tipo)) steam_unlock(a);

    // From here on every draw follows from the floor seed.
    eng::random_set_seed(g.UNIQUE_MAP_SEED);

    Dungeon_Ancho = Dungeon_Alto = kDungeonSize;
    rooms = 12 + g.Mapa_Tipo;
    alarm[kFloorName] = 2;
    special_rooms = eng::choose({2, 2, 3});
    treasure_room_appear = 1;
    first_visit = 1;
    keyDropped = bombDropped = 0;

    // The tower pool is drawn on every floor, even where another boss takes its place.
    Dungeon_Boss = boss_pool_draw(g.Bosses_Tower, true);
    if (g.Mapa_Tipo >= 7) Dungeon_Boss = boss_pool_draw(g.Bosses_Basement, true);
    switch (int(std::lround(g.Mapa_Tipo))) {
        case 6:
            Dungeon_Boss = 99;
            break;
        case 11:
            Dungeon_Boss = 100;
            break;
        case 12:
            Dungeon_Boss = 98;
            break;
        case 13:
            Dungeon_Boss = 101;
            break;
        case 14:
            Dungeon_Boss = -1;
            break;
        case 15:
            Dungeon_Boss = 102;
            break;
        case 16:
            Dungeon_Boss = 104;
            break;
        default:
            break;
    }

    Especial_Usada = 0;
    bool no_shot = eng::eq(g.characterSelected, kCharacterNoShot);
    player_chan_shoot = no_shot ? 0 : 1;
    player_recharge = no_shot ? 1 : 0;

    // A hit taken on the way clears the flag; only type 6 keeps it as it stands.
    if (eng::neq(g.Mapa_Tipo, kGodShopType)) g.GodShopCanSpawn = 1;

    std::vector<double> god{500, 501, 502, 503, 504};
    eng::list_shuffle(god);
    for (int k = 0; k < 3; ++k) {
        God_Shop[k] = god[k];
        God_Shop_Price[k] = get_item(God_Shop[k], ITEM_LEVEL_COST).num();
    }

    if (Jugador_Items.empty()) Jugador_Items.push_back(0);
    Jugador_Items[0] = 0;
    Dungeon_Boss_Chest = get_random_item_from_pool("boss");

    // The challenge may change the counters above and, on the first floor, the floor type itself: every
    // step below reads the type afresh.
    if (eng::eq(g.Modo_Challenge_Activo, 1)) get_challenge(g.Modo_Challenge, -1, 1);
    KeyMimic_Value = 1;
    if (player() && challenge_check(kChallengeNewBuild) && eng::neq(g.Mapa_Tipo, 1)) change_build();

    Ultimo_Yo_Item = save_read_carried_item();
    if (array_exists(Jugador_Items, Ultimo_Yo_Item)) Ultimo_Yo_Item = 1;

    empty_room_memory();

    std::vector<double> specials = special_list();
    clear_grid();
    iri = kStartMargin + eng::irandom(10);
    irj = kStartMargin + eng::irandom(10);
    Dungeon[int(iri)][int(irj)] = CELL_START;
    grow();
    place_cells(specials);
    place_big_cells();
    fill_enemy_lists();
    apply_size_items();
    fill_contents();

    g.Posicion_i = iri;
    g.Posicion_j = irj;
    Ronda = 1;

    if (g.Modo_Juego == "Arcade") {
        Ronda = 0;
        eng::room_goto(rm::room_Arcade);
        return;
    }
    if (g.Modo_Juego == "BossRush") {
        eng::room_goto(rm::room_BossRush);
        return;
    }
    alarm[kHeldItemCheck] = 5;
    eng::room_goto(rm::room_Inicial);
}

std::vector<double> control_Dungeon::special_list() {
    std::vector<double> list{double(eng::choose({CELL_MIMIC, CELL_SPECIAL_23})),
                             CELL_HEART,
                             CELL_SPECIAL_10,
                             CELL_ULTIMO_YO,
                             double(eng::choose({CELL_SPECIAL_12, CELL_SPECIAL_25, CELL_SPECIAL_26})),
                             CELL_TREASURE_REFUND,
                             CELL_SPECIAL_14,
                             CELL_CHALLENGE,
                             CELL_SPECIAL_16,
                             CELL_SACRIFICE,
                             CELL_SPECIAL_27,
                             CELL_SPECIAL_28,
                             CELL_SPECIAL_30,
                             CELL_SPECIAL_31};
    // The carried-item room has nothing to offer when its item is held already.
    if (array_exists(Jugador_Items, Ultimo_Yo_Item)) {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (eng::eq(*it, CELL_ULTIMO_YO)) {
                list.erase(it);
                break;
            }
    }
    if (eng::eq(global.Jugador_Pet, kPetMoreHearts)) list.insert(list.end(), 3, double(CELL_HEART));
    if (eng::eq(global.Jugador_Pet, kPetMoreChallenges)) list.insert(list.end(), 3, double(CELL_CHALLENGE));
    if (player_has_item(kItemNoSpecials)) list.assign(10, double(CELL_NORMAL));
    return list;
}

void control_Dungeon::clear_grid() {
    for (int i = 0; i < kDungeonSize; ++i)
        for (int j = 0; j < kDungeonSize; ++j) {
            Dungeon[i][j] = CELL_EMPTY;
            Dungeon_Visitado[i][j] = 0;
            Dungeon_Enemigos[i][j].clear();
            Dungeon_Seed[i][j] = eng::random(kCellSeedRange);
        }
}

void control_Dungeon::grow() {
    struct Entry {
        GridCell c;
        int picks = 0;
    };
    std::vector<Entry> frontier{{{int(iri), int(irj)}, 0}};
    int added = 0;
    while (added < rooms && !frontier.empty()) {
        eng::list_shuffle(frontier);
        Entry& e = frontier.front();
        if (++e.picks >= kMaxPicksPerEntry) {
            frontier.erase(frontier.begin());
            continue;
        }
        std::vector<GridCell> free;
        for (const auto& s : kSides) {
            int ni = e.c.i + s[0], nj = e.c.j + s[1];
            if (in_grid(ni, nj) && eng::eq(Dungeon[ni][nj], CELL_EMPTY)) free.push_back({ni, nj});
        }
        if (free.empty()) continue;
        eng::list_shuffle(free);
        GridCell n = free.front();
        Dungeon[n.i][n.j] = CELL_NORMAL;
        frontier.push_back({n, 0});
        ++added;
    }
}

std::vector<GridCell> control_Dungeon::boundary_cells() {
    std::vector<GridCell> list;
    for (int i = 0; i < kDungeonSize; ++i)
        for (int j = 0; j < kDungeonSize; ++j) {
            if (!eng::eq(Dungeon[i][j], CELL_NORMAL)) continue;
            for (const auto& s : kSides) {
                int ni = i + s[0], nj = j + s[1];
                if (!in_grid(ni, nj) || !eng::eq(Dungeon[ni][nj], CELL_EMPTY)) continue;
                Dungeon[ni][nj] = CELL_MARK;
                list.push_back({ni, nj});
            }
        }
    for (const GridCell& c : list) Dungeon[c.i][c.j] = CELL_EMPTY;
    return list;
}

// Each placement draws its code first and then its cell. When the boundary list has run out, the code's
// draws are still made (so the rest of the floor follows the same sequence) and the placement is dropped;
// a pick from an empty list draws nothing. The boss cell is never dropped: without a boundary cell the
// grown cell farthest from the start takes it.
void control_Dungeon::place_cells(std::vector<double>& specials) {
    Globals& g = global;
    std::vector<GridCell> list = boundary_cells();
    auto place = [&](double code) {
        if (list.empty()) return;
        GridCell c = take_first(list);
        Dungeon[c.i][c.j] = code;
    };
    auto distance2 = [&](int i, int j) { return (i - iri) * (i - iri) + (j - irj) * (j - irj); };

    int best = -1;
    double best_d = -1;
    for (size_t k = 0; k < list.size(); ++k) {
        double d = distance2(list[k].i, list[k].j);
        if (d > best_d) {
            best_d = d;
            best = int(k);
        }
    }
    if (best >= 0) {
        Dungeon[list[best].i][list[best].j] = CELL_BOSS;
        list.erase(list.begin() + best);
    } else {
        GridCell far{-1, -1};
        for (int i = 0; i < kDungeonSize; ++i)
            for (int j = 0; j < kDungeonSize; ++j)
                if (eng::eq(Dungeon[i][j], CELL_NORMAL) && distance2(i, j) > best_d) {
                    best_d = distance2(i, j);
                    far = {i, j};
                }
        if (far.i >= 0) {
            eng::log("floor {}: no boundary cell for the boss; the farthest room takes it",
                     g.UNIQUE_MAP_SEED);
            Dungeon[far.i][far.j] = CELL_BOSS;
        }
    }

    bool no_specials = player_has_item(kItemNoSpecials);
    double treasure = CELL_TREASURE;
    if (eng::eq(treasure_room_appear, 0)) treasure = specials.empty() ? CELL_NORMAL : take_first(specials);
    if (no_specials) treasure = CELL_NORMAL;
    if (g.Modo_Sub_Juego == "Daily") treasure = CELL_NORMAL;
    place(treasure);

    double shop = eng::choose({CELL_SHOP, CELL_SHOP, CELL_HEALTH_SHOP});
    if (no_specials) shop = CELL_NORMAL;
    if (eng::truthy(g.GodShopCanSpawn) && eng::eq(g.Mapa_Tipo, kGodShopType)) shop = CELL_GOD_SHOP;
    place(shop);

    place(CELL_MINIBOSS);
    place(CELL_SECRET);

    for (int s = 0; s < special_rooms; ++s) {
        if (specials.empty()) break;
        place(take_first(specials));
    }
}

void control_Dungeon::place_big_cells() {
    bool allowed = eng::neq(global.Jugador_Pet, kPetNoBigRooms);
    for (int i = 0; i < kDungeonSize; ++i)
        for (int j = 0; j < kDungeonSize; ++j) {
            if (!eng::eq(Dungeon[i][j], CELL_NORMAL)) continue;
            if (i < kBigCellMargin || j < kBigCellMargin || i > kDungeonSize - 1 - kBigCellMargin ||
                j > kDungeonSize - 1 - kBigCellMargin)
                continue;
            if (!chance(kBigCellChance) || !allowed) continue;
            bool next_to_big = false;
            for (const auto& s : kSides) next_to_big |= eng::eq(Dungeon[i + s[0]][j + s[1]], CELL_BIG);
            if (!next_to_big) Dungeon[i][j] = CELL_BIG;
        }
}

void control_Dungeon::fill_enemy_lists() {
    double type = global.Mapa_Tipo;
    std::vector<std::string> ids;
    string_explode(get_map(type, MAP_ENEMIGOS).str(), "|", ids);
    // The pick list is shuffled in place for every enemy; shuffling positions into it makes the same
    // draws and the same picks without moving the texts.
    std::vector<int> picks(ids.size());
    for (size_t k = 0; k < picks.size(); ++k) picks[k] = int(k);
    for (int i = 0; i < kDungeonSize; ++i)
        for (int j = 0; j < kDungeonSize; ++j) {
            double code = Dungeon[i][j];
            if (!is_fighting_cell(code)) continue;
            double count = std::floor(get_map(type, MAP_ENEMIGOS_MAX).num());
            if (eng::eq(code, CELL_BIG)) count *= 3;
            std::string& list = Dungeon_Enemigos[i][j];
            for (int e = 0; e < count && !picks.empty(); ++e) {
                eng::list_shuffle(picks);
                list += ids[size_t(picks.front())];
                list += '|';
            }
        }
}

void control_Dungeon::apply_size_items() {
    bool all_big = player_has_item(kItemAllBig);
    bool none_big = player_has_item(kItemNoBig);
    for (auto& column : Dungeon)
        for (double& code : column) {
            if (all_big && eng::eq(code, CELL_NORMAL)) code = CELL_BIG;
            if (none_big && eng::eq(code, CELL_BIG)) code = CELL_NORMAL;
        }
}

void control_Dungeon::fill_contents() {
    Globals& g = global;
    Dungeon_Tesoro = get_random_item_from_pool("treasure");
    Dungeon_Tesoro_Unknown = get_random_item_from_pool("treasure");
    // While the god shop may stand on this floor, no ordinary shop items are drawn.
    bool god_shop = eng::eq(g.Mapa_Tipo, kGodShopType) && eng::eq(g.GodShopCanSpawn, 1);
    if (god_shop) {
        Dungeon_Shop[0] = Dungeon_Shop[1] = 1;
    } else {
        Dungeon_Shop[0] = get_random_item_from_pool("shop");
        Dungeon_Shop[1] = get_random_item_from_pool("shop");
    }
    Dungeon_Shop[2] = 1;
    Dungeon_Shop_Price.fill(kShopPrice);
    Dungeon_HealthShop[0] = god_shop ? 1 : Dungeon_Shop[0];
    Dungeon_HealthShop[1] = god_shop ? 1 : Dungeon_Shop[1];
    Dungeon_HealthShop[2] = 1;
    Dungeon_HealthShop_Price.fill(kHealthShopPrice);
}

// ---- between generations ----

void control_Dungeon::step() {
    Globals& g = global;
    g.Tiempo_Juego += 1;
    if (const obj_Jugador* p = player()) g.Tiempo_Juego = p->runTime;
    if (g.Modo_Juego == "Arcade") g.Control_Ronda = Ronda;
    // These floors always fight their fixed boss, also after a challenge changed the type during the
    // generation and after the boss's death cleared the id. Types 13, 15 and 16 show no stairs: a fight
    // left by SAVE ME before its crown or portal was out starts again from the floor's boss.
    if (eng::eq(g.Mapa_Tipo, 6)) Dungeon_Boss = 99;
    if (eng::eq(g.Mapa_Tipo, 11)) Dungeon_Boss = 100;
    if (eng::eq(g.Mapa_Tipo, 12)) Dungeon_Boss = 98;
    if (eng::eq(g.Mapa_Tipo, 13)) Dungeon_Boss = 101;
    if (eng::eq(g.Mapa_Tipo, 15)) Dungeon_Boss = 102;
    if (eng::eq(g.Mapa_Tipo, 16)) Dungeon_Boss = 104;
    if (eng::eq(map_revealed, 0) && player_has_item(kItemMapReveal)) map_revealed = 1;
}

void control_Dungeon::alarmEvent(int n) {
    if (n == kTimerRefresh) {
        minimap_timer(*this);
    } else if (n == kFloorName) {
        if (nombre_mapa.empty()) nombre_mapa = get_map(global.Mapa_Tipo, MAP_NOMBRE).str();
    } else if (n == kHeldItemCheck) {
        if (player() && player_has_item(kItemShopOfOnes)) {
            Dungeon_Tesoro = 1;
            Dungeon_Shop.fill(1);
        }
    }
}

// Runs after the Room Start of every other instance of the new room, so everything the room's set-up made
// still saw the cell unvisited on its first entry.
void control_Dungeon::roomStart() {
    global.Pausado = 0;
    eng::with(obj::obj_Boton_Opciones_Ingame_Reiniciar, [](eng::Instance& b) { eng::instance_destroy(b); });
    eng::with(obj::obj_UI_Map, [](eng::Instance& m) { eng::instance_destroy(m); });
    minimap_room_start(*this);
}

void control_Dungeon::drawGui() {
    minimap_draw(*this);
}

// ---- fields ----

void control_Dungeon::floor_fields(eng::Archive& a) {
    a("Dungeon", Dungeon)("Dungeon_Seed", Dungeon_Seed)("Dungeon_Enemigos", Dungeon_Enemigos);
    a("iri", iri)("irj", irj)("Dungeon_Boss", Dungeon_Boss)("Dungeon_Boss_Chest", Dungeon_Boss_Chest);
    a("Dungeon_Tesoro", Dungeon_Tesoro)("Dungeon_Tesoro_Unknown", Dungeon_Tesoro_Unknown);
    a("Dungeon_Shop", Dungeon_Shop)("Dungeon_Shop_Price", Dungeon_Shop_Price);
    a("Dungeon_HealthShop", Dungeon_HealthShop)("Dungeon_HealthShop_Price", Dungeon_HealthShop_Price);
    a("God_Shop", God_Shop)("God_Shop_Price", God_Shop_Price);
    a("Ultimo_Yo_Item", Ultimo_Yo_Item)("KeyMimic_Value", KeyMimic_Value);
}

void control_Dungeon::fields(eng::Archive& a) {
    floor_fields(a);
    a("Dungeon_Ancho", Dungeon_Ancho)("Dungeon_Alto", Dungeon_Alto)("Dungeon_Visitado", Dungeon_Visitado);
    floor_rule_fields(a);
    a("special_rooms", special_rooms)("first_visit", first_visit)("keyDropped", keyDropped);
    a("bombDropped", bombDropped)("Especial_Usada", Especial_Usada)("Ronda", Ronda)("map_revealed",
                                                                                    map_revealed);
    a("nombre_mapa", nombre_mapa)("lang90", lang90)("timer_stamp", timer_stamp)("room_easing", room_easing);
    a("Jugador_Items", Jugador_Items);
}

}  // namespace game
