#include "dungeon/control_Room.hpp"

#include <cmath>
#include <string>

#include "assets.hpp"
#include "bosses/boss_catalogue.hpp"
#include "bosses/spawn_boss.hpp"
#include "core/control_Chatbox.hpp"
#include "core/control_Debugger.hpp"
#include "core/effects.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/pools.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/control_floorDetails.hpp"
#include "dungeon/grid_queries.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "dungeon/room_memory.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/store/archive.hpp"
#include "items/item_pools.hpp"
#include "items/item_scripts.hpp"
#include "loot/chests.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms/do_room_layout.hpp"
#include "rooms/layouts.hpp"
#include "rooms/layouts_index.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {

constexpr double kNoNeighbours = 16;
constexpr double kOpenLayoutChance = 33;
constexpr double kSecretNormalLayout = 175, kSecretBigLayout = 176;
constexpr double kPortalFloor = 12, kInsideMimicFloor = 14;
constexpr double kSpawnClearance = 60;  // markers this close to the player stay empty
constexpr double kMarkerToCentre = 12;  // things made at a marker stand at its cell's centre
constexpr double kSpawnFlashSpeed = 0.5;
constexpr double kPortalBossX = 310, kPortalBossY = 165;
constexpr double kBossBasementParty = 100, kBossGigadusa = 12, kBossMurkmaw = 99;
constexpr double kTextReady = 6509, kTextNotReady = 6508;
constexpr double kCoinsReady = 99;
constexpr double kTextboxDepth = -1000;
constexpr double kCharacterSlimer = 11, kCharacterTrapped = 13;
constexpr double kHurtFlashFrames = 10;
constexpr double kItemWinningRockets = 345, kWinningRockets = 5;
constexpr double kItemRam = 316, kRamChance = 10;
constexpr double kItemNoChampions = 170;
constexpr double kItemHighlight = 172, kHighlightChance = 5;
constexpr double kTrappedChestY = 212;
constexpr double kTrappedChestX[] = {348, 372, 396, 420};
constexpr double kCompletedChestX = 252;

// The all-door layouts a normal room may take instead of the drawn one.
constexpr double kOpenLayouts[] = {150, 152, 161, 149, 169, 151, 153, 171, 154, 164, 175};

double current_code() {
    return check_room("centro");
}

std::string* current_enemy_list(control_Dungeon& d) {
    int i = int(global.Posicion_i), j = int(global.Posicion_j);
    if (!in_grid(i, j)) return nullptr;
    return &d.Dungeon_Enemigos[i][j];
}

void make_boss(double id) {
    double type = get_boss(id, BOSS_OBJECT).num();
    if (type >= 0)
        eng::instance_create(eng::room_width() / 2, eng::room_height() / 2, eng::ObjIndex(std::lround(type)));
}

// A locked item chest holding an item of the "all" pool.
void locked_item_chest(double x, double y) {
    double item = get_random_item_from_pool("all");
    if (eng::Instance* chest = create_chest_big(x, y, item)) set_item_chest(*chest, item, 1);
}

// The enemy id after the player's pets: some pets turn their own kind into a weaker one, some add a kind.
double turned_by_pets(double id) {
    if (player_has_pet(44) && chance(8)) id = 30;              // Lodeslime: a Minilode now and then
    if (player_has_pet(56) && eng::eq(id, 35)) id = 0;         // Black Skeleton: skeletons
    if (player_has_pet(57) && eng::eq(id, 36)) id = 10;        // Hell Snake: snakes
    if (player_has_pet(58) && eng::eq(id, 37)) id = 22;        // Hardmother Slime: Hardmahawks
    if (eng::eq(global.Jugador_Pet, 27) && chance(5)) id = 1;  // Green Slime, at any level: Charge Slimes
    return id;
}

}  // namespace

double room_door_mask() {
    DoorFlags doors;
    doors.up = eng::eq(check_room_exists("arriba"), 1);
    doors.down = eng::eq(check_room_exists("abajo"), 1);
    doors.left = eng::eq(check_room_exists("izquierda"), 1);
    doors.right = eng::eq(check_room_exists("derecha"), 1);
    if (!doors.up && !doors.down && !doors.left && !doors.right) return kNoNeighbours;
    return door_shape(doors);
}

