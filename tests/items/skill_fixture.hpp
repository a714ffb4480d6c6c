// The active items in the whole game: a developer run (`--run 0`) booted into the tower's first room, where
// each case lays out a small room (two walkers, optionally a boss, pedestals with their floor records,
// props, doors) around the player and uses an active item through get_skill.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "bosses/spawn_boss.hpp"
#include "core/globals.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/gfx.hpp"
#include "game.hpp"
#include "loot/item_pedestal.hpp"
#include "objects.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/whole_game.hpp"

namespace skilltest {

inline game::LaunchOptions developer_run() {
    game::LaunchOptions opt;
    opt.headless = true;
    opt.developer_run = true;
    opt.developer_character = 0;
    return opt;
}

class SkillRoom : public wholegame::WholeGame {
public:
    static constexpr double kPlayerX = 300, kPlayerY = 160;
    // Where the two walkers stand.
    static constexpr double kWalkerX[2] = {220, 400}, kWalkerY[2] = {130, 200};

protected:
    void SetUp() override {
        make_game("tower_active_items", 7, developer_run());
        eng::gfx::install(*w);
        w->start(game::rm::room_Logo);
        // Through the logo (and any intro cutscene, skipped with two taps) into the first floor.
        for (int k = 0; k < 900 && eng::room() != game::rm::room_Inicial; ++k) {
            const bool cutscene = w->room_name(eng::room()).rfind("cutscene", 0) == 0;
            eng::RawInput tap;
            tap.pointer[0].down[0] = cutscene && k % 2 == 0;
            frame(tap);
        }
        ASSERT_EQ(eng::room(), game::rm::room_Inicial);
        for (int k = 0; k < 120; ++k) frame();
        ASSERT_NE(game::player(), nullptr);
    }

public:
    game::obj_Jugador* p() { return game::player(); }
    game::control_Dungeon* floor() { return game::dungeon(); }

    // Everything a case may leave, removed without its destroy event (no deaths, no blasts).
    void wipe() {
        static const eng::ObjIndex kinds[] = {
            game::obj::parent_Enemigo,
            game::obj::parent_Pickup,
            game::obj::objBomb,
            game::obj::objBombExplosion,
            game::obj::objExperienceOrb,
            game::obj::obj_Vasija,
            game::obj::obj_Rocas,
            game::obj::obj_Skeletons,
            game::obj::obj_Pinchos,
            game::obj::obj_Bloqueador,
            game::obj::parent_Bullet,
            game::obj::obj_Jugador_Disparo_Fuego,
            game::obj::objFallingRock,
            game::obj::obj_Dummy,
            game::obj::objPlayerClone,
            game::obj::obj_Jugador_Chaos_Zone,
            game::obj::obj_Jugador_Totem_Vortex,
            game::obj::obj_Jugador_Rocket,
            game::obj::obj_Cofre_General,
            game::obj::obj_Cofre_Tesoro,
            game::obj::obj_Cofre_Tienda,
            game::obj::obj_Cofre_Health,
            game::obj::obj_Cofre_Arcade,
            game::obj::obj_Boss_Chest,
            game::obj::obj_Cofre_Tesoro_Random,
            game::obj::obj_Cofre_Pickup,
            game::obj::obj_Mimic,
            game::obj::obj_Decoracion,
        };
        for (eng::ObjIndex k : kinds) {
            std::vector<eng::Instance*> all;
            eng::with(k, [&](eng::Instance& i) { all.push_back(&i); });
            for (eng::Instance* i : all)
                if (i->alive()) w->destroy(i, false);
        }
    }

    // The room of one case: the player in the middle with fresh numbers, 20 coins, two sturdy walkers.
    void lay_out() {
        wipe();
        game::obj_Jugador* j = p();
        j->x = kPlayerX;
        j->y = kPlayerY;
        j->HP = j->HP_Max = 10;
        j->Fuerza = 2;
        j->Cadencia_Disparo = 4.5;
        j->alarm.fill(-1);
        j->Rockets = 0;
        j->Friends = {-1};
        j->FriendsSPR = {-1};
        j->AbsorbedItems = {-1};
        j->Bonus_Phantom_Shield_Activo = 0;
        j->Bonus_Magic_Shield = 0;
        j->Bonus_Sacrificio = 4;
        j->temp_Fuerza = j->temp_Cadencia_Disparo = j->temp_Strike = j->Fuerza_Temporal = 0;
        j->Rafaga = j->Cantidad_Disparos = j->Bonus_100Punch = j->Pray = 0;
        j->bombs = 12;
        j->Level = 1;
        game::global.Jugador_Monedas = 20;
        game::global.NETWORKING = 0;
        game::global.NETWORK_HOST = -1;
        *game::held_items() = {0};
        walkers.clear();
        for (int k = 0; k < 2; ++k) {
            game::parent_Enemigo* e = game::enemy_create(kWalkerX[k], kWalkerY[k], 0);
            ASSERT_NE(e, nullptr);
            e->HP = e->Max_HP = 100;
            walkers.push_back(e->id);
        }
    }

    // A boss beside the walkers; answers its id.
    double add_boss() {
        game::spawn_boss(320, 110, 0);
        double id = -1;
        eng::with(game::obj::parent_Jefe, [&](eng::Instance& b) { id = b.id; });
        return id;
    }
    // A pedestal of that kind showing `item` (slot `slot` for the shops).
    game::ItemPedestal* pedestal(eng::ObjIndex kind, double x, double y, double item, double slot = 0) {
        auto* ped = dynamic_cast<game::ItemPedestal*>(eng::instance_create(x, y, kind));
        if (ped) {
            ped->ID = item;
            ped->My_ID = slot;
        }
        return ped;
    }

    eng::Instance* by_id(double id) {
        eng::Instance* i = eng::world().find(eng::InstanceId(id));
        return i && i->alive() ? i : nullptr;
    }
    game::parent_Enemigo* walker(int k) {
        return dynamic_cast<game::parent_Enemigo*>(by_id(walkers[size_t(k)]));
    }
    bool alive(double id) { return by_id(id) != nullptr; }
    int n(eng::ObjIndex obj) { return eng::instance_number(obj); }
    int enemy_count() { return n(game::obj::parent_Enemigo); }

    std::vector<double> walkers;
};

}  // namespace skilltest
