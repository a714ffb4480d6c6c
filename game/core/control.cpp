/*
 * Darkens the picture with one lighting overlay per frame, chosen by the current room. The two
 * room tests pick the branch, and each branch sets the blend mode it needs. The reset at the end
 * of draw gives normal blending back to whatever is drawn next.
 */
#include "core/control.hpp"

#include "assets.hpp"
#include "core/floorLighting.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "rooms_index.hpp"

namespace game {

bool is_front_end_room(int room) {
    for (int r :
         {rm::room_Title, rm::room_Modos_Juego, rm::room_Opciones, rm::room_Saving, rm::room_GamepadMapping,
          rm::room_Character_Select, rm::room_Challenge_Select, rm::room_Biblioteca, rm::room_Endless_Mode,
          rm::room_Pets, rm::room_DailyRun_Mode, rm::room_Ranking, rm::room_GameOver})
        if (r == room) return true;
    return false;
}

bool is_large_arena(int room) {
    return room == rm::room_Jefe_Murkmaw || room == rm::room_Jefe_BasementParty || room == rm::room_BossRush;
}

void control::create() {
    depth = -800;
    eng::instance_create<floorLighting>(0, 0);
}

void control::draw() {
    const int room = eng::room();
    // Leaves before the blend mode is touched, so there is nothing to restore on this path.
    if (room == rm::room_Arcade) return;
    constexpr int kTint = eng::make_colour_rgb(220, 220, 220);
    const double rw = eng::room_width(), rh = eng::room_height();
    if (is_front_end_room(room) || is_large_arena(room)) {
        // Subtracting takes the sprite's colour away from what is already drawn. The menus get two
        // such passes; an arena gets one and then its borders.
        eng::gpu_set_blendmode(eng::bm_subtract);
        eng::draw_sprite_ext(spr::spr_Fake_Lighting_High, 0, 0, 0, 1, 1, 0, kTint, 1);
        if (is_large_arena(room)) {
            // White taken away is black: the world outside the arena stays dark however the view moves.
            const int colour = eng::draw_get_colour();
            const double alpha = eng::draw_get_alpha();
            eng::draw_set_colour(0xFFFFFF);
            eng::draw_set_alpha(1);
            // Four strips of 200 pixels surround the room. In a room 640 wide the top one runs
            // from -200 to 840, and the side strips start at y 1, just below it.
            eng::draw_rectangle(-200, -200, rw + 200, 0, false);
            eng::draw_rectangle(-200, 1, 0, rh, false);
            eng::draw_rectangle(rw, 1, rw + 200, rh, false);
            eng::draw_rectangle(-200, rh, rw + 200, rh + 200, false);
            eng::draw_set_colour(colour);
            eng::draw_set_alpha(alpha);
        } else {
            eng::draw_sprite_ext(spr::spr_Fake_Lighting_High, 0, 0, 0, 1, 1, 0, kTint, 1);
        }
    } else if (room == rm::room_Bigger) {
        // The corner (128, 54) is also the top left limit that the camera keeps to in this room.
        eng::gpu_set_blendmode(eng::bm_normal);
        eng::draw_sprite_ext(spr::spr_Fake_Lighting_Bigger, 0, 128, 54, 1, 1, 0, kTint, 1);
    } else {
        // Every other room, the rush room included: the overlay moves with the view and covers all of it
        // (the boss introduction's view is wider than the 320 x 180 picture).
        eng::gpu_set_blendmode(eng::bm_normal);
        const eng::View& v = eng::view();
        // The scale stretches the picture to the view: one of 480 x 270 gives 480 / 320 = 1.5 and
        // 270 / 180 = 1.5.
        eng::draw_sprite_ext(spr::spr_Fake_Lighting_Smaller, 0, v.x, v.y, v.w / 320.0, v.h / 180.0, 0, kTint,
                             1);
    }
    eng::gpu_set_blendmode(eng::bm_normal);
}

}  // namespace game
