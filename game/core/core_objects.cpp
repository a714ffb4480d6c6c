/*
 * Adds control_Steam, the one type registered here, to the given registry.
 */
#include "core/core_objects.hpp"

#include "core/steam.hpp"

namespace game {

void register_core_objects(eng::Registry& reg) {
    reg.add<control_Steam>();
}

}  // namespace game
