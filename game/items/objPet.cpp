#include "items/objPet.hpp"

#include "engine/core/api.hpp"
#include "objects.hpp"

namespace game {

void show_pet(bool visible) {
    eng::with(obj::objPet, [visible](eng::Instance& pet) { pet.visible = visible; });
}

}  // namespace game
