// The pet catalogue: the 95 pets (ids 0 to 94), their names, looks, ability texts and sizes.
//
// `get_pet(id, field)` answers one field of a pet. Every call for a pet id, whatever the field, also gives
// the calling instance (when it carries PetWalkSprites) the pet's four walking sprites. A field outside
// 0..7, or an id that names no pet, answers nothing.
#pragma once
#include <string>

#include "engine/core/value.hpp"

namespace eng {
class Instance;
}

namespace game {

constexpr int PET_NAME = 0;         // text, English, not translated
constexpr int PET_SPRITE = 1;       // icon and idle sprite
constexpr int PET_DESCRIPTION = 2;  // the ability text, text 3008 + id
constexpr int PET_SPRITE_UP = 3;
constexpr int PET_SPRITE_DOWN = 4;
constexpr int PET_SPRITE_LEFT = 5;
constexpr int PET_SPRITE_RIGHT = 6;
constexpr int PET_MINI = 7;  // size reduction: drawn at 1 - 0.2 * PET_MINI

constexpr int LANG_PET_DESCRIPTION = 3008;

// The fields get_pet sets on its caller.
struct PetWalkSprites {
    double sprUp = -1, sprDown = -1, sprLeft = -1, sprRight = -1;
};

eng::Value get_pet(double id, int field, eng::Instance* caller = nullptr);
// The number of pets, global.Numero_De_Pets (95); every list of pet levels holds this many entries.
int count_pets();

// The names in the sprite bank of a pet's icon and four walking sprites (for the art and the lookups).
struct PetSpriteNames {
    std::string icon, up, down, left, right;
};
PetSpriteNames pet_sprite_names(int id);
// The pet's name as the catalogue holds it ("" for an id that names no pet).
const char* pet_name(int id);

}  // namespace game
