/*
 * Answers what a pet is called, how far it is shrunk and which sprites show it, from tables keyed
 * by its id. In get_pet, pet_of turns the number given into an index, pet_sprite_names builds the
 * sprite names from the pet's layout, and the sprite bank turns those into sprite numbers. A
 * caller that can hold the walking sprites receives them before the requested field is chosen.
 * count_pets shares the table's size through a global.
 */
#include "frontend/pet_catalogue.hpp"

#include <vector>

#include "core/globals.hpp"
#include "engine/core/instance.hpp"
#include "engine/core/types.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {

// Sizes the name table and bounds the id tests. If it grows past the names listed, the last
// entries become null pointers, and get_pet would build a string from one of them.
constexpr int kPets = 95;

// The position in this list is the pet's id, and the same id picks its sprite name, ability text,
// size and layout. Add new pets at the end: an insertion in the middle would shift the names
// against all of those.
constexpr const char* kNames[kPets] = {"Charge Slime",
                                       "Skeleton",
                                       "Stomp Slime",
                                       "Little Slime",
                                       "Mage Slime",
                                       "Wizard Slime",
                                       "Skull Slime",
                                       "Bat Jockey",
                                       "Medusa",
                                       "Mini Medusa",
                                       "Snake",
                                       "Rabbitslime",
                                       "Spider",
                                       "Shadow Spawn",
                                       "Mimic",
                                       "Mitosis",
                                       "Minitosis",
                                       "Tomahawk",
                                       "Mother Slime",
                                       "Hardmahawk",
                                       "Summoner",
                                       "Chain Slime",
                                       "Thief Slime",
                                       "Blue Slime",
                                       "Gray Slime",
                                       "Purple Slime",
                                       "Orange Slime",
                                       "Green Slime",
                                       "Red Slime",
                                       "Black Slime",
                                       "Yellow Slime",
                                       "White Slime",
                                       "Aqua Slime",
                                       "Glow Slime",
                                       "Shadow Slime",
                                       "Gigadusa",
                                       "Green Gigadusa",
                                       "Mad Slime",
                                       "The Great Papasa",
                                       "Creep",
                                       "Murkmaw",
                                       "Block Monster",
                                       "Pot Monster",
                                       "Rat Slime",
                                       "Lodeslime",
                                       "Minilode",
                                       "Planet Slime",
                                       "Big Bomb",
                                       "Bulb Slime",
                                       "The Gang",
                                       "Rockslime",
                                       "Ghost Murkmaw",
                                       "Boneslime",
                                       "Big Snake",
                                       "Eater Slime",
                                       "Planetoid",
                                       "Black Skeleton",
                                       "Hell Snake",
                                       "Hardmother Slime",
                                       "Fireslime",
                                       "Iceslime",
                                       "Minipapasa",
                                       "Bigeye Slime",
                                       "Bayo Slime",
                                       "Dark Slime",
                                       "Kami Slime",
                                       "Minibomb Slime",
                                       "Clockslime",
                                       "Zombieslime",
                                       "Dinoslime",
                                       "Red Summoner",
                                       "Slibone",
                                       "Bouncyslime",
                                       "Priestslime",
                                       "Shiftslime",
                                       "Clusterslime",
                                       "Snow Slime",
                                       "Crab Slime",
                                       "Spider Slime",
                                       "Caster Slime",
                                       "Skeleton King",
                                       "Master Mimic",
                                       "Skeleton Mage",
                                       "Floating Skull A",
                                       "Floating Skull B",
                                       "Skeleton Summoner",
                                       "Coin Spider",
                                       "Samurai Slime",
                                       "Jumping Bomb",
                                       "Mummy Slime",
                                       "Skull Crawler",
                                       "Ghost Slime",
                                       "Fly Eye",
                                       "Slime Jockey",
                                       "Magic Sword"};

// Gives the index for an id, or -1 when it is out of range or not whole: 12 gives 12, while 12.5,
// -1 and 95 give -1. The range is tested first because converting a double that does not fit into
// an int is undefined.
int pet_of(double id) {
    if (id < 0 || id > kPets - 1) return -1;
    int n = int(id);
    return eng::eq(double(n), id) ? n : -1;
}

// The size reduction of a pet, 0 for full size. Through the 1 - 0.2 * PET_MINI rule, 1 draws at
// 0.8 of the size, 1.5 at 0.7, 1.75 at 0.65 and 2.5 at 0.5. Pet 45 lies between 44 and the range
// that starts at 46, and keeps its full size.
double mini_of(int id) {
    if (id == 20 || id == 22) return 1;
    if ((id >= 23 && id <= 34) || id == 37 || id == 40 || id == 44 || (id >= 46 && id <= 54) || id == 78 ||
        id == 81)
        return 1.5;
    if (id == 35 || id == 36) return 1.75;
    if (id == 38 || id == 39) return 2.5;
    return 0;
}

