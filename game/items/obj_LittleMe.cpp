#include "items/obj_LittleMe.hpp"

#include "engine/store/archive.hpp"

namespace game {

void obj_LittleMe::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("ID", ID)("shootRate", shootRate)("shootDirection", shootDirection)("ghost_bullets", ghost_bullets)(
        "pierce_bullets", pierce_bullets)("lazer", lazer)("shurikens", shurikens)("rockets", rockets);
}

}  // namespace game
