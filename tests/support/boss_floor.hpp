// A floor boss in tests that run the whole game: a seeded run from the boot moved on to a floor type with the
// boss key in hand, the way into the boss cell through its introduction, and the pause menu's SAVE ME, with
// the player kept whole and untouchable on every frame.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bosses/parent_Jefe.hpp"
#include "core/boot.hpp"
#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/floor_advance.hpp"
#include "dungeon/grid_queries.hpp"
#include "engine/core/api.hpp"
#include "engine/input/input.hpp"
#include "loot/trophy.hpp"
#include "objects.hpp"
#include "player/control_UI.hpp"
#include "player/obj_Boton_Opciones_Ingame_Reiniciar.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/floor_walk.hpp"
#include "support/whole_game.hpp"

namespace bossfloor {

class FloorRun : public wholegame::WholeGame {
protected:
    void step(const eng::RawInput& in = {}) { unhurt_frame(in); }
    floorwalk::FloorWalk walk{[this](const eng::RawInput& in) { step(in); }};

    // A seeded run of `mode` on Normal from the boot, moved on to a floor of `type` as a developer would,
    // with the boss key handed over and the player's fire made stronger (so that the fights stay short).
    // `character` is the playing character (-1: the game's own choice).
    void start_floor(double type, const std::string& mode = "Normal", double character = -1) {
        w->start(game::rm::room_Logo);
        game::new_game();
        if (character >= 0) game::global.characterSelected = character;
        game::global.Modo_Juego = mode;
        game::global.Modo_Dificultad = "Normal";
        eng::room_goto(game::rm::init_Game);
        w->settle();
        game::dungeon_goto_level(type, 1);
        w->settle();
        game::global.Modo_Challenge = -1;
        ASSERT_EQ(game::global.Mapa_Tipo, type);
        ASSERT_NE(game::player(), nullptr);
        game::player()->bosskey = 1;
        game::player()->Fuerza = 20;
    }
    // Into the boss cell as its door leads there (the door's own room change), the introduction, and the
    // arena (`arena`, when given, is the room expected after the introduction).
    void to_the_boss(int arena = -1) {
        for (int n = 0; n < 5; ++n) step();
        const floorwalk::Cell boss = walk.find_code(game::CELL_BOSS);
        ASSERT_GE(boss.i, 0);
        game::goto_room(boss.i, boss.j);
        for (int n = 0; n < 200 && w->room() != game::rm::room_Transicion_Jefe; ++n) step();
        ASSERT_EQ(w->room(), game::rm::room_Transicion_Jefe);
        for (int n = 0; n < 400 && w->room() == game::rm::room_Transicion_Jefe; ++n) step();
        if (arena >= 0) {
            ASSERT_EQ(w->room(), arena);
        } else {
            ASSERT_NE(w->room(), game::rm::room_Transicion_Jefe);
        }
        for (int n = 0; n < 60 && walk.in_transition(); ++n) step();
    }
    // SAVE ME from the pause menu, clicked as the player does: back in the floor's start room.
    void save_me() {
        game::toggle_pause();
        for (int n = 0; n < 60; ++n) step();
        game::obj_Boton_Opciones_Ingame_Reiniciar* b = nullptr;
        eng::with<game::obj_Boton_Opciones_Ingame_Reiniciar>(
            [&](game::obj_Boton_Opciones_Ingame_Reiniciar& i) {
                if (eng::eq(i.index, game::obj_Boton_Opciones_Ingame_Reiniciar::kSaveMe)) b = &i;
            });
        ASSERT_NE(b, nullptr);
        eng::RawInput in;
        in.pointer[0].gui_x = b->x;
        in.pointer[0].gui_y = b->y;
        step(in);
        in.pointer[0].down[0] = true;
        step(in);
        in.pointer[0].down[0] = false;
        for (int n = 0; n < 120 && w->room() != game::rm::room_Inicial; ++n) step(in);
        ASSERT_EQ(w->room(), game::rm::room_Inicial);
        for (int n = 0; n < 60 && walk.in_transition(); ++n) step();
    }
    // The player's own fire at the newest boss until none is left (or `done`), from 40 px to its side, the
    // side toward the room's middle, a little above or below it toward the room's middle too. `look` looks
    // at each frame after it ran.
    void fight(int limit, const std::function<void()>& look = {}, const std::function<bool()>& done = {}) {
        for (int n = 0; done ? !done() : !game::bosses().empty(); ++n) {
            ASSERT_LT(n, limit) << "the boss outlasted the fight";
            floorwalk::FloorWalk::clear_ordinary_enemies();
            eng::RawInput in;
            if (!game::bosses().empty()) {
                game::parent_Jefe* b = game::bosses().back();
                game::obj_Jugador* p = game::player();
                const bool left = b->x > 320;
                p->x = p->xprevious = b->x + (left ? -40 : 40);
                p->y = p->yprevious = b->y + (b->y > 180 ? -6 : 6);
                in.key_down[int(left ? p->tecla_Disparo_Derecha : p->tecla_Disparo_Izquierda)] = true;
            }
            step(in);
            if (look) look();
        }
    }
    // The boss's portal: it arms once the player stands off it after its grace time, then the player stands
    // on it until it takes them on to a floor of `type` (or 600 frames pass).
    void take_portal(double type) {
        eng::Instance* portal = eng::instance_find(game::obj::objPortalTeleport, 0);
        ASSERT_NE(portal, nullptr);
        game::player()->x = game::player()->xprevious = portal->x + 12;
        game::player()->y = game::player()->yprevious = portal->y + 60;
        for (int n = 0; n < 70; ++n) step();
        for (int n = 0; n < 600 && !eng::eq(game::global.Mapa_Tipo, type); ++n) {
            if (game::obj_Jugador* p = game::player(); p && eng::instance_exists(portal->id)) {
                p->x = p->xprevious = (portal->bbox().left + portal->bbox().right) / 2;
                p->y = p->yprevious = (portal->bbox().top + portal->bbox().bottom) / 2 - 3;
            }
            step();
        }
    }
    // The player walks onto the trophy with the movement keys and takes it once its wait is over; answers
    // the frames that passed between its drop and the take.
    template <class T>
    int take_trophy() {
        T* t = eng::instance_find<T>();
        EXPECT_NE(t, nullptr);
        if (!t) return -1;
        const double tx = t->x, ty = t->y;
        int n = 0;
        while (eng::instance_exists(T::kIndex) && n < 900) {
            ++n;
            eng::RawInput in;
            game::obj_Jugador* p = game::player();
            if (!p) break;
            // Kept away until its wait is over, then straight onto it.
            const bool wait = t->alarm[game::Trophy::kAlarmUntouchable] > 30;
            const double gx = wait ? tx - 80 : tx, gy = ty;
            if (p->x < gx - 2) in.key_down[int(p->tecla_Derecha)] = true;
            if (p->x > gx + 2) in.key_down[int(p->tecla_Izquierda)] = true;
            if (p->y < gy - 2) in.key_down[int(p->tecla_Abajo)] = true;
            if (p->y > gy + 2) in.key_down[int(p->tecla_Arriba)] = true;
            step(in);
        }
        EXPECT_FALSE(eng::instance_exists(T::kIndex)) << "the trophy was not taken";
        return n;
    }
};

}  // namespace bossfloor
