/*
 * Takes the player from one floor cell to another, by a slide or by a fade, with enter_cell doing
 * the shared part. The slide's alarm makes the move and sets s, after which step counts frames and
 * drawGui places the two kept pictures by that count. The fade does everything in its end-of-draw
 * event, moving once Alpha reaches its limit. When the slide meets a boss cell whose boss id is
 * not -1, it puts the old position back and leaves the move to a new fade.
 */
#include "dungeon/transitions.hpp"

#include <algorithm>

#include "assets.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/grid_queries.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {

// Lies above 1 so that the screen stays fully black for a while: at 0.1 a frame, black is reached
// on frame 10 and the fade ends on frame 15.
constexpr double kFadeEnd = 1.5;
constexpr double kFadeMargin = 20;  // the fade's rectangle reaches past the view on every side
constexpr double kBigRoomShift = 24;
constexpr double kJinglePriority = 10;
constexpr double kSlideDepth = 100;  // on the interface layer under the HUD and the menus

// The first index is the horizontal one and is tested first, so a target differing in both counts
// as a sideways move. From cell (4, 4), target (5, 4) gives "derecha"; the current cell itself
// gives an empty string.
std::string direction_to(double i, double j) {
    if (i < global.Posicion_i) return "izquierda";
    if (i > global.Posicion_i) return "derecha";
    if (j > global.Posicion_j) return "abajo";
    if (j < global.Posicion_j) return "arriba";
    return "";
}

bool big_room_cell(double code) {
    return eng::eq(code, CELL_BIG) || eng::eq(code, CELL_SPECIAL_30);
}

// The shared move: the player at the entry door, the target cell current, the generator seeded from it.
void enter_cell(eng::Instance& player, control_Dungeon& d, double i, double j) {
    // The direction is the difference between the target and the global position, so it must be
    // taken before that position is overwritten. Afterwards it would be empty, and the player
    // would keep the old room's coordinates.
    EntryPoint at = entry_point(direction_to(i, j), big_room_cell(d.cell(int(i), int(j))));
    if (at.known) {
        player.x = at.x;
        player.y = at.y;
    }
    global.Posicion_i = i;
    global.Posicion_j = j;
    reseed_for_cell(i, j);
}

// The jingle of the cell just entered, played once.
void play_jingle(double code) {
    int snd = -1;
    if (eng::eq(code, CELL_TREASURE) || eng::eq(code, CELL_TREASURE_REFUND)) snd = snd::snd_Room_Treasure;
    if (eng::eq(code, CELL_SHOP)) snd = snd::snd_Room_Shop;
    if (eng::eq(code, CELL_HEALTH_SHOP)) snd = snd::snd_Room_HealthShop;
    if (snd >= 0) eng::audio_play_sound(snd, kJinglePriority, false);
}

// A copy of the world's last drawn picture, of the window's size.
double capture_world() {
    // The caller owns the new surface and has to free it; the slide does so through release in
    // cleanUp.
    int s = eng::surface_create(eng::window_get_width(), eng::window_get_height());
    eng::surface_copy(s, 0, 0, eng::application_surface());
    return s;
}

// Resets the handle to -1 after freeing, so the member never keeps the number of a freed surface.
void release(double& picture) {
    if (eng::surface_exists(int(picture))) eng::surface_free(int(picture));
    picture = -1;
}

}  // namespace

// Moving "derecha" into a big room gives x = 194 - 24 = 170 and y = 164. An unknown direction
// returns known as false, and enter_cell then leaves the player's coordinates alone.
EntryPoint entry_point(const std::string& direction, bool big_room) {
    double out = big_room ? kBigRoomShift : 0;
    if (direction == "izquierda") return {432 + out, 164, true};
    if (direction == "derecha") return {194 - out, 164, true};
    if (direction == "abajo") return {312, 118 - out, true};
    if (direction == "arriba") return {312, 212 + out, true};
    return {};
}

// ---- the slide ----

void fxTransition2::create() {
    depth = kSlideDepth;
    eng::application_surface_draw_enable(false);
    if (obj_Jugador* p = player()) p->visible = false;
    alarm[kMoveStep] = 1;
    s = 0;
    sur_oldroom = sur_newroom = -1;
    // A 1280 x 720 window gives 0.5 for both factors.
    aspectH = 640.0 / eng::window_get_width();
    aspectV = 360.0 / eng::window_get_height();
}

