/*
 * Walks a pet picture after the player and turns it to face the way it goes. Creation reads the
 * equipped pet's sprites and size once; each step then updates visibility, moves if the gap is
 * wide enough and picks a sprite from the direction d. Without a player it stays where it is.
 */
#include "items/objPet.hpp"

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"

namespace game {

void objPet::create() {
    // The four walking sprites and the size, once.
    const double pet = global.Jugador_Pet;
    sprUp = get_pet(pet, PET_SPRITE_UP, this).num();
    sprDown = get_pet(pet, PET_SPRITE_DOWN, this).num();
    sprLeft = get_pet(pet, PET_SPRITE_LEFT, this).num();
    sprRight = get_pet(pet, PET_SPRITE_RIGHT, this).num();
    s = get_pet(pet, PET_MINI, this).num();
    Speed = 1;
    // A PET_MINI of 0 keeps full size and 1 gives a scale of 0.8.
    image_xscale = 1 - 0.2 * s;
    image_yscale = 1 - 0.2 * s;
    image_speed = 0.25;
    sprite_index = int(sprDown);
    visible = eng::eq(global.PetVisible, 1);
    if (obj_Jugador* p = player()) d = eng::point_direction(x, y, p->x, p->y);
}

// At the shared bounds the later test wins: 45 shows up, 135 left, 225 down and 315 down.
double pet_sprite_for(const PetWalkSprites& pet, double d) {
    double chosen = pet.sprDown;
    if (d <= 45 || d >= 315) chosen = pet.sprRight;
    if (d >= 45 && d <= 135) chosen = pet.sprUp;
    if (d >= 135 && d <= 225) chosen = pet.sprLeft;
    if (d >= 225 && d <= 315) chosen = pet.sprDown;
    return chosen;
}

void objPet::step() {
    // 1, 2. No pause test: the follower walks on in a pause.
    visible = eng::room() != rm::room_Transicion_Jefe && eng::eq(global.PetVisible, 1);
    depth = -y;
    obj_Jugador* p = player();
    if (!p) return;
    // 3.
    if (distance_to_instance(*p) > 4) {
        r = eng::point_distance(x, y, p->x, p->y);
        d = eng::point_direction(x, y, p->x, p->y);
        // The pace grows with distance so that the pet catches up: 2 px per frame at 50 px away, 3
        // at 100. Within the 4 px gap neither position nor d changes.
        const double step = Speed + r / 50;
        x += eng::lengthdir_x(step, d);
        y += eng::lengthdir_y(step, d);
    }
    // 4.
    const double chosen = pet_sprite_for(*this, d);
    // A negative number means no sprite, and the current one stays.
    if (chosen >= 0) sprite_index = int(chosen);
}

void objPet::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("sprUp", sprUp)("sprDown", sprDown)("sprLeft", sprLeft)("sprRight", sprRight);
    a("Speed", Speed)("d", d)("r", r)("s", s);
}

// step() sets visible again from global.PetVisible, so the change lasts only if that global
// agrees.
void show_pet(bool visible) {
    eng::with(obj::objPet, [visible](eng::Instance& pet) { pet.visible = visible; });
}

}  // namespace game
