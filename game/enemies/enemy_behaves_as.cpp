/*
 * Tests the object type first and reads AI only when that fails.
 */
#include "enemies/enemy_behaves_as.hpp"

#include "enemies/parent_Enemigo.hpp"

namespace game {

bool enemy_behaves_as(const parent_Enemigo& e, eng::ObjIndex type) {
    return e.is(type) || eng::eq(e.AI, type);
}

}  // namespace game
