// The links of the player's code. Where the owner of a thing is not in the build yet, the body here does the
// least the player needs and records what was asked in stand_ins(); each owner replaces its bodies.
#include "player/player_links.hpp"

#include "core/effects.hpp"
#include "core/fx_FloatingText.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "core/notices.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/grid_queries.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/services/system_info.hpp"
#include "frontend/frontend_fields.hpp"
#include "items/item_catalogue.hpp"
#include "loot/objBomb.hpp"
#include "objects.hpp"
#include "player/inventory.hpp"

namespace game::player_link {

// Built on the first call and shared by every link for the rest of the program. No link clears it,
// so tallies add up from one run to the next until a caller resets the fields.
StandIns& stand_ins() {
    static StandIns s;
    return s;
}

// ---- the floor controller ----
bool floor_exists() {
    return dungeon() != nullptr;
}
std::vector<double>* held_items() {
    control_Dungeon* d = dungeon();
    return d ? &d->Jugador_Items : nullptr;
}
// With no floor controller the answer is 1, which leaves standard shots allowed; the recharge
// below falls back to 0, so the active item does not charge by itself.
double floor_player_chan_shoot() {
    FloorRuleFields* f = floor_controller();
    return f ? f->player_chan_shoot : 1;
}
double floor_player_recharge() {
    FloorRuleFields* f = floor_controller();
    return f ? f->player_recharge : 0;
}
double floor_round() {
    control_Dungeon* d = dungeon();
    return d ? d->Ronda : 1;
}
double check_room_centre() {
    return check_room("centro");
}

// ---- enemies ----
double enemy_id(const eng::Instance& e) {
    auto* en = dynamic_cast<const parent_Enemigo*>(&e);
    return en ? en->ID : -1;
}
bool enemy_is_boss(const eng::Instance& e) {
    auto* en = dynamic_cast<const parent_Enemigo*>(&e);
    return en && eng::truthy(en->IsBoss);
}
// The hit is recorded before the type is checked, so a target that is no parent_Enemigo still
// shows up in the record, though it only gets timer 2 set and loses no health. Health may go below
// zero: 5 HP less 8 leaves -3, which destroys the enemy with `kill` and leaves it standing at -3
// without.
void enemy_hurt(eng::Instance& e, double amount, double flash_frames, int flash_colour, bool kill) {
    stand_ins().enemy_damage.push_back({e.id, amount});
    auto* en = dynamic_cast<parent_Enemigo*>(&e);
    if (!en) {
        e.alarm[2] = flash_frames;
        return;
    }
    en->HP -= amount;
    en->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH] = flash_frames;
    en->flash_colour = flash_colour < 0 ? parent_Enemigo::kHurtColour : flash_colour;
    // The alive() test keeps an enemy already on its way out from being destroyed a second time.
    if (kill && en->HP <= 0 && en->alive()) eng::instance_destroy(en);
}
bool enemy_flashing(const eng::Instance& e) {
    return e.alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH] > 0;
}
void enemy_set_flash(eng::Instance& e, double frames) {
    e.alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH] = frames;
}

// ---- the room ----
std::string door_direction(const eng::Instance& door) {
    return door_side(door);
}

// ---- things the player creates ----
eng::Instance* create_if_known(double x, double y, eng::ObjIndex type) {
    // A type that is not registered, or a call with no current world, gives null instead of an
    // instance, so callers must test the answer.
    eng::World* w = eng::current_world();
    if (!w || !w->registry().get(type)) return nullptr;
    return w->create(x, y, type);
}
eng::Instance* create_bomb(double x, double y, double hspeed, double vspeed) {
    stand_ins().bombs.push_back({x, y});
    eng::Instance* b = create_if_known(x, y, obj::objBomb);
    // The speeds are written once creation has returned, so the bomb's creation code cannot read
    // them. The cast of a null `b` is null, which skips this.
    if (auto* bomb = dynamic_cast<objBomb*>(b)) {
        bomb->hSpeed = hspeed;
        bomb->vSpeed = vspeed;
    }
    return b;
}
void create_explosion(double x, double y) {
    stand_ins().explosions += 1;
    create_if_known(x, y, obj::objBombExplosion);
}
void create_game_end() {
    stand_ins().game_ends += 1;
    create_if_known(0, 0, obj::fx_Game_End);
}
void create_level_up(double x, double y) {
    stand_ins().level_up_choosers += 1;
    create_if_known(x, y, obj::control_LevelUp);
}

