/*
 * Runs the fade that closes a run, then its bookkeeping. create() clears the sticks and enemies,
 * draw() advances Alpha and destroys the instance once it reaches 1, and destroy() does the rest
 * in a fixed order. What is needed from the player and the floor is read before the run's
 * instances are swept, and the room change comes last.
 */
#include "frontend/fx_Game_End.hpp"

#include <vector>

#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "player/obj_Jugador.hpp"
#include "player/run_sweep.hpp"
#include "rooms_index.hpp"

namespace game {

// A crown_taken of 1 with floor type 11 gives cutscene06. The same floor without the crown, or the
// crown on an unlisted floor type such as 3, gives the game-over room.
int run_end_next_room(double crown_taken, double floor_type) {
    if (eng::neq(crown_taken, 1)) return rm::room_GameOver;
    if (eng::eq(floor_type, 6)) return rm::cutscene05;
    if (eng::eq(floor_type, 11)) return rm::cutscene06;
    if (eng::eq(floor_type, 12)) return rm::cutscene01_04;
    return rm::room_GameOver;
}

// Ids of 0 or below count as empty slots: {5, 0, -1, 12} gives "-1|5|12|", and an empty list gives
// "-1|".
std::string held_items_text(const std::vector<double>& held) {
    std::string text = "-1|";
    for (double id : held)
        if (id > 0) text += eng::string(id) + "|";
    return text;
}

void fx_Game_End::create() {
    Alpha = -2;
    Aumento = 0.01;
    // Over everything in the room and its flashes, under the unlock notices, which stay readable.
    depth = -1050;
    for (eng::ObjIndex stick : {obj::controlador_Movimiento, obj::controlador_Disparo})
        eng::world().with(stick, [](eng::Instance& s) { eng::instance_destroy(s); });
    eng::world().with(obj::parent_Enemigo, [](eng::Instance& e) { eng::instance_destroy(e); });
}

void fx_Game_End::draw() {
    Alpha += Aumento;
    const eng::View& v = eng::view();
    eng::draw_set_colour(eng::c_black);
    // Alpha runs from -2, so the clamp holds the opacity at 0 until the clock passes zero; after
    // 250 frames it is about 0.5.
    eng::draw_set_alpha(eng::clamp(Alpha, 0, 1));
    eng::draw_rectangle(v.x - 20, v.y - 20, v.x + v.w + 20, v.y + v.h + 20, false);
    eng::draw_set_alpha(1);
    eng::draw_set_colour(eng::c_white);
    // 300 steps of a hundredth from -2 may land a hair below 1.
    if (Alpha > 1 || eng::eq(Alpha, 1)) eng::instance_destroy(this);
}

void fx_Game_End::destroy() {
    Globals& g = global;
    // 1.
    auto* player = eng::instance_find<obj_Jugador>(0);
    // Copied to a plain number because the player pointer is not to be used after the sweep.
    // Without a player it is 0, which leads to the game-over room.
    const double crown_taken = player ? player->crownTaken : 0;
    // 2, 3.
    auto* floor = eng::instance_find<control_Dungeon>(0);
    // A copy, not a reference, so the list does not depend on the floor instance; without a floor
    // it is empty.
    const std::vector<double> held = floor ? floor->Jugador_Items : std::vector<double>{};
    g.Jugador_Items_Obtenidos = held_items_text(held);
    save_write_carried_item(held);
    // 4.
    for (eng::ObjIndex t : {obj::obj_Jugador_Disparo, obj::obj_Jugador_Disparo_Fuego, obj::obj_Dummy})
        eng::world().with(t, [](eng::Instance& i) { eng::instance_destroy(i); });
    sweep_run_instances();
    // 5. Only a won adventure keeps the snapshot to continue from.
    if (!(g.Modo_Juego == "Normal" && eng::eq(g.Murkmaw_Dead, 1)))
        continue_snapshot_delete(kContinueSnapshot);
    // 6.
    if (eng::eq(crown_taken, 1)) eng::audio_stop_all();
    eng::room_goto(run_end_next_room(crown_taken, g.Mapa_Tipo));
}

void fx_Game_End::fields(eng::Archive& a) {
    a("Alpha", Alpha)("Aumento", Aumento);
}

}  // namespace game
