/*
 * Holds the one Globals object the scripts share, lists its members for the archive, and keeps the
 * web server's base address beside it. An address comes from the settings file through
 * read_server_setting, is tested by valid_server_address and is stored by set_server_base_address.
 * The Globals constructor copies the stored address into URL, so storing another one later leaves
 * the URL of an existing Globals as it was.
 */
#include "core/globals.hpp"

#include <fstream>

#include "engine/store/archive.hpp"

namespace game {

namespace {
Globals g_state;
}

Globals& global = g_state;

namespace {
std::string g_server_base;
}

std::string server_base_address() {
    return g_server_base;
}

// Empty passes because it stands for "no server". Anything else must have a lower-case http or
// https prefix, a host and a closing slash, since "qdr1400/" is joined straight onto it.
bool valid_server_address(const std::string& base) {
    if (base.empty()) return true;
    // rfind from position 0 is a prefix test. scheme becomes the length of the prefix, 7 or 8, and
    // so also the index of the first host character; 0 means neither prefix matched.
    const size_t scheme = base.rfind("http://", 0) == 0 ? 7 : base.rfind("https://", 0) == 0 ? 8 : 0;
    // With the 7-character prefix the text needs at least 9 characters: the prefix, one host
    // character and the closing slash. A slash directly after the prefix means an empty host.
    if (scheme == 0 || base.size() <= scheme + 1 || base.back() != '/' || base[scheme] == '/') return false;
    // Reading the bytes as unsigned makes those from 0x80 up compare as large, so text outside
    // ASCII is refused along with spaces and control characters. A ? or # would turn the path
    // joined on later into a query or a fragment.
    for (unsigned char c : base)
        if (c <= ' ' || c >= 0x7f || c == '?' || c == '#' || c == '"' || c == '\\') return false;
    return true;
}

bool set_server_base_address(const std::string& base) {
    if (!valid_server_address(base)) return false;
    g_server_base = base;
    return true;
}

// The first line that begins exactly with "server=" wins, and whatever follows those 7 characters
// is returned as written, with no trimming. A file that cannot be opened fails the first getline
// and so gives the empty result too.
std::string read_server_setting(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // A file with Windows line endings can leave a carriage return here, which
        // valid_server_address would refuse as a control character.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("server=", 0) == 0) return line.substr(7);
    }
    return {};
}

void MinimapEntry::fields(eng::Archive& a) {
    a("spr", spr)("x", x)("y", y)("index", index)("alpha", alpha)("s", s);
}

Globals::Globals() {
    URL = server_base_address() + "qdr1400/";
    // The {} initialisers leave zeros, which would pass for values already read, so both caches
    // are filled with their "not read" mark.
    ChallengeUnlocked.fill(-1);
    for (auto& c : CharacterUnlocked) c.fill(-1);
}

