// A headless world of the whole game's object types and rooms, without the art's pixels: a run is started
// in room_RunStart as the game starts it (the floor controller generates the first floor, the player and
// the sticks stand, the start room follows). Each test has a data folder of its own and fresh globals.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "assets.hpp"
#include "bosses/boss_sprites.hpp"
#include "core/globals.hpp"
#include "core/pools.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/exit_art.hpp"
#include "dungeon/register_dungeon.hpp"
#include "dungeon/register_exits.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/services/system_info.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "game.hpp"
#include "loot/register_bosskey.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "player/player_art.hpp"
#include "player/register_player.hpp"
#include "rooms_index.hpp"
#include "support/test_world.hpp"

namespace bosstest {

// The boss reward pedestal, while its own type is not in the build.
struct PlainBossChest : eng::Instance {
    TOWER_OBJECT(obj_Boss_Chest)
};

class BossWorld : public support::TestWorld {
protected:
    // Every sprite of the game's table with its geometry (a size the game leaves open is a 16 x 16 box), as
    // the game's start-up gives it before the painters fill in pixels.
    static void load_sprite_table() {
        for (size_t i = 0; i < game::kSpriteCount; ++i) {
            const game::SpriteEntry& s = game::kSprites[i];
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

    void SetUp() override {
        fresh_state();
        fresh_data_dir("tower_bosses");
        eng::set_os_type_override(eng::OsType::Windows);
        game::global.characterSelected = 0;
        game::set_master_pools();
        game::reset_run_pools();
        load_sprite_table();
        game::register_player_art();
        game::register_exit_sprite_geometry();
        game::register_boss_sprite_geometry();

        game::register_objects(reg);
        if (!reg.get(game::obj::obj_Boss_Chest)) reg.add<PlainBossChest>();
        ASSERT_TRUE(reg.finalize());
        make_world();
        w->hooks.globals = [](eng::Archive& a) { game::global.fields(a); };
        game::RoomTable rooms = game::named_rooms();
        game::install_dungeon_rooms(rooms);
        game::install_exit_rooms(rooms);
        game::install_bosskey_rooms(rooms);
        game::install_player_rooms(rooms);
        game::install_run_camera(rooms);
        rooms[game::rm::room_Title].instances.clear();
        for (eng::RoomDef& r : rooms)
            if (r.index >= 0) w->add_room(std::move(r));
        eng::audio::reset();
        eng::audio::install(*w);
        w->start(game::rm::room_Title);
    }
    void TearDown() override {
        eng::audio::reset();
        TestWorld::TearDown();
        eng::set_os_type_override(std::nullopt);
    }

    // A run as the game starts one: room_RunStart, then the first floor's start room.
    game::obj_Jugador* start_run() {
        w->room_goto(game::rm::room_RunStart);
        w->settle();
        w->settle();
        player = eng::instance_find<game::obj_Jugador>();
        return player;
    }
    game::control_Dungeon& floor() { return *game::dungeon(); }

    void go(int room) {
        w->room_goto(room);
        w->settle();
    }
    void frame() {
        eng::input().begin_frame(eng::RawInput{});
        w->frame();
        w->settle();
    }
    void frames(int n) {
        for (int k = 0; k < n; ++k) frame();
    }
    // Runs frames until `done` holds or `limit` frames have passed; answers whether it held.
    template <class F>
    bool frames_until(F done, int limit) {
        for (int k = 0; k < limit; ++k) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    // A sound the game plays, made for the test when the bank does not hold it yet.
    static void ensure_sound(int index, bool music) {
        if (eng::audio::sound_exists(index)) return;
        if (music)
            eng::audio::add_music("test_track_" + std::to_string(index), index, eng::audio::MusicStyle{});
        else
            eng::audio::add_sfx("test_sound_" + std::to_string(index), index, eng::audio::SfxKind::PowerUp);
    }
    void write_save(const std::string& text) {
        std::string path = (dir / "save.ini").string();
        ASSERT_TRUE(eng::write_file_atomic(path, text.data(), text.size()));
        eng::ini_forget_cache();
    }

    game::obj_Jugador* player = nullptr;
};

}  // namespace bosstest
