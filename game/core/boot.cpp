/*
 * Sets the global state to its starting values at three depths: the whole program, the preparation
 * of a run, and the run's first room. game_init lays down defaults, then reads the save over them,
 * and last applies what depends on the settings, such as full screen and sound. new_game renews
 * the pools and the dungeon map, while init resets the counters and position of the run and leaves
 * for the next room. All three write to the one shared `global`, so a new per-run value needs its
 * reset in new_game or init, not only in game_init.
 */
#include "core/boot.hpp"

#include "core/globals.hpp"
#include "core/pools.hpp"
#include "core/save_file.hpp"
#include "core/steam.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/services/system_info.hpp"
#include "frontend/pet_catalogue.hpp"
#include "frontend/progression.hpp"
#include "items/item_catalogue.hpp"
#include "online/objPlayerNamesUpdate.hpp"
#include "rooms/layouts_index.hpp"

namespace game {

const std::vector<std::string>& builtin_player_names() {
    // Built on the first call and kept for the whole program, so the returned reference stays
    // valid.
    static const std::vector<std::string> names = {
        "ACE98",    "ACELI",    "BELFEN",   "BLADE51",  "BLADE85",  "BYTE45",   "BYTEJAX",   "DRAGON4",
        "DRAGON48", "DRAGON55", "DRAPIX99", "DRATE7",   "DRAVAO",   "DUSGRIMX", "DUSNO99",   "EMBER22",
        "EMBERKO",  "EMBERSHA", "FROSTVEX", "GHOSTIRO", "GHOSTRO",  "GLITCGO",  "GLITCHEX",  "GRIMDRAX",
        "HEXKYR42", "JAXMAX",   "JINIROO",  "JINMI",    "KAKA42",   "KING88",   "KNIGHGRIM", "KNIGHT35",
        "KNIGHZED", "KOJINO",   "KOPIX42",  "KOZU99",   "KYRLUX42", "LIREX99",  "LIRO99",    "MAXJIN99",
        "MIHEX7",   "MIIRO99",  "MIJAXX",   "MITE",     "MORTEO",   "NINJA84",  "NOTOR42",   "NOVAKO",
        "NOVAVEX",  "ORBIT11",  "ORBITVEX", "ORBITZU",  "PIXEL16",  "PIXEL60",  "PIXEL74",   "PIXEL8",
        "PIXELRO",  "QUEENJIN", "RAVEN46",  "RAVENMAX", "ROGUE30",  "ROGUE47",  "ROGUE64",   "ROGUE74",
        "ROGUEMOR", "ROGUENEO", "ROPIX42",  "ROZED99",  "SHADODUS", "SHADOW25", "SLIME73",   "SLIMEGO",
        "STAR1",    "STARLUX",  "STARTOR",  "STARVEX",  "STORM71",  "STORM86",  "STORMBEL",  "TEVEXZ",
        "TIGER47",  "TIGER64",  "TOWER90",  "TOWERTE",  "VAMIX",    "VIPER9",   "VIPERRO",   "WIZARD51",
        "WIZARD56", "WIZARLUX", "WIZARMI",  "WIZARREX", "WOLF44",   "WOLF76",   "WOLFJIN",   "ZEDHEXO",
        "ZERO37",   "ZUDRA99",  "ZUJAXO",   "ZUMAX7"};
    return names;
}

double new_map_seed() {
    return eng::random_fresh(1000000000);
}

// A state other than 1, 2 or 3 counts as all on. In state 3 the group gains are filled in but
// apply_sound_state does not use them.
SoundGains sound_gains(double state) {
    if (eng::eq(state, 1)) return {1, 1, 0};
    if (eng::eq(state, 2)) return {1, 0, 1};
    if (eng::eq(state, 3)) return {0, 1, 1};
    return {1, 1, 1};
}

void apply_sound_state() {
    SoundGains g = sound_gains(global.Control_Sonido);
    // "Off" silences the master gain alone; the two groups keep the gains they had.
    if (eng::eq(global.Control_Sonido, 3)) {
        // Going from state 2 to 3 leaves effects at 0 and music at 1 under a master of 0; a later
        // change to state 0 sets all three to 1.
        eng::audio_master_gain(g.master);
        return;
    }
    eng::audio_master_gain(g.master);
    eng::audio_group_set_gain(eng::audio::kGroupEffects, g.effects, 0);
    eng::audio_group_set_gain(eng::audio::kGroupMusic, g.music, 0);
}

void game_init() {
    Globals& g = global;
    set_master_pools();

    // Fixed numbers, not counted here. config_pool_text counts the items and pets and prints these
    // two assignments anew, so they need updating when either catalogue grows.
    g.Numero_De_Items = 351;
    g.Numero_De_Pets = 95;
    g.CHARACTER_NUM = 14;
    g.CHALLENGE_NUM = 20;
    g.DEBUG_MODE = 0;

    // This is the no-ads build (the ad-supported one has NO_ANUNCIOS 0, Ads_Active 1).
    g.NO_ANUNCIOS = 1;
    g.Ads_Active = 0;
    g.gamepadEnabled = 1;

    g.GOOGLEID = "-1";
    g.STEAM = 0;
    steam_enable();

    g.URL = server_base_address() + "qdr1400/";
    g.COMPRESS_DETAILS = 1;

    save_read_gamepad_bindings();

    g.controllerID.fill(0);
    g.NETWORKING = 0;
    g.NETID = -1;
    g.NETWORK_COMMON_ID = 0;
    g.NETWORK_HOST = -1;

    for (auto& row : g.destructionSurface) row.fill(0);
    g.PLAYER_NAMES = builtin_player_names();

    // The advertising service is started on phones only.

    g.Dungeon_Map.reset();
    g.Pausado = 0;
    g.Comprobar_Primera_Vez = 0;
    g.Logo = 0;
    g.bossRush_Boss = 0;
    // Spanish gives 0, and every other system language gives 1.
    g.Language = eng::os_language() == "es" ? 0 : 1;

    g.ARCADE_RONDAS = 0;
    g.Endless_Mob_Level = 1;
    g.Modo_Challenge_Activo = 0;
    g.UNIQUE_MAP_SEED = new_map_seed();

    // The tables are filled with -1 before character 0 is unlocked and before the save's unlocks
    // are read; a later fill would wipe both.
    g.ChallengeUnlocked.fill(-1);
    for (auto& c : g.CharacterUnlocked) c.fill(-1);
    unlock_character(0);

    g.Mapa_Nivel = 1;
    g.Mapa_Tipo = 1;
    g.Tiempo_Juego = 0;
    g.DEBUG_MAP = -1;
    g.DEBUG_VERSION = "1.4.0";
    g.DEBUG_MONEDAS = 0;
    g.DEBUG_SALUD = 0;
    g.DEBUG_ENEMIGOS_DERROTADOS = 0;
    g.DEBUG_NOMBRE_SALA = "";
    g.characterSelected = -1;
    g.Jugador_Monedas = 0;
    g.Jugador_Item_Usable = -1;
    g.Jugador_Pet = -1;
    g.Modo_Juego = "Normal";
    g.Modo_Sub_Juego = "";
    g.Modo_Dificultad = "Normal";
    g.Modo_Challenge = -1;
    g.Modo_Challenge_Activo = 0;
    g.Challenge_Items = "";

    // Follows the defaults above, which would otherwise overwrite the saved settings. FULLSCREEN
    // gets no value in this function, so its test has to wait for this call.
    save_read_settings();
    if (eng::eq(g.FULLSCREEN, 1) && eng::os_type() != eng::OsType::Android) eng::window_set_fullscreen(true);
    save_read_unlock_strings();
    init_room_layouts();
    eng::audio_group_load(eng::audio::kGroupMusic);
    // Needs Control_Sonido, so it comes after the settings are read.
    apply_sound_state();

    // The interface layer is a 640 x 360 canvas scaled to the window, and the world is drawn straight to
    // the window at every quality level. A double tap never counts as a right-button press on a desktop
    // system, so there is nothing to switch off.
    eng::display_set_gui_size(640, 360);
    // Tries slots 0 to 7; the first connected gamepad sends the mouse pointer to the window's
    // corner, and one move is enough.
    for (int slot = 0; slot < 8; ++slot) {
        if (eng::gamepad_is_connected(slot)) {
            eng::window_mouse_set(0, 0);
            break;
        }
    }

    // game_init can run again in the same program, so the controller is made only if none exists.
    if (!eng::instance_exists<control_Steam>()) eng::instance_create<control_Steam>(0, 0);
}

void new_game() {
    Globals& g = global;
    reset_run_pools();
    g.GameCompleted = 0;
    g.ARCADE_RONDAS = 0;
    g.Modo_Challenge = -1;
    g.Modo_Challenge_Activo = 0;
    // game_init leaves the map unset, so the first run builds it here and later runs empty the
    // existing one.
    if (!g.Dungeon_Map)
        g.Dungeon_Map.emplace();
    else
        g.Dungeon_Map->clear();
    g.controllerID.fill(0);
    if (!eng::instance_exists<objPlayerNamesUpdate>()) eng::instance_create<objPlayerNamesUpdate>(0, 0);
}

void init() {
    Globals& g = global;
    // Reseeds the random generator, so that runs do not repeat one sequence.
    eng::randomize();
    g.Pausado = 0;
    g.Mapa_Tipo = 1;
    g.Mapa_Nivel = 1;
    g.Mapa_Basement = 1;
    g.Murkmaw_Dead = 0;
    g.Tiempo_Juego = 0;
    g.DEBUG_MAP = -1;
    g.DEBUG_ENEMIGOS_DERROTADOS = 0;
    g.DEBUG_NOMBRE_SALA = "";
    g.DEBUG_MONEDAS = 0;
    g.DEBUG_SALUD = 0;
    g.Jugador_Monedas = 0;
    g.Jugador_Item_Usable = -1;
    eng::room_goto_next();
}

}  // namespace game
