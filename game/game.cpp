#include "game.hpp"

#include <vector>

#include "assets.hpp"
#include "bosses/register_bosses.hpp"
#include "core/boot.hpp"
#include "core/catalogue_sounds.hpp"
#include "core/config_screen.hpp"
#include "core/core_objects.hpp"
#include "core/globals.hpp"
#include "core/presentation_sprites.hpp"
#include "core/register_presentation.hpp"
#include "core/register_services.hpp"
#include "dungeon/arena_art.hpp"
#include "dungeon/door_art.hpp"
#include "dungeon/exit_art.hpp"
#include "dungeon/fixed_rooms.hpp"
#include "dungeon/register_arenas.hpp"
#include "dungeon/register_dungeon.hpp"
#include "dungeon/register_exits.hpp"
#include "dungeon/special_fixtures.hpp"
#include "enemies/register_enemies.hpp"
#include "engine/audio/audio.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/store/archive.hpp"
#include "frontend/frontend_art.hpp"
#include "frontend/register_frontend.hpp"
#include "frontend/road_art.hpp"
#include "frontend/road_rooms.hpp"
#include "items/companion_art.hpp"
#include "items/item_icons.hpp"
#include "items/register_items.hpp"
#include "items/weapon_art.hpp"
#include "loot/loot_art.hpp"
#include "loot/register_bosskey.hpp"
#include "loot/register_loot.hpp"
#include "loot/trophy_art.hpp"
#include "player/hud_art.hpp"
#include "player/obj_Boton_Opciones_Ingame_Reiniciar.hpp"
#include "player/player_art.hpp"
#include "player/register_player.hpp"
#include "rooms/register_rooms.hpp"
#include "rooms/rooms_art.hpp"
#include "rooms_index.hpp"
#include "texts/controls_cards.hpp"

namespace game {

namespace {

// The sprite bank gets every sprite of the game with the geometry the game fixes; the art painter fills in
// the pixels. A size the game leaves open is a 16 x 16 box.
void load_sprite_table() {
    for (size_t i = 0; i < kSpriteCount; ++i) {
        const SpriteEntry& s = kSprites[i];
        if (eng::sprites().get(s.index)) continue;
        eng::SpriteInfo info;
        info.index = s.index;
        info.name = s.name;
        info.frames = s.frames > 0 ? s.frames : 1;
        if (s.width > 0 && s.height > 0) {
            info.width = s.width;
            info.height = s.height;
        }
        info.xorig = s.xorig;
        info.yorig = s.yorig;
        bool box = s.bbox_right > s.bbox_left || s.bbox_bottom > s.bbox_top;
        info.bbox_left = box ? s.bbox_left : 0;
        info.bbox_top = box ? s.bbox_top : 0;
        info.bbox_right = box ? s.bbox_right : info.width - 1;
        info.bbox_bottom = box ? s.bbox_bottom : info.height - 1;
        eng::sprites().add(info);
    }
}

}  // namespace

void register_objects(eng::Registry& reg) {
    register_core_objects(reg);
    register_core_presentation(reg);
    register_core_services(reg);
    register_item_objects(reg);
    register_frontend_objects(reg);
    register_dungeon_objects(reg);
    register_arena_objects(reg);
    register_exit_objects(reg);
    register_player_objects(reg);
    register_enemy_objects(reg);
    register_rooms_objects(reg);
    register_boss_objects(reg);
    register_bosskey_objects(reg);
    register_loot_objects(reg);
    register_road_objects(reg);
    reg.finalize();
}

void install_core_rooms(RoomTable& rooms) {
    // The logo room's creation code is the boot.
    rooms[rm::room_Logo].creation_code = [] { game_init(); };
    // The run's start: the per-run reset, then every sound stops; init has asked for room_RunStart.
    rooms[rm::init_Game].creation_code = [] {
        init();
        eng::audio_stop_all();
    };
    rooms[rm::config].creation_code = [] { config_room_create(); };
}

RoomTable named_rooms() {
    RoomTable rooms;
    for (size_t i = 0; i < kRoomNameCount; ++i) {
        int index = kRoomNames[i].index;
        if (size_t(index) >= rooms.size()) rooms.resize(size_t(index) + 1);
        rooms[size_t(index)].index = index;
        rooms[size_t(index)].name = kRoomNames[i].name;
    }
    return rooms;
}

void install(eng::World& w, const LaunchOptions& opt) {
    w.hooks.globals = [](eng::Archive& a) { global.fields(a); };
    // A restart of the whole game starts from the state of a fresh program; the first room's boot then
    // reads the save file again.
    w.hooks.game_restart = [] { global = Globals{}; };
    // A window closed during a run keeps the run to continue from, as the pause menu's EXIT does.
    w.hooks.quit = [] { leave_run_on_window_close(); };
    load_sprite_table();
    register_item_icons();
    register_weapon_art();
    register_companion_art();
    install_enemies();
    register_frontend_sprites();
    install_bosses();
    register_exit_sprites();
    register_arena_sprites();
    register_room_sprites();
    register_room_sounds();
    register_door_sprites();
    register_fixture_sprites();
    register_road_sprites();
    register_trophy_sprites();
    add_presentation_sprites();
    register_controls_cards();
    register_loot_sprites();
    register_loot_sounds();
    install_frontend(w);
    register_player_art();
    register_hud_sprites();
    register_player_sounds();
    register_weapon_sounds();
    install_core_services(w);
    register_catalogue_sounds();  // last: only what no owner synthesised

    RoomTable rooms = named_rooms();
    install_core_rooms(rooms);
    install_dungeon_rooms(rooms);
    install_fixed_rooms(rooms);
    install_arena_rooms(rooms);
    install_exit_rooms(rooms);
    install_bosskey_rooms(rooms);
    install_enemy_rooms(rooms);
    install_player_rooms(rooms);
    install_road_rooms(rooms, w.registry());
    install_run_camera(rooms);
    if (opt.developer_run) install_developer_run(rooms, opt.developer_character);
    install_core_service_rooms(rooms);
    install_room_shells(rooms);
    for (eng::RoomDef& r : rooms)
        if (r.index >= 0) w.add_room(std::move(r));
}

int first_room(const eng::World&) {
    return rm::room_Logo;
}

}  // namespace game