void control_Room::create() {
    control_Dungeon* d = dungeon();
    if (!d) {
        eng::log("room set-up: no floor controller; room {} is left as placed", eng::room());
        return;
    }
    // Everything random from here on, the layout builder included, follows from the cell.
    reseed_for_current_cell();
    if (!eng::instance_exists(obj::control_floorDetails)) eng::instance_create<control_floorDetails>(0, 0);
    type = room_door_mask();
    rebuild_missing_room_layouts(type);
    reorder_room_layouts(type);
    choose_layout();
    alarm[kSpawnStep] = 1;
    floor_boss();
    inside_mimic_boss_cell();
    room_memory_restore();
}

void control_Room::choose_layout() {
    Globals& g = global;
    if (eng::eq(g.DEBUG_MODE, 1) && eng::neq(g.DEBUG_MAP, -1)) {
        do_room_layout(g.DEBUG_MAP);
        return;
    }
    int room = eng::room();
    if (room != rm::room_Normal && room != rm::room_Bigger) return;
    bool big = room == rm::room_Bigger;
    std::vector<double>* list = room_layout_list(big, type);
    double id = (list && !list->empty()) ? list->front() : -1;
    if (!big && chance(kOpenLayoutChance))
        id = eng::choose({kOpenLayouts[0], kOpenLayouts[1], kOpenLayouts[2], kOpenLayouts[3], kOpenLayouts[4],
                          kOpenLayouts[5], kOpenLayouts[6], kOpenLayouts[7], kOpenLayouts[8], kOpenLayouts[9],
                          kOpenLayouts[10]});
    if (eng::eq(g.Mapa_Tipo, kPortalFloor) || eng::eq(current_code(), CELL_SECRET))
        id = big ? kSecretBigLayout : kSecretNormalLayout;
    if (!list || list->empty()) {
        eng::log("room set-up: no layout fits door shape {} of cell ({}, {}); the room stays empty", type,
                 g.Posicion_i, g.Posicion_j);
        return;
    }
    do_room_layout(id);
    Room_ID = id;
    eng::with(obj::control_Debugger, [id](eng::Instance& i) {
        if (auto* debugger = eng::as<control_Debugger>(&i)) debugger->actual_map_id = id;
    });
}

void control_Room::floor_boss() {
    control_Dungeon* d = dungeon();
    if (!eng::eq(current_code(), CELL_BOSS) || eng::eq(d->Dungeon_Boss, -1) ||
        eng::eq(global.Mapa_Tipo, kInsideMimicFloor))
        return;
    double id = d->Dungeon_Boss;
    // A boss takes its own id from the floor's boss id while it is made, so the id is set before each.
    if (eng::eq(id, kBossBasementParty)) {
        d->Dungeon_Boss = kBossGigadusa;
        make_boss(kBossGigadusa);
        d->Dungeon_Boss = kBossMurkmaw;
        make_boss(kBossMurkmaw);
        return;
    }
    if (id < 100 || eng::eq(id, 101) || eng::eq(id, 102) || eng::eq(id, 104)) make_boss(id);
}

void control_Room::inside_mimic_boss_cell() {
    if (!eng::eq(current_code(), CELL_BOSS) || !eng::eq(global.Mapa_Tipo, kInsideMimicFloor)) return;
    bool ready = player() && global.Jugador_Monedas >= kCoinsReady;
    if (control_Chatbox* box = create_textbox(eng::room_width() / 2 - 4, eng::room_height() / 2 - 8,
                                              lang(ready ? kTextReady : kTextNotReady)))
        box->depth = kTextboxDepth;
    eng::with(obj::obj_Escaleras, [](eng::Instance& stairs) {
        stairs.x = 999;
        stairs.y = 999;
    });
    doors_shut_all();
}

void control_Room::alarmEvent(int n) {
    if (n == kSpawnStep) spawn_step();
}

void control_Room::spawn_step() {
    control_Dungeon* d = dungeon();
    if (!d) return;
    reseed_for_current_cell();
    arrival_rules();
    d->first_visit = 0;
    if (eng::instance_exists(obj::obj_Enemigo_Spawner)) {
        const obj_Jugador* p = player();
        std::vector<eng::Instance*> spawners;
        eng::with(obj::obj_Enemigo_Spawner, [&](eng::Instance& m) {
            if (!p || eng::point_distance(m.x, m.y, p->x, p->y) > kSpawnClearance) spawners.push_back(&m);
        });
        fill_room(spawners);
        if (std::string* list = current_enemy_list(*d)) list->clear();
    }
    spawn_done = 1;
    // The doors start their checks; their first runs in this frame's Step, after the enemies exist.
    eng::with(obj::obj_Puerta, [](eng::Instance& door) {
        if (auto* d = dynamic_cast<obj_Puerta*>(&door)) d->Activada = 1;
    });
}

