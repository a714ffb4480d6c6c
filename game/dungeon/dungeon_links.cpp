/*
 * Forwards the floor code's outside calls to the game's own functions and to the engine. Most
 * functions are thin pass-throughs; the banner and the network state also use one shared StandIns
 * record, which outlives each call.
 */
#include "dungeon/dungeon_links.hpp"

#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/notices.hpp"
#include "core/steam.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/core/api.hpp"
#include "engine/core/strings.hpp"
#include "engine/services/message.hpp"
#include "engine/services/system_info.hpp"
#include "frontend/challenge_catalogue.hpp"
#include "frontend/progression.hpp"
#include "player/inventory.hpp"
#include "texts/lang.hpp"

namespace game::dungeon_link {

StandIns& stand_ins() {
    static StandIns s;
    return s;
}

// Without a world or a player the result is empty. A body whose cast fails still counts as true,
// with f null, so test f before using the floor fields.
FloorPlayer player() {
    eng::World* w = eng::current_world();
    if (!w) return {};
    eng::Instance* body = w->first(obj::obj_Jugador);
    if (!body) return {};
    return {body, dynamic_cast<PlayerFloorFields*>(body)};
}

bool player_has_item(double id) {
    return game::player_has_item(id);
}

bool challenge_check(double id) {
    return game::challenge_check(id);
}

void apply_challenge(double id) {
    get_challenge(id, -1, 1);
}

// The record keeps upper-case copies and a running count, while the real banner receives the texts
// unchanged.
void create_map_text(double x, double y, const std::string& title, const std::string& subtitle) {
    StandIns& s = stand_ins();
    s.banner_x = x;
    s.banner_y = y;
    s.banner_title = eng::string_upper(title);
    s.banner_subtitle = eng::string_upper(subtitle);
    ++s.banners;
    game::create_map_text(x, y, title, subtitle);
}

std::string lang(double id) {
    // The cast drops any fraction, so 12.9 asks for text 12.
    return game::lang(int(id));
}

void toggle_pause() {
    eng::with(obj::control_UI, [](eng::Instance& ui) { ui.event_user(0); });
}

void steam_unlock(const std::string& name) {
    game::steam_unlock(name);
}

bool os_is_windows() {
    return eng::os_type() == eng::OsType::Windows;
}

bool network_connected() {
    return stand_ins().network_connected;
}

void show_message_async(const std::string& text) {
    eng::show_message(text);
}

}  // namespace game::dungeon_link
