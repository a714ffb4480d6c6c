// A headless world for the room tests: the floor code's types, the spawn markers and the stairs, with fixture
// stand-ins for the other things a room holds (the player with its health, keys and boss key; enemies and a
// ghost player; a boss; chests, a coin and the breakable props that write the room memory; a bomb
// explosion), every room of the game, the run's pools, and a hand-made floor.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets.hpp"
#include "core/control_Chatbox.hpp"
#include "core/control_Debugger.hpp"
#include "core/globals.hpp"
#include "core/pools.hpp"
#include "core/register_presentation.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/control_Room.hpp"
#include "dungeon/control_floorDetails.hpp"
#include "dungeon/door_art.hpp"
#include "dungeon/grid_queries.hpp"
#include "dungeon/obj_Escaleras.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "dungeon/register_dungeon.hpp"
#include "dungeon/room_memory.hpp"
#include "dungeon/transitions.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "frontend/frontend_fields.hpp"
#include "items/register_items.hpp"
#include "loot/objBombExplosion.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "player/parent_Jugador.hpp"
#include "rooms/layouts_index.hpp"
#include "rooms/obj_Enemigo_Spawner.hpp"
#include "rooms/parent_Solid.hpp"
#include "rooms_index.hpp"
#include "support/still_types.hpp"
#include "support/test_world.hpp"

