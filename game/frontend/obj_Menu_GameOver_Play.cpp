/*
 * Goes straight to init_Game without setting Modo_Juego, so the mode stays as it was; its
 * drawEnd() replaces the base one and draws no label.
 */
#include "frontend/obj_Menu_GameOver_Play.hpp"

#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "frontend/road_art.hpp"
#include "rooms_index.hpp"

namespace game {

obj_Menu_GameOver_Play::obj_Menu_GameOver_Play() {
    sprite_index = road_spr::spr_Menu_GameOver_Play;
}

void obj_Menu_GameOver_Play::action() {
    eng::room_goto(rm::init_Game);
}

void obj_Menu_GameOver_Play::drawEnd() {
    eng::draw_sprite(sprite_index, image_index, x, y);
}

}  // namespace game