void fxTransition2::alarmEvent(int n) {
    if (n != kMoveStep) return;
    currentframe = 0;
    maxframes = 20;
    // Lets the slide outlive the room change below; without it the instance would go with the old
    // room, before the new one could be pictured.
    persistent = true;
    // The frame drawn since the door touch, in which the player is already hidden.
    sur_oldroom = capture_world();
    obj_Jugador* p = player();
    control_Dungeon* d = dungeon();
    if (!p || !d) {
        eng::instance_destroy(*this);
        return;
    }
    Direccion = direction_to(i, j);
    ppi = global.Posicion_i;
    ppj = global.Posicion_j;
    enter_cell(*p, *d, i, j);
    double code = d->cell(int(i), int(j));
    int room = room_get_special();
    if (eng::eq(code, CELL_BOSS)) {
        if (eng::neq(d->Dungeon_Boss, -1)) {
            // A living boss is never slid into: the fade takes over and the player stays hidden until it
            // ends.
            global.Posicion_i = ppi;
            // The fade calls enter_cell again and derives its direction from the global position,
            // so the old cell has to be current until then.
            global.Posicion_j = ppj;
            auto* f = eng::world().create<fx_Transition_Room>(0, 0);
            if (f) {
                f->i = i;
                f->j = j;
            }
            eng::instance_destroy(*this);
            return;
        }
        // Only a boss id of -1 gets here, so the slide goes straight to the arena without the
        // introduction.
        room = eng::eq(global.Mapa_Tipo, 14) ? rm::room_Jefe_Mimic : rm::room_Jefe;
    }
    p->visible = true;
    eng::room_goto(room);
    play_jingle(code);
    // Starts the frame count in step and switches drawGui from the live picture to the kept ones.
    s = 1;
}

void fxTransition2::step() {
    if (eng::neq(s, 1)) return;
    currentframe += 1;
    // With maxframes at 20, count 20 is still shown and the slide is destroyed at 21.
    if (currentframe > maxframes) {
        eng::instance_destroy(*this);
        return;
    }
    // The new room's first drawn frame, with the player at its entry door.
    if (eng::eq(currentframe, 2)) sur_newroom = capture_world();
}

void fxTransition2::drawGui() {
    auto picture = [&](double surface, double px, double py) {
        if (eng::surface_exists(int(surface)))
            eng::draw_surface_ext(int(surface), px, py, aspectH, aspectV, 0, 0xFFFFFF, 1);
    };
    // Automatic drawing of the world is off since create, so until the move it has to be drawn
    // here or it would not be seen.
    if (eng::neq(s, 1)) {
        picture(eng::application_surface(), 0, 0);
        return;
    }
    // The new room's picture is taken at count 2, so the old one stands still until then.
    if (currentframe < 2) {
        picture(sur_oldroom, 0, 0);
        return;
    }
    bool across = Direccion == "derecha" || Direccion == "izquierda";
    double D = across ? eng::room_width() : eng::room_height();
    // Both pictures move by the same offset and stay D apart, so their edges meet. With D = 640
    // and an offset of 160, "derecha" puts the old one at -160 and the new one at 480.
    double offset = EaseOutCubic(currentframe, 0, D, maxframes);
    if (Direccion == "derecha") {
        picture(sur_oldroom, -offset, 0);
        picture(sur_newroom, D - offset, 0);
    } else if (Direccion == "izquierda") {
        picture(sur_oldroom, offset, 0);
        picture(sur_newroom, offset - D, 0);
    } else if (Direccion == "abajo") {
        picture(sur_oldroom, 0, -offset);
        picture(sur_newroom, 0, D - offset);
    } else if (Direccion == "arriba") {
        picture(sur_oldroom, 0, offset);
        picture(sur_newroom, 0, offset - D);
    }
}

void fxTransition2::cleanUp() {
    release(sur_oldroom);
    release(sur_newroom);
    eng::application_surface_draw_enable(true);
}

void fxTransition2::fields(eng::Archive& a) {
    // The pictures belong to the graphics system and are not kept: a restored slide draws none.
    a("i", i)("j", j)("s", s)("currentframe", currentframe)("maxframes", maxframes)("Direccion", Direccion);
    a("aspectH", aspectH)("aspectV", aspectV)("ppi", ppi)("ppj", ppj);
}

// ---- the fade ----

void fx_Transition_Room::drawEnd() {
    Alpha += Aumento;
    const eng::View& v = eng::view();
    double alpha = eng::draw_get_alpha();
    int colour = eng::draw_get_colour();
    eng::draw_set_alpha(std::min(Alpha, 1.0));
    eng::draw_set_colour(0);
    eng::draw_rectangle(v.x - kFadeMargin, v.y - kFadeMargin, v.x + v.w + kFadeMargin,
                        v.y + v.h + kFadeMargin, false);
    eng::draw_set_alpha(alpha);
    eng::draw_set_colour(colour);
    // Repeated additions of 0.1 need not land exactly on 1.5; the small tolerance keeps a rounding
    // shortfall from costing an extra frame.
    if (Alpha < kFadeEnd - 0.00001) return;

    // Comes before the check for player and dungeon, so the fade ends even when one is missing and
    // no move follows.
    eng::instance_destroy(*this);
    obj_Jugador* p = player();
    control_Dungeon* d = dungeon();
    if (!p || !d) return;
    p->visible = true;
    enter_cell(*p, *d, i, j);
    double code = d->cell(int(i), int(j));
    int room = room_get_special();
    // A boss id other than -1 leads to the introduction room, whose controller picks the arena
    // later.
    if (eng::eq(code, CELL_BOSS))
        room = eng::neq(d->Dungeon_Boss, -1) ? rm::room_Transicion_Jefe : rm::room_Jefe;
    eng::room_goto(room);
    play_jingle(code);
}

void fx_Transition_Room::fields(eng::Archive& a) {
    a("i", i)("j", j)("Alpha", Alpha)("Aumento", Aumento);
}

}  // namespace game
