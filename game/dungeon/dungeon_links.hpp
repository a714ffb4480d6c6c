// What the floor code reads and writes outside itself: the player, the challenge rules, the floor banner,
// the texts, the achievements and the platform's network state. Every such access goes through this one
// file, so that each link is made in one place.
#pragma once
#include <string>

#include "dungeon/player_floor_fields.hpp"

namespace eng {
class Instance;
}

namespace game::dungeon_link {

// The single player obj_Jugador as the floor code sees it: its instance and its floor fields.
struct FloorPlayer {
    eng::Instance* body = nullptr;
    PlayerFloorFields* f = nullptr;
    explicit operator bool() const { return body != nullptr; }
};
FloorPlayer player();

// player_has_item(id): 1 when id stands in any entry of control_Dungeon.Jugador_Items (the placeholder entry
// 0 included); 0 without a floor controller.
bool player_has_item(double id);

// challenge_check(id): a challenge run is active and id is the running challenge.
bool challenge_check(double id);
// get_challenge(id, -1, 1), the apply form, run by the floor controller on every floor of a challenge run.
void apply_challenge(double id);

// create_map_text(x, y, title, subtitle): the one floor banner.
void create_map_text(double x, double y, const std::string& title, const std::string& subtitle);
// lang(id): a text in the current language.
std::string lang(double id);
// TogglePause, performed as every control_UI instance (none: nothing happens).
void toggle_pause();
// steam_unlock(name): grants an achievement.
void steam_unlock(const std::string& name);

// The platform facts the floor advance's network gate reads, and its message box.
bool os_is_windows();
bool network_connected();
void show_message_async(const std::string& text);

// The values behind the links whose owners are not in the build yet; tests read and set them.
struct StandIns {
    std::string banner_title, banner_subtitle;
    double banner_x = 0, banner_y = 0;
    int banners = 0;
    bool network_connected = true;  // no connection query exists yet
};
StandIns& stand_ins();

}  // namespace game::dungeon_link
