/*
 * Registers the co-op object types with the avatar's collision handlers and installs the socket
 * pump on the world. The pump is installed at every call of install_coop, while the test room is
 * set up only when the launch options ask for it.
 */
#include "online/register_coop.hpp"

#include "engine/core/api.hpp"
#include "engine/services/socket.hpp"
#include "online/control_Networking.hpp"
#include "online/obj_Enemigo_Networking.hpp"
#include "online/obj_Item_Networking.hpp"
#include "online/obj_Jugador_Networking.hpp"
#include "player/parent_Jugador.hpp"
#include "player/register_player.hpp"
#include "rooms_index.hpp"

namespace game {

void register_coop_objects(eng::Registry& reg) {
    eng::ObjectType& avatar = reg.add<obj_Jugador_Networking, parent_Jugador>();
    avatar.collide_by_index(obj::parent_Enemigo, &obj_Jugador_Networking::onEnemy);
    // Boss fire and the enemy projectile that the partner walks into hurt the health both share.
    avatar.collide_by_index(obj::obj_Jefe_Fuego, &obj_Jugador_Networking::onBossFire);
    avatar.collide_by_index(obj::obj_MageSkeleton_Fireball, &obj_Jugador_Networking::onBossFire);
    reg.add<obj_Enemigo_Networking>();
    reg.add<obj_Item_Networking>();
    reg.add<control_Networking>();
}

void install_coop(eng::World& w, RoomTable& rooms, const LaunchOptions& opt) {
    eng::socket_install(w);
    if (opt.coop_run) install_coop_test_room(rooms, opt.developer_character);
}

void install_coop_test_room(RoomTable& rooms, double character) {
    // The developer run is prepared first; the controller is then added to the arena's placements.
    install_developer_run(rooms, character, "Arcade");
    eng::Placement p;
    p.obj = obj::control_Networking;
    // Goes to the front of the list, ahead of the arena's own instances. Each call inserts one
    // more.
    rooms[size_t(rm::room_Arcade)].instances.insert(rooms[size_t(rm::room_Arcade)].instances.begin(), p);
}

}  // namespace game
