#include "online/register_coop.hpp"

#include "online/obj_Enemigo_Networking.hpp"
#include "online/obj_Item_Networking.hpp"
#include "online/obj_Jugador_Networking.hpp"
#include "player/parent_Jugador.hpp"

namespace game {

void register_coop_objects(eng::Registry& reg) {
    eng::ObjectType& avatar = reg.add<obj_Jugador_Networking, parent_Jugador>();
    avatar.collide_by_index(obj::parent_Enemigo, &obj_Jugador_Networking::onEnemy);
    // Boss fire and the enemy projectile that the partner walks into hurt the health both share.
    avatar.collide_by_index(obj::obj_Jefe_Fuego, &obj_Jugador_Networking::onBossFire);
    avatar.collide_by_index(obj::obj_MageSkeleton_Fireball, &obj_Jugador_Networking::onBossFire);
    reg.add<obj_Enemigo_Networking>();
    reg.add<obj_Item_Networking>();
}

}  // namespace game
