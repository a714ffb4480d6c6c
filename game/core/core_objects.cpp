#include "core/core_objects.hpp"

#include "core/steam.hpp"
#include "online/objPlayerNamesUpdate.hpp"

namespace game {

void register_core_objects(eng::Registry& reg) {
    reg.add<control_Steam>();
    reg.add<objPlayerNamesUpdate>();
}

}  // namespace game