namespace roomtest {

using namespace game;

// The player, with its own behaviour switched off: it counts its hurts and the rooms it starts in. A 10 x 10
// box around its position.
struct Player : support::StillPlayer {
    int hurts = 0, room_starts = 0;
    void create() override {
        sprite_index = kPlayerSprite;
        persistent = true;
        keys = 0;
    }
    void draw() override { eng::Instance::draw(); }
    void userEvent(int n) override { hurts += n == 9; }
    void roomStart() override { ++room_starts; }
    static constexpr int kPlayerSprite = 9001;
};

using Marker = obj_Enemigo_Spawner;

// Enemies that stand still: the walker every catalogue kind is made as, the ghost player and the
// challenge slime.
template <eng::ObjIndex I>
struct StillEnemy : parent_Enemigo {
    static constexpr eng::ObjIndex kIndex = I;
    static constexpr const char* kName = "StillEnemy";
    void beginStep() override {}
    void step() override {}
    void endStep() override {}
    void destroy() override {}
};
using Enemy = StillEnemy<obj::obj_Skeleton>;
using GhostPlayer = StillEnemy<obj::obj_EnemyPlayer>;
using ChallengeSlime = StillEnemy<obj::obj_ChallengeSlime>;
// A boss takes its id from the floor's boss id while it is made.
template <eng::ObjIndex I>
struct Boss : StillEnemy<I> {
    void create() override {
        StillEnemy<I>::create();
        this->ID = dungeon()->Dungeon_Boss;
        this->IsBoss = 1;
    }
};
// The boss objects of bosses 4, 12, 98 and 99.
using GreenSlime = Boss<obj::obj_Jefe_GreenSlime>;
using Gigadusa = Boss<obj::objJefeGigadusa>;
using MurkmawFinal = Boss<obj::obj_Jefe_MurkmawFinal>;
using Murkmaw = Boss<obj::obj_Jefe_Murkmaw>;

// The things of the room memory, each writing its record as the real ones do.
template <class Self>
struct Remembered : eng::Instance {
    double Posicion_i = -1, Posicion_j = -1;
    void create() override {
        Posicion_i = global.Posicion_i;
        Posicion_j = global.Posicion_j;
    }
};
struct ItemChest : Remembered<ItemChest>, ItemChestFields {
    TOWER_OBJECT(obj_Cofre_General)
    void roomEnd() override { room_memory_append_item_chest(Posicion_i, Posicion_j, x, y, ID, locked); }
};
struct GoldChest : Remembered<GoldChest> {
    TOWER_OBJECT(objCofreMiniGold)
    bool opened = false;
    void roomEnd() override {
        if (!opened) room_memory_append(object_index, Posicion_i, Posicion_j, x, y);
    }
};
struct BlueChest : GoldChest {
    TOWER_OBJECT(objCofreMiniBlue)
};
struct ExperienceChest : GoldChest {
    TOWER_OBJECT(objCofreMiniExperience)
};
struct Coin : Remembered<Coin> {
    TOWER_OBJECT(obj_Moneda)
    void roomEnd() override { room_memory_append(object_index, Posicion_i, Posicion_j, x, y); }
};
struct PriceStand : eng::Instance {
    TOWER_OBJECT(obj_Cofre_Pickup)
};
using Stairs = obj_Escaleras;
// A breakable prop records itself when destroyed while a player exists (a pot by its cell's corner).
struct Rocks : Remembered<Rocks> {
    TOWER_OBJECT(obj_Rocas)
    void destroy() override {
        if (eng::instance_exists(obj::obj_Jugador))
            room_memory_append(object_index, Posicion_i, Posicion_j, x, y);
    }
};
struct Pot : Remembered<Pot> {
    TOWER_OBJECT(obj_Vasija)
    void create() override {
        Remembered::create();
        x += 12;
        y += 12;
    }
    void destroy() override {
        if (eng::instance_exists(obj::obj_Jugador))
            room_memory_append(object_index, Posicion_i, Posicion_j, x - 12, y - 12);
    }
};
// A bomb blast without its behaviour.
struct Explosion : objBombExplosion {
    static constexpr int kSprite = 9002;  // a 40 x 40 blast around its position
    void create() override { sprite_index = kSprite; }
    void step() override {}
    void animationEnd() override {}
};

class RoomWorld : public support::TestWorld {
protected:
    void SetUp() override {
        fresh_state();
        set_master_pools();
        reset_run_pools();
        eng::audio::reset();
        for (int snd :
             {snd::snd_Room_Treasure, snd::snd_Room_Shop, snd::snd_Room_HealthShop, snd::snd_Puerta_Abrir,
              snd::sndDoorUnlock, snd::sndDoorLocked, snd::snd_Error, snd::sprSpikeBlockHit})
            if (!eng::audio::sound_exists(snd))
                eng::audio::add_sfx("test_sound_" + std::to_string(snd), snd, eng::audio::SfxKind::Blip);
        add_sprite(Player::kPlayerSprite, 10, 10, 5, 5);
        register_door_sprite_geometry();
        add_sprite(Explosion::kSprite, 40, 40, 20, 20);

        reg.add<parent_Jugador>();
        reg.add<Player, parent_Jugador>();
        reg.add<Marker>();
        reg.add<parent_Enemigo, objEntity>();
        reg.add<Enemy, parent_Enemigo>();
        reg.add<GhostPlayer, parent_Enemigo>();
        reg.add<ChallengeSlime, parent_Enemigo>();
        reg.add<GreenSlime, parent_Enemigo>();
        reg.add<Gigadusa, parent_Enemigo>();
        reg.add<MurkmawFinal, parent_Enemigo>();
        reg.add<Murkmaw, parent_Enemigo>();
        reg.add<ItemChest>();
        reg.add<GoldChest>();
        reg.add<BlueChest, GoldChest>();
        reg.add<ExperienceChest, GoldChest>();
        reg.add<Coin>();
        reg.add<PriceStand>();
        reg.add<Stairs>();
        reg.add<Rocks>();
        reg.add<Pot>();
        reg.add<Explosion>();
        reg.add<control_Chatbox>();
        reg.add<control_Debugger>();
        register_core_presentation(reg);
        register_item_objects(reg);
        reg.add<parent_Solid>();  // the doors' family (the rooms register it in the game)
        register_dungeon_objects(reg);
        register_more(reg);
        ASSERT_TRUE(reg.finalize());
        make_world();
        w->hooks.globals = [](eng::Archive& a) { global.fields(a); };
        RoomTable rooms = named_rooms();
        install_dungeon_rooms(rooms);
        for (eng::RoomDef& r : rooms)
            if (r.index >= 0) w->add_room(std::move(r));
        init_room_layouts();
        w->start(rm::room_Title);
        player = static_cast<Player*>(w->create(300, 160, obj::obj_Jugador));
        d = w->create<control_Dungeon>(0, 0);
        w->settle();
        plain_floor();
    }
    void TearDown() override {
        TestWorld::TearDown();
        // A slide still running when the world goes leaves the world's picture switched off the screen.
        eng::application_surface_draw_enable(true);
        eng::audio::reset();
    }

