/*
 * Adds the item module's object types to the game's registry in a single call: the shot base
 * first, then the companions, then the special weapons and shot makers. Where a type has a
 * registered parent it is given as the second type argument, and handlers for contact between two
 * of a kind are attached on the same line.
 */
#include "items/register_items.hpp"

#include "items/damage_areas.hpp"
#include "items/fxMiniLazer.hpp"
#include "items/objBulletOrb.hpp"
#include "items/objFleshSoul.hpp"
#include "items/objItemInfo.hpp"
#include "items/objPet.hpp"
#include "items/objPlayerClone.hpp"
#include "items/obj_Dummy.hpp"
#include "items/obj_Jugador_Chaos_Zone.hpp"
#include "items/obj_Jugador_Disparo_Estatico.hpp"
#include "items/obj_Jugador_Disparo_Finger.hpp"
#include "items/obj_Jugador_Disparo_Fuego.hpp"
#include "items/obj_Jugador_Disparo_Laser.hpp"
#include "items/obj_Jugador_Disparo_Scythe.hpp"
#include "items/obj_Jugador_Disparo_Skull.hpp"
#include "items/obj_Jugador_Rocket.hpp"
#include "items/obj_Jugador_Totem_Vortex.hpp"
#include "items/obj_LittleMe.hpp"
#include "items/parent_Jugador_Friend.hpp"

namespace game {

void register_item_objects(eng::Registry& reg) {
    // The shots' base (the player's registration adds it too, for worlds without the items' types).
    reg.add<parent_Bullet>();
    // The companions.
    reg.add<obj_LittleMe>();
    reg.add<objPet>();
    reg.add<objPlayerClone>();
    reg.add<obj_Dummy>();
    reg.add<obj_Jugador_Chaos_Zone>();
    reg.add<obj_Jugador_Totem_Vortex>();
    // The handler takes the parent class, so one function serves whichever kinds meet. The parent
    // is added before the five kinds that name it.
    reg.add<parent_Jugador_Friend>().collide(&parent_Jugador_Friend::onFriend);
    reg.add<obj_Jugador_Friend_Mini_Cthulhu, parent_Jugador_Friend>();
    reg.add<obj_Jugador_Friend_Blue_Cthulhu, parent_Jugador_Friend>();
    reg.add<obj_Jugador_Friend_Green_Cthulhu, parent_Jugador_Friend>();
    reg.add<obj_Jugador_Friend_Yellow_Cthulhu, parent_Jugador_Friend>();
    reg.add<obj_Jugador_Friend_Gold_Cthulhu, parent_Jugador_Friend>();
    // A rocket counts as a player shot through its parent, and has its own handler for meeting
    // another rocket.
    reg.add<obj_Jugador_Rocket, parent_Bullet>().collide(&obj_Jugador_Rocket::onRocket);
    reg.add<objItemInfo>();
    // The special weapons and the shot makers.
    reg.add<obj_Jugador_Disparo_Laser, parent_Bullet>();
    reg.add<obj_Jugador_Disparo_Finger, parent_Bullet>();
    reg.add<obj_Jugador_Disparo_Scythe, parent_Bullet>();
    reg.add<obj_Jugador_Disparo_Estatico, parent_Bullet>();
    reg.add<objFleshSoul, parent_Bullet>();
    reg.add<objToxicArea, parent_Bullet>();
    reg.add<objCthulhuAura, parent_Bullet>();
    // These last four are added without parent_Bullet as their parent, unlike the group above.
    reg.add<obj_Jugador_Disparo_Fuego>();
    reg.add<obj_Jugador_Disparo_Skull>();
    reg.add<objBulletOrb>();
    reg.add<fxMiniLazer>();
}

}  // namespace game
