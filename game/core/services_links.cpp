/*
 * Carries the core services' requests to the dungeon, player, enemy and boss code, mostly as
 * single forwarded calls. Where a function here reads or changes the player or the floor
 * controller itself, it tests the pointer first and does nothing or answers false without one.
 * Boss spawns and chest requests are also put as text into one shared record, which stand_ins()
 * hands out by reference.
 */
#include "core/services_links.hpp"

#include <cmath>

#include "assets.hpp"
#include "bosses/boss_catalogue.hpp"
#include "bosses/spawn_boss.hpp"
#include "core/services_fields.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/floor_advance.hpp"
#include "dungeon/grid_queries.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "enemies/enemy_spawn.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "objects.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game::services_link {

namespace {
// The record keeps the bare text and the log gets the same text behind a prefix, so the two can be
// matched entry by entry.
void note(const std::string& call) {
    stand_ins().calls.push_back(call);
    eng::log("stand-in: {}", call);
}
std::string n(double v) {
    return eng::string(v);
}
}  // namespace

// Built on the first call and shared from then on. Entries pile up in call order until a caller
// clears them.
StandIns& stand_ins() {
    static StandIns s;
    return s;
}

double current_cell_code() {
    return check_room("centro");
}
// The game:: prefix is required here and in the other forwards of the same name: without it the
// call would find this very function and recurse without end.
double current_cell_seed() {
    return game::current_cell_seed();
}
void set_floor_boss(double id) {
    if (control_Dungeon* d = dungeon()) d->Dungeon_Boss = id;
}

eng::Instance* player() {
    return game::player();
}

bool player_has_item(double id) {
    return game::player_has_item(id);
}

bool player_has_shadow_pet_bonus() {
    obj_Jugador* p = game::player();
    return p && eng::truthy(p->Pet_Bonus_Boss_ShadowSlime);
}

void player_get_item(double id, bool show_text) {
    if (show_text)
        game::player_get_item(id, 1);
    else
        game::player_get_item(id);
}

void player_fill_charge() {
    if (obj_Jugador* p = game::player()) p->Cargas = p->Cargas_Max;
}

void spawn(double x, double y, double id) {
    game::spawn(x, y, id);
}

// Noted before the spawn, so anything the new boss causes to be noted comes after it. The id leads
// the text although it is the last parameter.
void spawn_boss(double x, double y, double id) {
    note("spawn_boss " + n(id) + " " + n(x) + " " + n(y));
    game::spawn_boss(x, y, id);
}
// The general chest belongs to an issue not in the build yet: each call is recorded (and logged) so that
// its effect can be checked until the real one replaces it.
void dungeon_goto_level(double type, double level) {
    game::dungeon_goto_level(type, level);
}
void dungeon_next_level() {
    game::dungeon_next_level();
}
void create_general_chest(double x, double y, double id, double locked) {
    note("chest " + n(id) + " " + n(locked) + " " + n(x) + " " + n(y));
}

void doors_shut_all() {
    game::doors_shut_all();
}

// A fractional id is refused before the catalogue is asked: 2.5 rounds to 3, which differs.
bool enemy_catalogue_has_object(double id) {
    return eng::eq(id, std::round(id)) && enemy_object(id) >= 0;
}
bool boss_catalogue_has_object(double id) {
    return !eng::eq(get_boss(id, BOSS_OBJECT).num(), -1);
}

// Looks at the first instance only. One that does not carry SkeletonCrawlFields answers 1, the
// value the field starts with.
std::optional<double> skeleton_crawl_phase() {
    eng::Instance* crawl = eng::instance_find(obj::objJefeSkeletonKingCrawl, 0);
    if (!crawl) return std::nullopt;
    auto* f = dynamic_cast<SkeletonCrawlFields*>(crawl);
    return f ? f->phase : 1.0;
}

}  // namespace game::services_link
