/*
 * Turns requests made with plain instances and catalogue ids into work on the concrete player,
 * enemy, chest, boss and HUD types. Where a handed-in instance must have certain fields, it is
 * cast first, and a mismatch leaves it unchanged. The boss and chest makers append a text line to
 * the shared list in stand_ins() before the real work, so the list tells what was asked for, not
 * what was made.
 */
#include "dungeon/room_links.hpp"

#include <cmath>

#include "bosses/boss_catalogue.hpp"
#include "bosses/spawn_boss.hpp"
#include "core/control_Chatbox.hpp"
#include "core/control_Debugger.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/dungeon_links.hpp"
#include "dungeon/player_floor_fields.hpp"
#include "dungeon/room_memory.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "frontend/frontend_fields.hpp"
#include "items/player_item_fields.hpp"
#include "objects.hpp"
#include "player/control_UI.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "player/player_damage_collisions.hpp"
#include "texts/lang.hpp"

namespace game::room_link {

// One list lives as long as the program, and nothing here empties it: its lines pile up until a
// caller clears them.
StandIns& stand_ins() {
    static StandIns s;
    return s;
}

namespace {

std::string num(double v) {
    return eng::string(v);
}

}  // namespace

// Without a world or a player the result is empty and tests false. A true result promises only the
// body, so check items, performer and floor one by one before use.
RoomPlayer player() {
    eng::World* w = eng::current_world();
    if (!w) return {};
    eng::Instance* body = w->first(obj::obj_Jugador);
    if (!body) return {};
    return {body, dynamic_cast<PlayerItemFields*>(body), dynamic_cast<CharacterPerformer*>(body),
            dynamic_cast<PlayerFloorFields*>(body)};
}

void player_on_hurt(eng::Instance& p) {
    p.userEvent(9);
}

void player_spike_hit(eng::Instance& p, eng::Instance& trap) {
    if (auto* j = dynamic_cast<obj_Jugador*>(&p)) player_hazard_hit(*j, obj::obj_Pinchos, trap);
}

bool player_has_item(double id) {
    return dungeon_link::player_has_item(id);
}

// The game:: prefix is needed: inside room_link the bare name means this very function, which
// would call itself without end. The same goes for spawn, spawn_boss and lang.
bool player_has_pet(double id) {
    return game::player_has_pet(id);
}

eng::Instance* spawn(double x, double y, double id) {
    return game::spawn(x, y, id);
}

void mob_become_champion(eng::Instance& enemy) {
    if (auto* e = dynamic_cast<parent_Enemigo*>(&enemy)) game::mob_become_champion(*e);
}

void mark_enemy(eng::Instance& enemy) {
    if (auto* e = dynamic_cast<parent_Enemigo*>(&enemy)) e->bonus_marked = 1;
}

double boss_object(double id) {
    return get_boss(id, BOSS_OBJECT).num();
}

void spawn_boss(double x, double y, double id) {
    stand_ins().calls.push_back("spawn_boss " + num(id) + " " + num(x) + " " + num(y));
    game::spawn_boss(x, y, id);
}

void create_chest(double x, double y, const std::string& kind) {
    static const std::pair<const char*, eng::ObjIndex> kKinds[] = {
        {"mini", obj::objCofreMini},     {"blue", obj::objCofreMiniBlue},
        {"gold", obj::objCofreMiniGold}, {"experience", obj::objCofreMiniExperience},
        {"keys", obj::objCofreMiniKeys}, {"bombs", obj::objCofreMiniBombs},
    };
    // Noted before the kind is looked up, so a kind missing from the table leaves this line and a
    // log entry but no chest.
    stand_ins().calls.push_back("chest " + kind + " " + num(x) + " " + num(y));
    for (const auto& [key, type] : kKinds)
        if (kind == key) {
            eng::instance_create(x, y, type);
            return;
        }
    eng::log("create_chest: no chest of the kind \"{}\"", kind);
}

eng::Instance* create_chest_big(double x, double y, double item) {
    stand_ins().calls.push_back("chest_big " + num(item) + " " + num(x) + " " + num(y));
    eng::Instance* chest = eng::instance_create(x, y, obj::obj_Cofre_General);
    // The item goes in after instance_create has returned, so the chest's creation cannot count on
    // it.
    if (chest)
        if (auto* f = dynamic_cast<ItemChestFields*>(chest)) f->ID = item;
    return chest;
}

void set_item_chest(eng::Instance& chest, double id, double locked) {
    if (auto* f = dynamic_cast<ItemChestFields*>(&chest)) {
        f->ID = id;
        f->locked = locked;
    }
}

void create_textbox(double x, double y, const std::string& text, double depth) {
    if (control_Chatbox* box = game::create_textbox(x, y, text)) box->depth = depth;
}

std::string lang(double id) {
    return game::lang(int(id));
}

void report_layout(double id) {
    eng::with(obj::control_Debugger, [id](eng::Instance& i) {
        if (auto* debugger = dynamic_cast<control_Debugger*>(&i)) debugger->actual_map_id = id;
    });
}

// A shake under way is not restarted: with lockedsx at 2 both values stay as they are. The
// vertical value is not tested.
void shake_key_counter() {
    eng::with(obj::control_UI, [](eng::Instance& i) {
        if (auto* ui = dynamic_cast<control_UI*>(&i); ui && ui->lockedsx <= 0)
            ui->lockedsx = ui->lockedsy = 3;
    });
}

void shake_boss_key_icon() {
    eng::with(obj::control_UI, [](eng::Instance& i) {
        if (auto* ui = dynamic_cast<control_UI*>(&i); ui && ui->lockedbsx <= 0)
            ui->lockedbsx = ui->lockedbsy = 3;
    });
}

}  // namespace game::room_link
