/*
 * Each mouse event picks a frame from the quality copied at creation, and a release goes to the
 * room's select ring if there is one.
 */
#include "frontend/objCharacterSelectPrevious.hpp"

#include "core/globals.hpp"
#include "engine/store/archive.hpp"
#include "frontend/road_art.hpp"
#include "frontend/select_carousel.hpp"

namespace game {

objCharacterSelectPrevious::objCharacterSelectPrevious() {
    sprite_index = road_spr::spr_CharacterSelect_Previous;
}

void objCharacterSelectPrevious::create() {
    parent_Menu_Nuevo::create();
    q = global.Quality;
    // Quality 1 gives frame 2 here and 3 under the mouse; later changes to the global leave q
    // alone.
    image_index = 2 * q;
}

void objCharacterSelectPrevious::mouseEnter() {
    image_index = 2 * q + 1;
}
void objCharacterSelectPrevious::mouseLeave() {
    image_index = 2 * q;
}

void objCharacterSelectPrevious::leftReleased() {
    if (SelectCarousel* ring = room_carousel()) ring->turn_forward();
}

void objCharacterSelectPrevious::fields(eng::Archive& a) {
    parent_Menu_Nuevo::fields(a);
    a("q", q);
}

}  // namespace game