    virtual void register_more(eng::Registry&) {}

    static void add_sprite(int index, int w, int h, double xo, double yo, int frames = 1) {
        eng::SpriteInfo s;
        s.index = index;
        s.name = "test_sprite_" + std::to_string(index);
        s.frames = frames;
        s.width = w;
        s.height = h;
        s.xorig = xo;
        s.yorig = yo;
        s.bbox_left = s.bbox_top = 0;
        s.bbox_right = w - 1;
        s.bbox_bottom = h - 1;
        eng::sprites().add(s);
    }

    // A hand-made floor of type 1: the start (5, 5); a normal room right of it (6, 5) with two enemies; a
    // big room below it (5, 6); nothing else. No enemy list anywhere else.
    void plain_floor() {
        for (auto& column : d->Dungeon) column.fill(CELL_EMPTY);
        for (auto& column : d->Dungeon_Visitado) column.fill(0);
        for (auto& column : d->Dungeon_Enemigos) column.fill("");
        d->Dungeon[5][5] = CELL_START;
        d->Dungeon[6][5] = CELL_NORMAL;
        d->Dungeon[5][6] = CELL_BIG;
        d->Dungeon_Enemigos[6][5] = "3|5|";
        d->Dungeon_Boss = 4;
        d->first_visit = 1;
        global.Mapa_Tipo = 1;
        global.Quality = 0;
        d->iri = d->irj = 5;
    }

    // Enters the room of cell (i, j) directly, as a transition leaves it: the player at (px, py), the cell
    // current, the generator seeded from it. Runs the room's first frame unless `frames` is 0.
    void enter(int i, int j, int room, double px = 312, double py = 168, int frames = 1) {
        global.Posicion_i = i;
        global.Posicion_j = j;
        player->x = px;
        player->y = py;
        eng::random_set_seed(global.UNIQUE_MAP_SEED + d->Dungeon_Seed[i][j]);
        w->room_goto(room);
        w->settle();
        w->view = {0, 0, 640, 360, true};  // the whole room in view: enemies leaving the view are removed
        run(frames);
    }
    void run(int frames) {
        for (int f = 0; f < frames; ++f) {
            eng::input().begin_frame(eng::RawInput{});
            w->frame();
        }
    }
    control_Room* room_set_up() { return eng::instance_find<control_Room>(0); }
    obj_Puerta* door(const std::string& side) {
        obj_Puerta* found = nullptr;
        eng::with<obj_Puerta>([&](obj_Puerta& p) {
            if (p.Direccion == side) found = &p;
        });
        return found;
    }
    int count(eng::ObjIndex type) { return eng::instance_number(type); }
    // The chests standing in the room (the item chest and the small ones), each once.
    std::set<eng::Instance*> chests() {
        std::set<eng::Instance*> out;
        for (eng::ObjIndex t : {obj::obj_Cofre_General, obj::objCofreMiniGold, obj::objCofreMiniBlue,
                                obj::objCofreMiniExperience})
            eng::with(t, [&](eng::Instance& c) { out.insert(&c); });
        return out;
    }

    Player* player = nullptr;
    control_Dungeon* d = nullptr;
};

}  // namespace roomtest
