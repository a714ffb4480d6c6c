/*
 * A carousel arrow whose picture follows the quality setting and the mouse, and whose release
 * turns the room's ring.
 */
#include "frontend/objCharacterSelectNext.hpp"

#include "core/globals.hpp"
#include "engine/store/archive.hpp"
#include "frontend/road_art.hpp"
#include "frontend/select_carousel.hpp"

namespace game {

objCharacterSelectNext::objCharacterSelectNext() {
    sprite_index = road_spr::spr_CharacterSelect_Next;
}

void objCharacterSelectNext::create() {
    parent_Menu_Nuevo::create();
    q = global.Quality;
    // Frames come in pairs per quality, plain then hovered: a q of 1 uses 2 and 3.
    image_index = 2 * q;
}

void objCharacterSelectNext::mouseEnter() {
    image_index = 2 * q + 1;
}
void objCharacterSelectNext::mouseLeave() {
    image_index = 2 * q;
}

void objCharacterSelectNext::leftReleased() {
    // Does nothing in a room without a carousel.
    if (SelectCarousel* ring = room_carousel()) ring->turn_back();
}

void objCharacterSelectNext::fields(eng::Archive& a) {
    parent_Menu_Nuevo::fields(a);
    a("q", q);
}

}  // namespace game
