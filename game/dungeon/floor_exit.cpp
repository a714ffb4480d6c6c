/*
 * Carries an exit from hidden to shown, armed and warping. The step event makes each change except
 * the last, which the player's touch makes by setting Warp; the step then waits for the fade-out
 * to vanish before it calls the derived class's advance.
 */
#include "dungeon/floor_exit.hpp"

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "frontend/challenge_catalogue.hpp"
#include "loot/chests.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {

// The boss reward pedestal stands in the two ordinary boss arenas once they are clear.
void place_boss_reward() {
    const int room = eng::world().room();
    if (room != rm::room_Jefe && room != rm::room_Jefe_Amarillo) return;
    if (eng::eq(global.Mapa_Tipo, 14)) return;
    // exit_step may call this twice for one exit, on showing and on arming; this test keeps the
    // second call from adding another chest.
    if (eng::instance_exists(obj::obj_Boss_Chest)) return;
    create_boss_chest(240, 162);
}

}  // namespace

void FloorExit::exit_create(double grace_frames) {
    visible = false;
    image_speed = 0.2;
    alarm[kGraceTimer] = grace_frames;
}

bool FloorExit::exits_closed_by_run() {
    const Globals& g = global;
    const bool challenge = eng::eq(g.Modo_Challenge_Activo, 1);
    // On type 6 a challenge closes the exit unless its "basement" entry is 1; a run without a
    // challenge is unaffected.
    if (eng::eq(g.Mapa_Tipo, 6) && challenge &&
        !eng::eq(get_challenge(g.Modo_Challenge, "basement").num(), 1))
        return true;
    if (eng::eq(g.Mapa_Tipo, 11) && (challenge || g.Modo_Sub_Juego == "Daily")) return true;
    return false;
}

void FloorExit::exit_step(bool pedestal) {
    if (exits_closed_by_run()) return;
    if (!visible && eng::instance_number(obj::parent_Enemigo) == 0) {
        visible = true;
        if (pedestal) place_boss_reward();
    }
    // This reads the visible flag just set above, so an exit can show and arm in one step when the
    // player is already far enough away.
    if (eng::neq(Activado, 1) && visible && distance_to_object(obj::obj_Jugador) > 10) {
        Activado = 1;
        if (pedestal) place_boss_reward();
    }
    if (eng::eq(Warp, 1) && !eng::instance_exists(obj::fx_Transition_Out)) advance();
}

void FloorExit::onPlayer(obj_Jugador& player) {
    if (eng::neq(Activado, 1) || eng::eq(Warp, 1) || alarm[kGraceTimer] > 0) return;
    // The fade-out is created before Warp is set, so exit_step cannot find Warp at 1 before the
    // fade has existed.
    eng::instance_create(0, 0, obj::fx_Transition_Out);
    Warp = 1;
    player.Tiempo_Anuncio = player.Tiempo_Objetivo;
}

void FloorExit::fields(eng::Archive& a) {
    a("Activado", Activado)("Warp", Warp);
}

}  // namespace game
