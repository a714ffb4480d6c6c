// The game's global state: every global variable of the game, with its first value, in one struct.
//
// Numbers are reals, as the game's scripts see them (yes/no as 1/0, -1 for "no id"); texts are strings;
// lists, arrays and grids are containers. A value that may be "not a list yet" is an optional.
// The defaults below are the values the boot (`game_init`) gives, so a value-initialised Globals is the
// state of a freshly started program before the save file is read.
//
// Script code reads and writes them through `game::global`, as in `global.Pausado = 0;`.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Archive;
}

namespace game {

constexpr int kControllerSlots = 12;     // controllerID entries 0..11
constexpr int kUnlockCacheEntries = 30;  // ChallengeUnlocked / CharacterUnlocked entries 0..29
constexpr int kCharacterMarks = 6;       // progress marks "0".."5" of a character
constexpr int kDoorShapes = 16;          // Room_Type / Room_Type_Bigger, door masks 0..15
constexpr int kDestructionGrid = 50;     // destructionSurface is 50 x 50 cells

// One drawing of the minimap, as the minimap keeps them between room starts (keys "spr", "x", "y",
// "index", "alpha", "s").
struct MinimapEntry {
    double spr = -1;
    double x = 0, y = 0;
    double index = 0;
    double alpha = 1;
    double s = 1;
    void fields(eng::Archive& a);
};

struct Globals {
    // ---- build switches and constants ----
    double DEBUG_MODE = 0;
    double NO_ANUNCIOS = 1;
    double Ads_Active = 1;  // also the working copy of "KJ"
    double Numero_De_Items = 351;
    double Numero_De_Pets = 95;
    double CHARACTER_NUM = 14;
    double CHALLENGE_NUM = 20;
    std::string DEBUG_VERSION = "1.4.0";
    std::string URL;  // the web server's base address + "qdr1400/" (see server_base_address())
    double COMPRESS_DETAILS = 1;

    // ---- working copies of the save file ----
    double GP_UP = 32781, GP_DOWN = 32782, GP_LEFT = 32783, GP_RIGHT = 32784;
    double GP_SHOOT_UP = 32772, GP_SHOOT_LEFT = 32771, GP_SHOOT_RIGHT = 32770, GP_SHOOT_DOWN = 32769;
    double GP_PAUSE = 32778, GP_BOMB = 32774, GP_USE_ITEM = 32776, GP_ACTION = 32773;
    double Camara_Modo = 1;
    double Control_Modo = 1;
    double Control_Sonido = 0;
    double Control_Autosave = 1;
    double Armario_Item = -1;
    double Monedas_General = 0;
    double Quality = 2;
    double Jugador_Pet = -1;
    double PetVisible = 1;
    double BombTapMode = 1;
    double GAME_COMPLETED = 0;
    double FULLSCREEN = 0;
    std::string Items_Desbloqueados;  // one entry per item id, each followed by "|"
    std::string Pets_Desbloqueados;   // one entry per pet id, each followed by "|"
    std::array<double, kUnlockCacheEntries> ChallengeUnlocked{};  // -1 = not read yet
    std::array<std::array<double, kCharacterMarks>, kUnlockCacheEntries>
        CharacterUnlocked{};  // -1 = not read
    std::string Nombre;       // the nickname (key "N"), read by the nickname box

    // ---- run set-up ----
    std::string Modo_Juego = "Normal";       // "Normal", "Endless", "Arcade", "BossRush"
    std::string Modo_Sub_Juego;              // "" or "Daily"
    std::string Modo_Dificultad = "Normal";  // "Normal", "Hard", "Insane"
    double Modo_Challenge = -1;
    double Modo_Challenge_Activo = 0;
    std::string Challenge_Items;  // ids each followed by "|"
    std::string Daily_Items;      // ids each followed by "|"
    double characterSelected = -1;
    double UNIQUE_MAP_SEED = 0;
    double Endless_Mob_Level = 1;
    double ARCADE_RONDAS = 0;
    double GameCompleted = 0;
    double bossRush_Boss = 0;
    double Control_Ronda = 0;             // the arcade round reached, sent with the score
    std::string Jugador_Items_Obtenidos;  // "-1|" + the held ids, written at the end of a run