// The same list serves writing and loading, with a.loading() telling them apart, so a new member
// needs just one entry here. Some keys differ only in case, such as ITEMS_ALL and Items_All; they
// name separate members and must not be merged.
void Globals::fields(eng::Archive& a) {
    a("DEBUG_MODE", DEBUG_MODE)("NO_ANUNCIOS", NO_ANUNCIOS)("Ads_Active", Ads_Active);
    a("Numero_De_Items", Numero_De_Items)("Numero_De_Pets", Numero_De_Pets);
    a("CHARACTER_NUM", CHARACTER_NUM)("CHALLENGE_NUM", CHALLENGE_NUM);
    a("DEBUG_VERSION", DEBUG_VERSION)("URL", URL)("COMPRESS_DETAILS", COMPRESS_DETAILS);

    a("GP_UP", GP_UP)("GP_DOWN", GP_DOWN)("GP_LEFT", GP_LEFT)("GP_RIGHT", GP_RIGHT);
    a("GP_SHOOT_UP", GP_SHOOT_UP)("GP_SHOOT_LEFT", GP_SHOOT_LEFT)("GP_SHOOT_RIGHT", GP_SHOOT_RIGHT);
    a("GP_SHOOT_DOWN", GP_SHOOT_DOWN)("GP_PAUSE", GP_PAUSE)("GP_BOMB", GP_BOMB);
    a("GP_USE_ITEM", GP_USE_ITEM)("GP_ACTION", GP_ACTION);
    a("Camara_Modo", Camara_Modo)("Control_Modo", Control_Modo)("Control_Sonido", Control_Sonido);
    a("Control_Autosave", Control_Autosave)("Armario_Item", Armario_Item);
    a("Monedas_General", Monedas_General)("Quality", Quality)("Jugador_Pet", Jugador_Pet);
    a("PetVisible", PetVisible)("BombTapMode", BombTapMode)("GAME_COMPLETED", GAME_COMPLETED);
    a("FULLSCREEN", FULLSCREEN)("Items_Desbloqueados", Items_Desbloqueados);
    a("Pets_Desbloqueados", Pets_Desbloqueados)("ChallengeUnlocked", ChallengeUnlocked);
    a("CharacterUnlocked", CharacterUnlocked)("Nombre", Nombre);

    a("Modo_Juego", Modo_Juego)("Modo_Sub_Juego", Modo_Sub_Juego)("Modo_Dificultad", Modo_Dificultad);
    a("Modo_Challenge", Modo_Challenge)("Modo_Challenge_Activo", Modo_Challenge_Activo);
    a("Challenge_Items", Challenge_Items)("Daily_Items", Daily_Items);
    a("characterSelected", characterSelected)("UNIQUE_MAP_SEED", UNIQUE_MAP_SEED);
    a("Endless_Mob_Level", Endless_Mob_Level)("ARCADE_RONDAS", ARCADE_RONDAS);
    a("GameCompleted", GameCompleted)("bossRush_Boss", bossRush_Boss)("Control_Ronda", Control_Ronda);
    a("Jugador_Items_Obtenidos", Jugador_Items_Obtenidos);

    a("Pausado", Pausado)("Mapa_Tipo", Mapa_Tipo)("Mapa_Nivel", Mapa_Nivel);
    a("Mapa_Basement", Mapa_Basement)("Murkmaw_Dead", Murkmaw_Dead)("Tiempo_Juego", Tiempo_Juego);
    a("Jugador_Monedas", Jugador_Monedas)("Jugador_Item_Usable", Jugador_Item_Usable);
    a("DEBUG_MONEDAS", DEBUG_MONEDAS)("DEBUG_SALUD", DEBUG_SALUD);
    a("DEBUG_ENEMIGOS_DERROTADOS", DEBUG_ENEMIGOS_DERROTADOS)("DEBUG_NOMBRE_SALA", DEBUG_NOMBRE_SALA);
    a("DEBUG_MAP", DEBUG_MAP)("Posicion_i", Posicion_i)("Posicion_j", Posicion_j);
    a("GodShopCanSpawn", GodShopCanSpawn);
    a("Dungeon_Room_Items_ID", Dungeon_Room_Items_ID)("Dungeon_Room_Items_i", Dungeon_Room_Items_i);
    a("Dungeon_Room_Items_j", Dungeon_Room_Items_j)("Dungeon_Room_Items_x", Dungeon_Room_Items_x);
    a("Dungeon_Room_Items_y", Dungeon_Room_Items_y)("Dungeon_Room_Items_extra", Dungeon_Room_Items_extra);
    a("Dungeon_Room_Items_extra2", Dungeon_Room_Items_extra2);
    a("Dungeon_Room_Items_Cantidad", Dungeon_Room_Items_Cantidad);

    a("ITEMS_ALL", ITEMS_ALL)("ITEMS_TREASURE", ITEMS_TREASURE)("ITEMS_BOSSES", ITEMS_BOSSES);
    a("ITEMS_ARCADE", ITEMS_ARCADE)("ITEMS_PASSIVE", ITEMS_PASSIVE)("ITEMS_SHOP", ITEMS_SHOP);
    a("Items_All", Items_All)("Items_Treasure", Items_Treasure)("Items_Bosses", Items_Bosses);
    a("Items_Arcade", Items_Arcade)("Items_Passive", Items_Passive)("Items_Shop", Items_Shop);
    a("BOSS_ALL", BOSS_ALL)("BOSS_RUSH", BOSS_RUSH);
    a("Bosses_Tower", Bosses_Tower)("Bosses_Basement", Bosses_Basement);
    a("Mini_Bosses_Tower", Mini_Bosses_Tower)("Mini_Bosses_Basement", Mini_Bosses_Basement);
    a("Mini_Bosses_All", Mini_Bosses_All);
    a("BOSS_ITEMS", BOSS_ITEMS)("PASSIVE_ITEMS", PASSIVE_ITEMS)("PLAYER_NAMES", PLAYER_NAMES);
    a("Dungeon_Map", Dungeon_Map)("Room_Type", Room_Type)("Room_Type_Bigger", Room_Type_Bigger);

    a("controllerID", controllerID)("gamepadEnabled", gamepadEnabled)("Language", Language);
    a("Logo", Logo)("Comprobar_Primera_Vez", Comprobar_Primera_Vez);
    a("GOOGLEID", GOOGLEID)("NETWORKING", NETWORKING)("NETID", NETID);
    a("NETWORK_COMMON_ID", NETWORK_COMMON_ID)("NETWORK_HOST", NETWORK_HOST);

    // Process-bound values: written for the dump and for a stable layout, kept as they are on a load.
    auto surfaces = destructionSurface;
    // On a load the archive fills these local copies, which are then dropped, so the members keep
    // the running program's values.
    double steam = STEAM, steamid = STEAMID;
    auto socket = SOCKET;
    auto pack = LAST_PACK_ID;
    auto content = PACKET_CONTENT;
    a("destructionSurface", surfaces)("STEAM", steam)("STEAMID", steamid);
    a("SOCKET", socket)("LAST_PACK_ID", pack)("PACKET_CONTENT", content);
    if (a.loading()) {
        // The decal surfaces of a restored game no longer exist; none of the cells holds one.
        for (auto& row : destructionSurface) row.fill(-1);
    }
}

}  // namespace game
