/*
 * Decides once, at creation, whether the trapdoor is open, from the saved wins and the current
 * floor, mode and cell. A touch on an open one starts the fade and sets Warp; step then waits for
 * the fade to vanish before changing floor. Leaving the room clears global.Mapa_Basement, which
 * makes any later creation come out unusable.
 */
#include "dungeon/obj_Puerta_Subterraneo.hpp"

#include <algorithm>
#include <cmath>

#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/exit_art.hpp"
#include "dungeon/floor_advance.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/draw_self.hpp"
#include "engine/store/archive.hpp"

namespace game {

double obj_Puerta_Subterraneo::frame_for_wins(double wins) {
    if (wins > 6) return kOpen;
    // Fractions round down and negative counts act as 0: 2.9 wins give frame 5, -1 gives frame 7.
    return 7 - std::max(0.0, std::floor(wins));
}

void obj_Puerta_Subterraneo::create() {
    sprite_index = spr::sprTrapdoor;
    image_speed = 0;
    image_index = frame_for_wins(save_read_trls());
    const Globals& g = global;
    control_Dungeon* d = dungeon();
    // Without a floor controller the cell cannot be checked, and the trapdoor counts as out of
    // use.
    const bool start_cell = d && eng::eq(d->cell(int(g.Posicion_i), int(g.Posicion_j)), CELL_START);
    const bool usable = eng::eq(g.Mapa_Tipo, 1) && eng::eq(g.Mapa_Nivel, 1) && g.Modo_Juego != "Arcade" &&
                        g.Modo_Juego != "Endless" && start_cell;
    if (!usable) image_index = kOutOfUse;
    if (eng::eq(g.Mapa_Basement, 0)) image_index = kOutOfUse;
    solid = !eng::eq(image_index, kOpen);
}

void obj_Puerta_Subterraneo::onPlayer(obj_Jugador&) {
    // Warp blocks a second fade while the player keeps touching the trapdoor.
    if (!eng::eq(image_index, kOpen) || solid || eng::eq(Warp, 1)) return;
    eng::instance_create(0, 0, obj::fx_Transition_Out);
    Warp = 1;
}

void obj_Puerta_Subterraneo::step() {
    if (eng::neq(Warp, 1) || eng::instance_exists(obj::fx_Transition_Out)) return;
    global.Mapa_Tipo = 7;
    global.Mapa_Nivel = 0;
    dungeon_next_level();
}

void obj_Puerta_Subterraneo::roomEnd() {
    global.Mapa_Basement = 0;
}

void obj_Puerta_Subterraneo::draw() {
    eng::draw_sprite_ext(sprite_index, kUnderlay, x, y, image_xscale, image_yscale, image_angle, image_blend,
                         image_alpha);
    eng::draw_self(*this);
}

void obj_Puerta_Subterraneo::fields(eng::Archive& a) {
    a("Warp", Warp);
}

}  // namespace game
