// What the player's code reaches outside itself: the floor controller's fields, enemies, bombs, effects and
// banners, the HUD, co-op messages, the active-item use and the companion objects. Every such access goes
// through this one file, so that each link is made in one place and the owner of the real thing replaces
// the body here.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/instance.hpp"
#include "engine/core/types.hpp"

namespace game::player_link {

// ---- the floor controller (control_Dungeon) ----
bool floor_exists();
// control_Dungeon.Jugador_Items, or null without a floor controller.
std::vector<double>* held_items();
// 1 = standard shots allowed (player_chan_shoot); 1 = the active item charges by itself (player_recharge).
double floor_player_chan_shoot();
double floor_player_recharge();
// The arcade round reached (Ronda).
double floor_round();
// The current cell's code (check_room("centro")): 2 start cell, 3 boss, 4 treasure, 7 shop, 21 secret.
double check_room_centre();

// ---- enemies (parent_Enemigo and its children) ----
// The catalogue id of an enemy, 1 when it is a boss; -1 / 0 for anything that is not an enemy.
double enemy_id(const eng::Instance& e);
bool enemy_is_boss(const eng::Instance& e);
// Takes health straight from an enemy, starts its hurt flash (frames, optional colour) and destroys it at 0
// health or less when `kill` is set (its death runs in full).
void enemy_hurt(eng::Instance& e, double amount, double flash_frames, int flash_colour, bool kill);
// Whether the enemy's hurt-flash timer runs.
bool enemy_flashing(const eng::Instance& e);
void enemy_set_flash(eng::Instance& e, double frames);

// ---- the room ----
// obj_Puerta's side: "arriba", "abajo", "izquierda" or "derecha".
std::string door_direction(const eng::Instance& door);

// ---- things the player creates or touches ----
// A lit bomb (objBomb) at (x, y), optionally sliding; answers it or null.
eng::Instance* create_bomb(double x, double y, double hspeed = 0, double vspeed = 0);
// A bomb blast (objBombExplosion) at (x, y).
void create_explosion(double x, double y);
// An instance of a companion or effect type, when that type is in the game; null otherwise.
eng::Instance* create_if_known(double x, double y, eng::ObjIndex type);
// The end-of-run fade fx_Game_End (it lives in the room it is made in).
void create_game_end();
// The level-up chooser control_LevelUp at (x, y).
void create_level_up(double x, double y);

// ---- the special weapons and companions that fire orders reach ----
// The static orb (obj_Jugador_Disparo_Estatico) and the flesh soul (objFleshSoul): their velocity changed by
// (dh, dv) times their own acceleration, or set outright.
void steer_companion(eng::Instance& orb, double dh, double dv);
void set_companion_velocity(eng::Instance& orb, double vh, double vv);
// The clones (objPlayerClone): their fire order, their number, a new one beside the player.
void order_clones(const std::string& word, double delay);
int clone_count();
void make_clone(double x, double y, bool right);
// A spike trail (objBossSpikeTrail) along `dir` at 3 px per frame that hurts enemies.
void make_spike_trail(double x, double y, double dir);
// A bullet-nova orb (objBulletOrb) drifting along `dir`.
void make_nova_orb(double x, double y, double dir);
// The laser beam's owner (its field Parent).
void set_laser_parent(eng::Instance& beam, double parent);
// The zap fxMiniLazer from (x1, y1) to (x2, y2).
void zap(double x1, double y1, double x2, double y2);

// ---- effects, texts, banners (the presentation helpers) ----
// create_effect(x, y, sprite, speed), run as `self` (the effect takes self's depth); answers it or null.
eng::Instance* create_effect(const eng::Instance& self, double x, double y, int sprite, double speed);
// floating_text(x, y, text, colour, outline) with its display time cut to `frames`.
void floating_text(double x, double y, const std::string& text, int colour, bool outline, double frames);
// create_map_text(x, y, title, subtitle) and the removal of every title banner (fx_Letras_Mapa).
void create_map_text(double x, double y, const std::string& title, const std::string& subtitle);
void remove_map_texts();
// The autosave icon fx_Autoguardado.
void show_autosave_icon();

// ---- the HUD (control_UI) ----
// Timer 1 of control_UI: the hearts' flash.
void hud_flash_hearts();
// TogglePause, user event 0 of control_UI.
void toggle_pause();

// ---- the active item ----
// get_skill(id, SKILL_CAST_TIME): performs the active item as the player and answers its cast time.
double use_skill(double id);

// ---- co-op ----
bool network_is_online();
bool network_is_host();
std::string network_generate_id();
// Every remote avatar (obj_Jugador_Networking) shows the item pose of `id` for `frames`.
void remote_avatars_pose(double id, double frames);
// pack_send_multi(header, key, value, ...), values as text.
void pack_send_multi(const std::string& header, const std::vector<std::pair<std::string, std::string>>& kv);

// ---- the system ----
bool os_is_android();
// The system takes the desktop branch where the game tells systems apart (no touch sticks, no tap to bomb,
// the desktop controls card): Windows and every other desktop system.
bool os_is_desktop();

// What the links whose owners are not in the build yet did, for tests to look at and set.
struct StandIns {
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> sent;
    int hud_heart_flashes = 0;
    int pause_toggles = 0;
    int game_ends = 0;
    int level_up_choosers = 0;
    std::vector<double> skills_used;
    double skill_cast_time = 30;
    std::vector<std::pair<double, double>> bombs;  // positions of the bombs made
    int explosions = 0;
    std::vector<std::string> clone_orders;
    int clones = 0;
    int spike_trails = 0, nova_orbs = 0, zaps = 0;
    std::vector<std::pair<double, double>> companion_steer;  // (dh, dv) or the velocity set
    std::vector<std::pair<double, double>> enemy_damage;     // (enemy id, health taken), in order
};
StandIns& stand_ins();

}  // namespace game::player_link
