// What the front end's catalogues, progression store and menus reach outside themselves: achievements,
// sounds, the unlock notices and the input test of the player's gamepad bindings. Every such access goes
// through this one file, so that each link is made in one place and the owner of the real thing replaces
// the body here.
#pragma once
#include <string>
#include <vector>

namespace eng {
class Instance;
}

namespace game::frontend_link {

// Sets the named achievement once while the Steam client runs; nothing otherwise.
void steam_unlock(const std::string& name);

// Stops the sound if it is playing, then plays it once.
void sound_restart(int snd);
// Plays a sound once.
void sound_play(int snd);
// Stops every sound that is playing.
void sound_stop_all();

// The notice that a character has become playable (objCharacterUnlock with its playerID).
void show_character_unlock(double character);
// The general unlock notice (objUnlock) with a sprite and a text.
void show_unlock(int spr, const std::string& text);

// 1 when any of the twelve bound action buttons that is not -1 was pressed in this step on that gamepad.
bool gp_any_pressed(int device);

// Whether the program runs on Android.
bool os_is_android();

// ---- the road from the logo to a run and back ----

// The menu music: when BGM_Menu is not playing, every sound stops and it starts looping (priority 1).
void menu_music();
// Whether the device has a network connection (the platform's connection query).
bool network_connected();
// The platform's asynchronous text prompt and message box. Each answers a request id; the answer comes as
// an asynchronous Dialog event with "id", "status" (1 confirmed, 0 cancelled) and "result" (the text).
double text_prompt(const std::string& caption, const std::string& def);
double message_async(const std::string& text);
// The day's item list from the web server (a GET without parameters); answers the request id. The reply
// comes as an asynchronous Http event with "id", "status" (0 success) and "result" (the reply text). No
// server address is set in this build, so no request is ever answered.
double daily_run_request();
// The score submission of the game-over screen (its answer is not read).
void submit_score();
// Hands "save.ini" to the store's cloud copy.
void cloud_save_ini();
// The interstitial placement "ingameAd": ready, shown.
bool ad_ready(const std::string& placement);
void ad_show(const std::string& placement);
// A decorative enemy of a front-end screen: its catalogue id set, then its catalogue set-up (user event 15).
void setup_decorative_enemy(eng::Instance& enemy, double enemy_id);
// The icon sprite of an item (get_item field ITEM_ICON), -1 for none.
int item_icon(double item);
// The English name of a floor type (get_map field 4).
std::string floor_name(double type);

// What the links whose owners are not in the build yet did, for tests to look at.
struct StandIns {
    std::vector<double> character_notices;  // playerIDs, in order
    std::vector<std::string> notices;       // texts of the general notices
    bool network = false;                   // the answer of the connection query
    std::vector<double> daily_requests;     // ids of the daily-run requests sent
    int scores_sent = 0;                    // score submissions
    int cloud_copies = 0;                   // hand-overs of the save file to the cloud
};
StandIns& stand_ins();

}  // namespace game::frontend_link
