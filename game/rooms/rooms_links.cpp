// Stand-ins: the chests belong to the issue that builds them; until then each chest link does the least the
// furniture needs (an instance when the type is in the game, a record for the tests).
#include "rooms/rooms_links.hpp"

#include "dungeon/grid_queries.hpp"
#include "dungeon/room_memory.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/random/random.hpp"
#include "items/item_pools.hpp"
#include "items/item_scripts.hpp"
#include "objects.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "player/player_hit.hpp"

namespace game::rooms_link {

StandIns& stand_ins() {
    static StandIns s;
    return s;
}

eng::Instance* player() {
    eng::World* w = eng::current_world();
    return w ? w->first(obj::obj_Jugador) : nullptr;
}

namespace {
obj_Jugador* the_player() {
    return dynamic_cast<obj_Jugador*>(player());
}
}  // namespace

double player_pet_bonus_block_monster() {
    obj_Jugador* p = the_player();
    return p ? p->Pet_Bonus_BlockMonster : 0;
}
double player_pet_bonus_pot_monster() {
    obj_Jugador* p = the_player();
    return p ? p->Pet_Bonus_PotMonster : 0;
}
double player_pet_bonus_spider() {
    obj_Jugador* p = the_player();
    return p ? p->Pet_Bonus_Spider : 0;
}

bool player_has_item(double id) {
    return game::player_has_item(id);
}
bool player_has_pet(double id) {
    return game::player_has_pet(id);
}

double player_flying() {
    obj_Jugador* p = the_player();
    return p ? p->Flying : 0;
}

void player_heal(double amount) {
    if (obj_Jugador* p = the_player()) p->HP = eng::min(p->HP + amount, p->HP_Max);
}

void player_charge_one() {
    obj_Jugador* p = the_player();
    if (p && p->Cargas < p->Cargas_Max) p->Cargas += 1;
}

void player_hurt(double damage, eng::Instance& source) {
    if (obj_Jugador* p = the_player()) scr_jugador_common_hurt(*p, damage, &source);
}

void hud_flash_hearts() {
    if (eng::Instance* ui = eng::world().first(obj::control_UI)) ui->alarm[1] = 10;
}

void spawn_rocket(double n) {
    game::spawn_rocket(n);
}

double current_cell_visited() {
    return check_room_visited("centro");
}
double current_cell_code() {
    return check_room("centro");
}
void room_memory_append(double kind, double i, double j, double x, double y) {
    game::room_memory_append(kind, i, j, x, y);
}

eng::Instance* make(double x, double y, eng::ObjIndex type) {
    stand_ins().made.push_back({x, y, type});
    if (!eng::world().registry().get(type)) return nullptr;
    return eng::world().create(x, y, type);
}

eng::Instance* enemy_create(double x, double y, double id) {
    return game::enemy_create(x, y, id);
}
eng::Instance* spawn(double x, double y, double id) {
    return game::spawn(x, y, id);
}

double enemy_height(const eng::Instance& enemy) {
    auto* e = dynamic_cast<const parent_Enemigo*>(&enemy);
    return e ? e->Altura : 0;
}

eng::Instance* enemy_fireball(double x, double y, double dir) {
    auto* f = eng::instance_create<obj_MageSkeleton_Fireball>(x, y);
    if (!f || !f->alive()) return nullptr;
    f->Direction = dir;
    f->image_angle = dir;
    return f;
}

// Stand-in until the chests land: the two kinds of a room's chest cell, with equal chance (one draw).
std::string chest_pools(std::string_view) {
    return eng::choose<const char*>({"gold", "blue"});
}

// Stand-in until the chests land: recorded, and the chest type made by its index when the game has it.
void create_chest(double x, double y, const std::string& kind) {
    stand_ins().chests.push_back({x, y, kind, -1});
    eng::ObjIndex type = kind == "gold"         ? obj::objCofreMiniGold
                         : kind == "blue"       ? obj::objCofreMiniBlue
                         : kind == "experience" ? obj::objCofreMiniExperience
                                                : obj::objCofreMini;
    if (eng::world().registry().get(type)) eng::world().create(x, y, type);
}

// Stand-in until the chests land: recorded, and an obj_Cofre_General holding the item made when the game has
// the type.
eng::Instance* create_chest_big(double x, double y, double item) {
    stand_ins().chests.push_back({x, y, "item", item});
    if (!eng::world().registry().get(obj::obj_Cofre_General)) return nullptr;
    eng::Instance* chest = eng::world().create(x, y, obj::obj_Cofre_General);
    if (auto* f = dynamic_cast<ItemChestFields*>(chest)) f->ID = item;
    return chest;
}

double get_random_item_from_pool(std::string_view key) {
    return game::get_random_item_from_pool(key);
}

}  // namespace game::rooms_link