void control_Room::arrival_rules() {
    Globals& g = global;
    control_Dungeon* d = dungeon();
    obj_Jugador* p = player();
    // Slimer loses half a heart on every arrival unless still invulnerable.
    if (eng::eq(g.characterSelected, kCharacterSlimer) && p &&
        p->alarm[obj_Jugador::kAlarmInvulnerable] <= 0) {
        p->alarm[obj_Jugador::kAlarmInvulnerable] = p->Delay_Invencibilidad;
        p->userEvent(obj_Jugador::kOnHurt);
        p->alarm[obj_Jugador::kAlarmFlash] = kHurtFlashFrames;
        p->HP -= 1;
    }
    if (p && player_has_item(kItemWinningRockets) && eng::eq(p->HP, p->HP_Max)) spawn_rocket(kWinningRockets);
    bool first_start = eng::eq(d->first_visit, 1) && eng::eq(current_code(), CELL_START);
    if (eng::eq(g.characterSelected, kCharacterTrapped) && first_start &&
        !eng::instance_exists(obj::obj_Cofre_Pickup))
        for (double cx : kTrappedChestX) locked_item_chest(cx, kTrappedChestY);
    if (eng::eq(g.GAME_COMPLETED, 1) && first_start) locked_item_chest(kCompletedChestX, kTrappedChestY);
}

void control_Room::fill_room(std::vector<eng::Instance*>& spawners) {
    Globals& g = global;
    control_Dungeon* d = dungeon();
    std::string* list = current_enemy_list(*d);
    if (!list || list->empty()) return;
    // A uniform pick of a marker: the list is shuffled and its first marker taken out.
    auto take_marker = [&]() -> eng::Instance* {
        if (spawners.empty()) return nullptr;
        eng::list_shuffle(spawners);
        eng::Instance* m = spawners.front();
        spawners.erase(spawners.begin());
        return m;
    };

    if (eng::eq(current_code(), CELL_SECRET)) {
        // The secret cell holds chests instead of its enemies.
        double n = eng::irandom_range(1, 3);
        for (int k = 0; k < n; ++k) {
            eng::Instance* m = take_marker();
            if (!m) break;
            double cx = m->x + kMarkerToCentre, cy = m->y + kMarkerToCentre;
            if (eng::irandom(5) == 0)
                create_chest_big(cx, cy, get_random_item_from_pool("treasure"));
            else
                create_chest(
                    cx, cy,
                    eng::choose({std::string("experience"), std::string("gold"), std::string("blue")}));
        }
        return;
    }
    if (eng::eq(g.Mapa_Tipo, kPortalFloor)) {
        // The Portal floor's fight rooms each hold one boss of the mini-boss list instead.
        spawn_boss(kPortalBossX, kPortalBossY, boss_pool_draw(g.Mini_Bosses_All, false));
        return;
    }
    std::vector<std::string> ids;
    string_explode(*list, "|", ids);
    for (const std::string& text : ids) {
        eng::Instance* m = take_marker();
        if (!m) continue;  // more enemies than markers: the rest are dropped
        double id = turned_by_pets(eng::real(text));
        double cx = m->x + kMarkerToCentre, cy = m->y + kMarkerToCentre;
        parent_Enemigo* enemy = nullptr;
        if (player_has_item(kItemRam) && chance(kRamChance))
            spawn_boss(cx, cy, get_random_boss_from_pool("rush"));
        else
            enemy = spawn(cx, cy, id);
        create_effect(*this, cx, cy, spr::sprSpawnFlash, kSpawnFlashSpeed);
        if (!enemy) continue;
        if (!player_has_item(kItemNoChampions) && !enemy->is(obj::obj_EnemyPlayer))
            mob_become_champion(*enemy);
        if (player_has_item(kItemHighlight) && chance(kHighlightChance)) enemy->bonus_marked = 1;
    }
}

void control_Room::step() {
    // A cell whose room has no marker keeps its list after the spawn step; it is emptied as the fade
    // leaves the room with no enemy alive.
    control_Dungeon* d = dungeon();
    if (!d || !eng::truthy(spawn_done) || !eng::instance_exists(obj::fx_Transition_Room) ||
        eng::instance_exists(obj::parent_Enemigo))
        return;
    if (std::string* list = current_enemy_list(*d)) list->clear();
}

void control_Room::fields(eng::Archive& a) {
    a("Room_ID", Room_ID)("type", type)("spawn_done", spawn_done);
}

}  // namespace game
