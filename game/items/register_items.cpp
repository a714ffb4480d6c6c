#include "items/register_items.hpp"

#include "items/objItemInfo.hpp"
#include "items/obj_Jugador_Rocket.hpp"
#include "items/obj_LittleMe.hpp"

namespace game {

void register_item_objects(eng::Registry& reg) {
    reg.add<obj_LittleMe>();
    reg.add<obj_Jugador_Rocket>();
    reg.add<objItemInfo>();
}

}  // namespace game
