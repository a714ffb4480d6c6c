#include "dungeon/dungeon_links.hpp"

#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/steam.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/core/api.hpp"
#include "engine/core/strings.hpp"
#include "engine/services/message.hpp"
#include "engine/services/system_info.hpp"
#include "texts/lang.hpp"

namespace game::dungeon_link {

StandIns& stand_ins() {
    static StandIns s;
    return s;
}

FloorPlayer player() {
    eng::World* w = eng::current_world();
    if (!w) return {};
    eng::Instance* body = w->first(obj::obj_Jugador);
    if (!body) return {};
    return {body, dynamic_cast<PlayerFloorFields*>(body)};
}

bool player_has_item(double id) {
    control_Dungeon* d = dungeon();
    return d && array_exists(d->Jugador_Items, id);
}

bool challenge_check(double id) {
    return eng::eq(global.Modo_Challenge_Activo, 1) && eng::eq(global.Modo_Challenge, id);
}

// The floor changes of every challenge and, on the run's first floor, its starting goods.
void apply_challenge(double id) {
    Globals& g = global;
    g.Challenge_Items.clear();
    g.Modo_Challenge = id;
    control_Dungeon* d = dungeon();
    int c = int(id);
    if (!eng::eq(id, c)) return;
    if (d) {
        switch (c) {
            case 2:
            case 4:
            case 5:
            case 9:
            case 12:
            case 13:
            case 14:
            case 15:
            case 18:
            case 19:
                d->treasure_room_appear = 0;
                break;
            case 10:
            case 11:
                d->treasure_room_appear = 1;
                d->player_chan_shoot = 0;
                break;
            case 3:
                d->rooms *= 4;
                break;
            default:
                break;
        }
    }
    if (!eng::eq(g.Mapa_Tipo, 1) || !eng::eq(g.Mapa_Nivel, 1)) return;
    switch (c) {
        case 4:
            g.Challenge_Items = "126|127|128|129|184|";
            break;
        case 5:
            g.Challenge_Items = "42|111|";
            break;
        case 7:
            g.Challenge_Items = "40|184|";
            break;
        case 8:
            g.Challenge_Items = "35|";
            break;
        case 9:
            g.Challenge_Items = "10|10|11|11|11|11|11|11|119|";
            break;
        case 10:
            g.Challenge_Items = "280|281|282|283|284|";
            break;
        case 11:
            g.Challenge_Items = "245|246|";
            break;
        case 12:
            g.Challenge_Items = "260|20|20|20|";
            break;
        case 14:
            g.Challenge_Items = "136|169|295|";
            break;
        case 15:
            g.Challenge_Items = "0|1|2|3|4|5|6|7|8|9|";
            break;
        case 18:
            g.Challenge_Items = "229|130|";
            break;
        case 19:
            g.Challenge_Items = "132|";
            break;
        case 13:
            g.Jugador_Monedas = 99;
            break;
        case 17:
            g.Mapa_Tipo = 6;
            g.Mapa_Nivel = 1;
            break;
        default:
            break;
    }
}

void create_map_text(double x, double y, const std::string& title, const std::string& subtitle) {
    StandIns& s = stand_ins();
    s.banner_x = x;
    s.banner_y = y;
    s.banner_title = eng::string_upper(title);
    s.banner_subtitle = eng::string_upper(subtitle);
    ++s.banners;
}

std::string lang(double id) {
    return game::lang(int(id));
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