// How a pet's walking sprites and icon are laid out.
enum class Layout {
    // One sprite, with no suffix, serves all four directions and the icon.
    One,
    FourIconDown,
    FourIconRight,
    FourIconUp,
    // Up, down and left share the unsuffixed sprite, and right has its own.
    ThreePlusRightIconRight,
    ThreePlusRightIconUp,
    FourOwnIcon
};

// Pets not listed use one sprite for everything, so a pet with art per direction has to be listed
// here before its suffixed names are used.
Layout layout_of(int id) {
    switch (id) {
        case 1:
        case 6:
        case 11:
        case 17:
        case 19:
        case 93:
            return Layout::FourIconDown;
        case 3:
        case 10:
        case 12:
        case 43:
            return Layout::FourIconRight;
        case 56:
        case 57:
            return Layout::FourIconUp;
        case 20:
            return Layout::ThreePlusRightIconRight;
        case 70:
            return Layout::ThreePlusRightIconUp;
        case 80:
            return Layout::FourOwnIcon;
        default:
            return Layout::One;
    }
}

}  // namespace

const char* pet_name(int id) {
    return id >= 0 && id < kPets ? kNames[id] : "";
}

// Builds names without asking the sprite bank. Pet 1 gets sprPet_1_Up, _Down, _Left and _Right
// with sprPet_1_Down as icon; pet 20 gets sprPet_20 for up, down and left, and sprPet_20_Right for
// right and icon. An id outside the table gives five empty names.
PetSpriteNames pet_sprite_names(int id) {
    if (id < 0 || id >= kPets) return {};
    const std::string base = "sprPet_" + std::to_string(id);
    PetSpriteNames n;
    switch (layout_of(id)) {
        case Layout::One:
            n = {base, base, base, base, base};
            break;
        case Layout::FourIconDown:
        case Layout::FourIconRight:
        case Layout::FourIconUp:
        case Layout::FourOwnIcon:
            n.up = base + "_Up";
            n.down = base + "_Down";
            n.left = base + "_Left";
            n.right = base + "_Right";
            break;
        case Layout::ThreePlusRightIconRight:
        case Layout::ThreePlusRightIconUp:
            n.up = n.down = n.left = base;
            n.right = base + "_Right";
            break;
    }
    // The icon copies a direction's name, so this has to follow the switch that fills the
    // directions.
    switch (layout_of(id)) {
        case Layout::FourIconDown:
            n.icon = n.down;
            break;
        case Layout::FourIconRight:
        case Layout::ThreePlusRightIconRight:
            n.icon = n.right;
            break;
        case Layout::FourIconUp:
        case Layout::ThreePlusRightIconUp:
            n.icon = n.up;
            break;
        case Layout::FourOwnIcon:
            n.icon = base + "_Icon";
            break;
        case Layout::One:
            break;
    }
    return n;
}

eng::Value get_pet(double id, int field, eng::Instance* caller) {
    int p = pet_of(id);
    // Returns before the caller is touched, so an id that names no pet leaves the caller's earlier
    // walking sprites in place.
    if (p < 0) return {};
    PetSpriteNames n = pet_sprite_names(p);
    auto spr = [](const std::string& name) { return double(eng::sprites().find(name)); };
    // PetWalkSprites is a plain struct beside eng::Instance, so the cast searches the object's
    // real type for a class that inherits from both. It gives null for other instances, and the
    // test in front covers a null caller.
    if (auto* w = caller ? dynamic_cast<PetWalkSprites*>(caller) : nullptr) {
        w->sprUp = spr(n.up);
        w->sprDown = spr(n.down);
        w->sprLeft = spr(n.left);
        w->sprRight = spr(n.right);
    }
    // Ability texts lie in id order from LANG_PET_DESCRIPTION, so pet 3 reads text 3011. The text
    // is fetched whatever field was asked for.
    const std::string& ability = lang(LANG_PET_DESCRIPTION + p);
    switch (field) {
        case PET_NAME:
            return std::string(kNames[p]);
        case PET_SPRITE:
            return spr(n.icon);
        case PET_DESCRIPTION:
            return ability;
        case PET_SPRITE_UP:
            return spr(n.up);
        case PET_SPRITE_DOWN:
            return spr(n.down);
        case PET_SPRITE_LEFT:
            return spr(n.left);
        case PET_SPRITE_RIGHT:
            return spr(n.right);
        case PET_MINI:
            return mini_of(p);
        default:
            return {};
    }
}

// A global of -1 means not filled yet and is replaced by the table's size. Any other value is
// returned as it stands, so code that changes the global changes this answer too.
int count_pets() {
    if (eng::eq(global.Numero_De_Pets, -1)) global.Numero_De_Pets = kPets;
    return int(global.Numero_De_Pets);
}

}  // namespace game
