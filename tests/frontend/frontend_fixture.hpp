// A headless world for the front-end tests: a save file in a fresh folder, fresh globals and stand-in
// records, a Steam client that runs, the player and a companion as the real player with its events switched
// off, the floor controller with its duties switched off, the game's fade-out the menus wait for, and a
// stand-in type carrying the fields of the ghost rival.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets.hpp"
#include "core/fx_Transition_Out.hpp"
#include "core/globals.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/services/steam.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "frontend/frontend_fields.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "support/still_types.hpp"
#include "support/test_world.hpp"

namespace fetest {

// A Steam client that runs and remembers the achievements set.
struct RunningSteam : eng::SteamClient {
    std::vector<std::string> set;
    bool initialised() override { return true; }
    bool stats_ready() override { return true; }
    bool overlay_enabled() override { return true; }
    bool achievement_get(const std::string& n) override {
        for (auto& s : set)
            if (s == n) return true;
        return false;
    }
    void achievement_set(const std::string& n) override { set.push_back(n); }
};

// The player of this machine with its own behaviour switched off.
using TestPlayer = support::StillPlayer;
// A local co-op companion: performs the set-up for its own look; a player of its own type.
struct TestCompanion : TestPlayer {
    TOWER_OBJECT(obj_LocalPlayer)
};
// The ghost rival player.
struct TestGhost : eng::Instance, game::CharacterPerformer {
    TOWER_OBJECT(obj_EnemyPlayer)
};
// The floor controller with its duties switched off.
using TestFloor = support::StillFloor;

class FrontendWorld : public support::TestWorld {
protected:
    void SetUp() override {
        fresh_state();
        fresh_data_dir("tower_fe");
        eng::set_steam_client(&steam);
        eng::audio::reset();
        for (int snd : {game::snd::sndCharacterUnlocked, game::snd::snd_Error})
            if (!eng::audio::sound_exists(snd))
                eng::audio::add_sfx("test_sound_" + std::to_string(snd), snd, eng::audio::SfxKind::Blip);
        reg.add<TestPlayer>();
        reg.add<TestCompanion>();
        reg.add<TestGhost>();
        reg.add<TestFloor>();
        reg.add<game::fx_Transition_Out>();
        register_more(reg);
        ASSERT_TRUE(reg.finalize());
        make_world();
        add_rooms();
        w->start(0);
        eng::random_set_seed(777);
    }
    void TearDown() override {
        TestWorld::TearDown();
        eng::set_steam_client(nullptr);
    }
    virtual void register_more(eng::Registry&) {}
    virtual void add_rooms() {
        eng::RoomDef d;
        d.index = 0;
        d.name = "room_Test";
        w->add_room(d);
    }

    // A key of the save file as it stands on disk ("" when missing).
    std::string saved(const std::string& section, const std::string& key) {
        eng::ini_forget_cache();
        eng::ini_open("save.ini");
        std::string v = eng::ini_key_exists(section, key) ? eng::ini_read_string(section, key, "") : "";
        eng::ini_close();
        return v;
    }
    void save(const std::string& section, const std::string& key, const std::string& value) {
        eng::ini_open("save.ini");
        eng::ini_write_string(section, key, value);
        eng::ini_close();
    }

    RunningSteam steam;
};

}  // namespace fetest
