/*
 * Thin forwarding functions give the menus one namespace for sound, achievements, dialogs and
 * catalogue lookups. Some pass straight through to the engine or the game, while the notices, the
 * daily request, the score and the cloud copy also leave a record in the single object that
 * stand_ins() returns. Prompts and requests answer with an id at once and do not wait for a
 * result.
 */
#include "frontend/frontend_links.hpp"

#include "assets.hpp"
#include "core/globals.hpp"
#include "core/objCharacterUnlock.hpp"
#include "core/objUnlock.hpp"
#include "core/steam.hpp"
#include "dungeon/map_catalogue.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/services/dialog.hpp"
#include "engine/services/system_info.hpp"
#include "items/item_catalogue.hpp"
#include "player/gamepad.hpp"

namespace game::frontend_link {

// The local static is built on the first call and lives until the program ends, so the reference
// stays valid and all callers share one record.
StandIns& stand_ins() {
    static StandIns s;
    return s;
}

void steam_unlock(const std::string& name) {
    game::steam_unlock(name);
}

void sound_restart(int snd) {
    if (eng::audio_is_playing(snd)) eng::audio_stop_sound(snd);
    eng::audio_play_sound(snd, 0, false);
}
void sound_play(int snd) {
    eng::audio_play_sound(snd, 0, false);
}
void sound_stop_all() {
    eng::audio_stop_all();
}

void show_character_unlock(double character) {
    // Recorded before the instance is made, so the record grows even when instance_create gives
    // null.
    stand_ins().character_notices.push_back(character);
    if (auto* t = eng::instance_create<objCharacterUnlock>(0, 0)) t->playerID = character;
}
void show_unlock(int spr, const std::string& text) {
    stand_ins().notices.push_back(text);
    if (auto* t = eng::instance_create<objUnlock>(0, 0)) {
        t->spr = spr;
        t->text = text;
    }
}

bool gp_any_pressed(int device) {
    return game::gp_any_pressed(device);
}

bool os_is_android() {
    return eng::os_type() == eng::OsType::Android;
}

}  // namespace game::frontend_link

namespace game::frontend_link {

namespace {
// Request ids of the stand-in services, never reused within a program run.
double g_next_request = 1;
}  // namespace

void menu_music() {
    if (eng::audio_is_playing(bgm::BGM_Menu)) return;
    eng::audio_stop_all();
    eng::audio_play_sound(bgm::BGM_Menu, 1, true);
}

bool network_connected() {
    return stand_ins().network;
}

double text_prompt(const std::string& caption, const std::string& def) {
    return eng::get_string_async(caption, def);
}

double message_async(const std::string& text) {
    return eng::show_message_async(text);
}

double daily_run_request() {
    // The post-increment hands out the old value: the first request gets 1, the second 2.
    const double id = g_next_request++;
    stand_ins().daily_requests.push_back(id);
    return id;
}

void submit_score() {
    ++stand_ins().scores_sent;
}

void cloud_save_ini() {
    ++stand_ins().cloud_copies;
}

bool ad_ready(const std::string&) {
    return false;
}
void ad_show(const std::string&) {}

void setup_decorative_enemy(eng::Instance& enemy, double enemy_id) {
    // The id goes in before event 15 runs; an instance that is not a parent_Enemigo gets the event
    // without one.
    if (auto* e = eng::as<parent_Enemigo>(&enemy)) e->ID = enemy_id;
    enemy.event_user(15);
}

int item_icon(double item) {
    ItemAnswer a = get_item(item, ITEM_ICON);
    // An answer that is not a number becomes -1, which callers test before drawing.
    return a.is_number() ? int(a.num()) : -1;
}

std::string floor_name(double type) {
    MapAnswer a = get_map(type, 4);
    return a.is_text() ? a.str() : std::string();
}

}  // namespace game::frontend_link
