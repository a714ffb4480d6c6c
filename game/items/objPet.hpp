// The pet follower (objPet): the equipped pet walking after the player. It is only a picture: no collision,
// no damage, nothing other code reads. It is made at every room start when a pet is equipped and none
// exists, and ends with its room (so each room has a new one, at the player).
#pragma once
#include "engine/core/instance.hpp"
#include "frontend/pet_catalogue.hpp"
#include "objects.hpp"

namespace game {

class objPet : public eng::Instance, public PetWalkSprites {
public:
    TOWER_OBJECT(objPet)

    void create() override;
    void step() override;
    void fields(eng::Archive& a) override;

    double Speed = 1;  // base walking speed, px per frame
    double d = 0;      // direction to the player, degrees
    double r = 0;      // distance to the player at the last step it moved
    double s = 0;      // the pet's size reduction (PET_MINI)
};

// The sprite the follower shows for direction `d`: right, up, left or down, a later test overriding an
// earlier one, every bound inclusive.
double pet_sprite_for(const PetWalkSprites& pet, double d);

// Every pet present shown (or hidden): the pause menu's setting, taken at once.
void show_pet(bool visible);

}  // namespace game
