#include "frontend/obj_Menu_Nuevo_BossRush.hpp"

#include "core/boot.hpp"
#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "frontend/road_art.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Nuevo_BossRush::obj_Menu_Nuevo_BossRush() {
    sprite_index = road_spr::spr_Menu_Nuevo_BossRush;
}

void obj_Menu_Nuevo_BossRush::create() {
    parent_Menu_Nuevo::create();
    menu_text = lang(7042);
    // The second half is read only when the first is won; the last value read decides.
    unlock = save_read_boss_rush("A");
    if (eng::eq(unlock, 1)) unlock = save_read_boss_rush("B");
}

void obj_Menu_Nuevo_BossRush::leftReleased() {
    if (eng::eq(unlock, 1)) parent_Menu_Nuevo::leftReleased();
}

void obj_Menu_Nuevo_BossRush::drawEnd() {
    if (eng::eq(unlock, 1)) {
        parent_Menu_Nuevo::drawEnd();
        return;
    }
    // Locked, its picture is drawn fully black and its label is not drawn; the padlock over it says why it
    // does not answer.
    if (sprite_index >= 0)
        eng::draw_sprite_ext(sprite_index, image_index, x2, y2, image_xscale, image_yscale, giro,
                             eng::c_black, image_alpha);
    eng::draw_sprite_ext(road_spr::spr_Menu_Lock, 0, x2, y2, image_xscale, image_yscale, giro, eng::c_white,
                         image_alpha);
}

void obj_Menu_Nuevo_BossRush::MenuAction() {
    global.Modo_Juego = "BossRush";
    global.Modo_Sub_Juego.clear();
    global.Endless_Mob_Level = 1;
    global.UNIQUE_MAP_SEED = new_map_seed();
    eng::room_goto(rm::room_Character_Select);
}

void obj_Menu_Nuevo_BossRush::fields(eng::Archive& a) {
    parent_Menu_Nuevo::fields(a);
    a("unlock", unlock);
}

}  // namespace game