    // ---- per-run counters and state ----
    double Pausado = 0;
    double Mapa_Tipo = 1;
    double Mapa_Nivel = 1;
    double Mapa_Basement = 1;
    double Murkmaw_Dead = 0;
    double Tiempo_Juego = 0;
    double Jugador_Monedas = 0;
    double Jugador_Item_Usable = -1;
    double DEBUG_MONEDAS = 0;
    double DEBUG_SALUD = 0;
    double DEBUG_ENEMIGOS_DERROTADOS = 0;
    std::string DEBUG_NOMBRE_SALA;
    double DEBUG_MAP = -1;
    double Posicion_i = 0, Posicion_j = 0;  // the current cell of the floor grid
    double GodShopCanSpawn = 1;

    // Room memory of the floor: parallel arrays that grow on write, with the count of records in use.
    std::vector<double> Dungeon_Room_Items_ID, Dungeon_Room_Items_i, Dungeon_Room_Items_j,
        Dungeon_Room_Items_x, Dungeon_Room_Items_y, Dungeon_Room_Items_extra, Dungeon_Room_Items_extra2;
    double Dungeon_Room_Items_Cantidad = 0;

    // ---- pools and tables ----
    std::string ITEMS_ALL, ITEMS_TREASURE, ITEMS_BOSSES, ITEMS_ARCADE, ITEMS_PASSIVE, ITEMS_SHOP;
    std::string Items_All, Items_Treasure, Items_Bosses, Items_Arcade, Items_Passive, Items_Shop;
    std::vector<double> BOSS_ALL, BOSS_RUSH;
    std::string Bosses_Tower, Bosses_Basement, Mini_Bosses_Tower, Mini_Bosses_Basement, Mini_Bosses_All;
    std::vector<double> BOSS_ITEMS{-1}, PASSIVE_ITEMS{-1};  // element 0 is -1 until filled
    std::vector<std::string> PLAYER_NAMES;
    // Per floor cell the surface holding that room's floor decals; 0 and -1 both mean none.
    std::array<std::array<double, kDestructionGrid>, kDestructionGrid> destructionSurface{};
    std::optional<std::vector<MinimapEntry>> Dungeon_Map;  // none until new_game makes it
    // Layout numbers by door shape; a shape without layouts has no list at all.
    std::array<std::optional<std::vector<double>>, kDoorShapes> Room_Type, Room_Type_Bigger;

    // ---- input, language, services and co-op ----
    std::array<double, kControllerSlots> controllerID{};
    double gamepadEnabled = 1;
    double Language = 1;  // 0 Spanish, 1 English
    double Logo = 0;
    double Comprobar_Primera_Vez = 0;
    double STEAM = 0;
    double STEAMID = -1;
    std::string GOOGLEID = "-1";  // the store service's player id as text; "-1" none
    double NETWORKING = 0;
    double NETID = -1;
    double NETWORK_COMMON_ID = 0;
    double NETWORK_HOST = -1;
    // Unset until the co-op layer writes them.
    std::optional<double> SOCKET;
    std::optional<double> LAST_PACK_ID;
    std::optional<std::string> PACKET_CONTENT;

    Globals();
    // What the run snapshot keeps and the state dump shows. Handles that belong to this process (the
    // decal surfaces, the co-op socket and buffer, the Steam client's state) are written but not taken
    // back from a snapshot: surfaces come back lost, and the services are those of the running program.
    void fields(eng::Archive& a);
};

// The one instance the game's scripts act on.
extern Globals& global;

// The web server's base address: an http or https address ending in "/", or empty (the default: no
// network, no request leaves the machine). `URL` is this followed by "qdr1400/"; the "qdr/" services use the
// base itself. The launcher sets it (--server, the settings file, TOWER_SERVER) before the boot reads it.
std::string server_base_address();
// Refuses (false, nothing changed) an address that is not empty, http(s)://host... and ending in "/".
bool set_server_base_address(const std::string& base);
bool valid_server_address(const std::string& base);
// The "server" line of the settings file "settings.ini" beside the save file ("server=https://.../");
// empty when the file or the line is missing.
std::string read_server_setting(const std::string& path);

}  // namespace game
