/*
 * Each board's constructor picks its sprite, and the create() they share stops the animation on
 * frame 0, doubles the size and sets the depth.
 */
#include "frontend/library_decor.hpp"

#include "frontend/road_art.hpp"

namespace game {

void LibraryDecor::create() {
    image_speed = 0;
    image_index = 0;
    image_xscale = 2;
    image_yscale = 2;
    depth = 50;
}

obj_Biblioteca_Item::obj_Biblioteca_Item() {
    sprite_index = road_spr::spr_Biblioteca_Item;
}
obj_Biblioteca_Desbloqueados::obj_Biblioteca_Desbloqueados() {
    sprite_index = road_spr::spr_Biblioteca_Desbloqueados;
}
obj_Biblioteca_Pagina_Icon::obj_Biblioteca_Pagina_Icon() {
    sprite_index = road_spr::spr_Biblioteca_Pagina_Icon;
}

}  // namespace game
