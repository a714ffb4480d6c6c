// A headless world for the core services: their object types, types at the indices they look for (the
// player, the floor controller, an enemy, a door and the sliding transition without their behaviour;
// stand-ins of the shadow enemy, the crawling Skeleton King and the item chest), the character notices, the
// rooms they tell apart, the sounds in the bank, fresh globals and mixer, and a data folder of its own per
// test.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/lighting_art.hpp"
#include "core/music_tracks.hpp"
#include "core/objCharacterUnlock.hpp"
#include "core/register_services.hpp"
#include "core/services_fields.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/services/dialog.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "loot/chests.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "player/parent_Jugador.hpp"
#include "player/register_player.hpp"
#include "rooms_index.hpp"
#include "support/still_types.hpp"
#include "support/test_world.hpp"

namespace servtest {

// The player and the floor controller with their fields but without their own behaviour (the floor shows
// its minimap).
using Player = support::StillPlayer;
using Floor = support::StillFloorShowingMap;
// An enemy of the game's enemy base without its behaviour; the shadow enemy, whose type is not in the game
// yet, as one of them.
struct Enemy : game::parent_Enemigo {
    void create() override {}
    void beginStep() override {}
    void alarmEvent(int) override {}
    void endStep() override {}
    void destroy() override {}
    void draw() override {}
    void leftHeld() override {}
};
struct Shadow : Enemy {
    TOWER_OBJECT(obj_Shadow_Spawn)
};
using Door = support::StillDoor;
struct Crawl : eng::Instance, game::SkeletonCrawlFields {
    TOWER_OBJECT(objJefeSkeletonKingCrawl)
};
// The item chest: its type is not in the game yet.
struct Chest : eng::Instance, game::ItemChestFields {
    TOWER_OBJECT(obj_Cofre_General)
};
using Transition = support::StillTransition;

class ServicesWorld : public support::TestWorld {
protected:
    static constexpr int kRoom = 0;

    void SetUp() override {
        fresh_state();
        fresh_data_dir("tower_services");
        eng::audio::reset();
        eng::audio::set_device_active(false);
        game::register_core_sounds();
        game::paint_lighting_sprites();
        reg.add<game::parent_Jugador>();
        reg.add<Player, game::parent_Jugador>();
        reg.add<Floor>();
        add_enemy_types(reg);
        reg.add<game::objCharacterUnlock>();
        reg.add<Chest>();
        reg.add<Door>();
        reg.add<Crawl>();
        reg.add<Transition>();
        game::register_core_services(reg);
        ASSERT_TRUE(reg.finalize());
        make_world();
        eng::audio::install(*w);
        add_room(kRoom, "room_Test");
        for (int r :
             {game::rm::room_Normal, game::rm::room_Inicial, game::rm::room_Bigger, game::rm::room_Bosskey,
              game::rm::room_Transicion_Jefe, game::rm::room_Arcade, game::rm::room_Rush,
              game::rm::room_Jefe_Murkmaw, game::rm::room_GameOver, game::rm::room_Title})
            add_room(r, "room_" + std::to_string(r), 640, 360);
        w->start(kRoom);
        floor = w->create<Floor>(0, 0);
        eng::random_set_seed(777);
    }
    void TearDown() override {
        eng::set_modal_host({});
        eng::audio::reset();
        TestWorld::TearDown();
    }
    // Plain stand-ins of an enemy and of the shadow enemy; a test that needs the real kinds registers them.
    virtual void add_enemy_types(eng::Registry& r) {
        r.add<Enemy>();
        r.add<Shadow, Enemy>();
    }
    void add_room(int index, const std::string& name, double width = 320, double height = 180,
                  int colour = 0) {
        eng::RoomDef d;
        d.index = index;
        d.name = name;
        d.width = width;
        d.height = height;
        d.background_colour = colour;
        w->add_room(d);
    }
    void frame(int n = 1, const eng::RawInput& raw = {}) {
        for (int i = 0; i < n; ++i) {
            eng::input().begin_frame(raw);
            w->frame();
        }
    }
    // One frame with these keys going down (and held), then one with every key up.
    void press(std::vector<int> keys) {
        eng::RawInput raw;
        for (int k : keys) {
            raw.key_down[k] = true;
            raw.key_events.push_back(k);
        }
        frame(1, raw);
        frame(1);
    }
    // Each prompt asked from now on is answered with the next of these texts and Enter (an empty optional
    // cancels it with Escape); a prompt beyond them sees the window close.
    void answer_prompts(std::vector<std::optional<std::string>> answers) {
        prompts = 0;
        auto frames = std::make_shared<std::deque<eng::RawInput>>();
        for (const auto& a : answers) {
            eng::RawInput typed, go, up;
            if (a) typed.text = *a;
            int key = a ? eng::vk::enter : eng::vk::escape;
            go.key_events = {key};
            go.key_down[key] = true;
            frames->push_back(typed);
            frames->push_back(go);
            frames->push_back(up);
        }
        eng::ModalHost h;
        h.poll = [this, frames](eng::RawInput& raw) {
            if (frames->empty()) return false;
            raw = frames->front();
            frames->pop_front();
            if (!raw.key_events.empty()) ++prompts;
            return true;
        };
        eng::set_modal_host(std::move(h));
    }
    // The code and the seed of the current cell (the grid's first cell), the items the player holds.
    void cell(double code, double seed = 0) {
        floor->Dungeon[0][0] = code;
        floor->Dungeon_Seed[0][0] = seed;
    }
    std::vector<double>& held() { return floor->Jugador_Items; }

    int prompts = 0;  // prompts answered or cancelled
    Floor* floor = nullptr;
};

}  // namespace servtest