// ---- special weapons and companions: none is in the build yet ----
void steer_companion(eng::Instance&, double dh, double dv) {
    stand_ins().companion_steer.push_back({dh, dv});
}
void set_companion_velocity(eng::Instance&, double vh, double vv) {
    stand_ins().companion_steer.push_back({vh, vv});
}
void order_clones(const std::string& word, double) {
    stand_ins().clone_orders.push_back(word);
}
int clone_count() {
    return stand_ins().clones;
}
// Only the tally grows, and clone_count() reads that same tally, so the next count already
// includes this clone.
void make_clone(double, double, bool) {
    stand_ins().clones += 1;
}
void make_spike_trail(double, double, double) {
    stand_ins().spike_trails += 1;
}
void make_nova_orb(double, double, double) {
    stand_ins().nova_orbs += 1;
}
void set_laser_parent(eng::Instance&, double) {}
void zap(double, double, double, double) {
    stand_ins().zaps += 1;
}

// ---- presentation helpers ----
eng::Instance* create_effect(const eng::Instance& self, double x, double y, int sprite, double speed) {
    // The game:: prefix is needed: unqualified, the name would find this very function and call
    // itself without end. The network queries below rely on it too.
    return game::create_effect(self, x, y, sprite, speed);
}
void floating_text(double x, double y, const std::string& text, int colour, bool outline, double frames) {
    if (eng::Instance* t = game::floating_text(x, y, text, colour, outline ? 1 : 0)) t->alarm[0] = frames;
}
void create_map_text(double x, double y, const std::string& title, const std::string& subtitle) {
    game::create_map_text(x, y, title, subtitle);
}
void remove_map_texts() {
    eng::with(obj::fx_Letras_Mapa, [](eng::Instance& b) { eng::instance_destroy(b); });
}
void show_autosave_icon() {
    create_if_known(0, 0, obj::fx_Autoguardado);
}

// ---- the HUD (control_UI); the counts are kept for the tests of worlds without one ----
void hud_flash_hearts() {
    stand_ins().hud_heart_flashes += 1;
    if (eng::Instance* ui = eng::world().first(obj::control_UI)) ui->alarm[1] = 10;
}
void toggle_pause() {
    stand_ins().pause_toggles += 1;
    // With a control_UI its user event 0 does the switch; without one the global is flipped here,
    // a true value becoming 0 and 0 becoming 1.
    if (eng::Instance* ui = eng::world().first(obj::control_UI))
        ui->event_user(0);
    else
        global.Pausado = eng::truthy(global.Pausado) ? 0 : 1;
}

// ---- the active item: get_skill is not in the build yet ----
double use_skill(double id) {
    stand_ins().skills_used.push_back(id);
    // A one-use item leaves the inventory as soon as it is used. The cast time returned is the one
    // set in the record, the same for every id.
    if (eng::truthy(get_item(id, ITEM_ONE_USE).num())) player_lose_item(id);
    return stand_ins().skill_cast_time;
}

// ---- co-op ----
bool network_is_online() {
    return game::network_is_online();
}
bool network_is_host() {
    return game::network_is_host();
}
std::string network_generate_id() {
    // The counter lasts as long as the program and is raised before use, so the first id ends in
    // 1. The NETID in front keeps two machines' ids apart as long as theirs differ.
    static double counter = 0;
    counter += 1;
    return eng::string(global.NETID) + "." + eng::string(counter);
}
void pack_send_multi(const std::string& header, const std::vector<std::pair<std::string, std::string>>& kv) {
    stand_ins().sent.push_back({header, kv});
}
void remote_avatars_pose(double, double frames) {
    eng::with(obj::obj_Jugador_Networking, [&](eng::Instance& a) { a.alarm[4] = frames; });
}

// ---- the system ----
bool os_is_android() {
    return eng::os_type() == eng::OsType::Android;
}
bool os_is_desktop() {
    return !eng::os_is_mobile();
}

}  // namespace game::player_link
