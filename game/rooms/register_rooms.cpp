/*
 * Adds the room object types to the registry and attaches the collision handlers of the belt, the
 * warp pad and the bomb flower. The two parent kinds go in before the types that name them.
 * Handlers are bound to object indices, so one handler can serve several kinds of partner.
 */
#include "rooms/register_rooms.hpp"

#include "objects.hpp"
#include "rooms/control_MusicBlocks.hpp"
#include "rooms/objBombFlower.hpp"
#include "rooms/objSkullFlame.hpp"
#include "rooms/objSpikeBlock.hpp"
#include "rooms/objWarpBlock.hpp"
#include "rooms/obj_Agua.hpp"
#include "rooms/obj_Antorcha.hpp"
#include "rooms/obj_Atractor.hpp"
#include "rooms/obj_BallBlock.hpp"
#include "rooms/obj_Block.hpp"
#include "rooms/obj_Bloqueador.hpp"
#include "rooms/obj_Bloqueador_Activado_Azul.hpp"
#include "rooms/obj_Bloqueador_Activado_Rojo.hpp"
#include "rooms/obj_Bloqueador_Laser.hpp"
#include "rooms/obj_ConveyorBelt.hpp"
#include "rooms/obj_Decoracion.hpp"
#include "rooms/obj_Enemigo_Spawner.hpp"
#include "rooms/obj_Esquina.hpp"
#include "rooms/obj_Hielo.hpp"
#include "rooms/obj_Muro.hpp"
#include "rooms/obj_MusicalBlock.hpp"
#include "rooms/obj_Pinchos.hpp"
#include "rooms/obj_Pinchos_Suelo.hpp"
#include "rooms/obj_Rebotador.hpp"
#include "rooms/obj_Rocas.hpp"
#include "rooms/obj_Skeletons.hpp"
#include "rooms/obj_Suelo.hpp"
#include "rooms/obj_Techo.hpp"
#include "rooms/obj_Vasija.hpp"
#include "rooms/obj_Void.hpp"
#include "rooms/parent_Destruible.hpp"
#include "rooms/parent_Solid.hpp"

namespace game {

void register_rooms_objects(eng::Registry& reg) {
    reg.add<parent_Solid>();
    reg.add<parent_Destruible>();
    reg.add<obj_Suelo>();
    reg.add<obj_Muro>();
    reg.add<obj_Esquina>();
    reg.add<obj_Techo>();
    // The second template argument names the parent for the registry. It repeats the C++ base
    // class, as with obj_Void and obj_Rocas, so a change to one needs the same change to the
    // other.
    reg.add<obj_Agua, parent_Solid>();
    reg.add<obj_Void, parent_Solid>();
    reg.add<obj_Block, parent_Solid>();
    reg.add<obj_Decoracion>();
    reg.add<obj_Antorcha, parent_Solid>();
    reg.add<obj_Enemigo_Spawner>();
    reg.add<obj_Bloqueador, parent_Solid>();
    reg.add<obj_Rocas, parent_Solid>();
    reg.add<obj_Skeletons, parent_Solid>();
    // A pot sets its own solid flag but is not of parent_Solid, so a pot monster's sight line,
    // which tests for parent_Solid, is not blocked by other pots.
    reg.add<obj_Vasija, parent_Destruible>();
    reg.add<obj_Pinchos>();
    reg.add<obj_Hielo>();
    reg.add<obj_Rebotador>();
    reg.add<obj_Atractor>();
    reg.add<obj_Bloqueador_Laser, parent_Solid>();
    reg.add<obj_Bloqueador_Activado_Rojo, parent_Solid>();
    reg.add<obj_Bloqueador_Activado_Azul, parent_Solid>();
    reg.add<obj_Pinchos_Suelo>();
    reg.add<objSpikeBlock>();
    reg.add<objSkullFlame>();
    eng::ObjectType& belt = reg.add<obj_ConveyorBelt>();
    belt.collide_by_index(obj::parent_Jugador, &obj_ConveyorBelt::onPlayer);
    // Enemies, pickups and bombs share one handler, while the player has a separate one.
    for (eng::ObjIndex kind : {obj::parent_Enemigo, obj::parent_Pickup, obj::objBomb})
        belt.collide_by_index(kind, &obj_ConveyorBelt::onThing);
    reg.add<obj_BallBlock>();
    reg.add<obj_MusicalBlock, parent_Solid>();
    reg.add<control_MusicBlocks>();
    eng::ObjectType& pad = reg.add<objWarpBlock>();
    // The grouping differs from the belt's: here enemies have their own handler, and the player
    // shares one with pickups and bombs.
    pad.collide_by_index(obj::parent_Enemigo, &objWarpBlock::onEnemy);
    for (eng::ObjIndex kind : {obj::parent_Jugador, obj::parent_Pickup, obj::objBomb})
        pad.collide_by_index(kind, &objWarpBlock::onThing);
    eng::ObjectType& flower = reg.add<objBombFlower>();
    // Player shots and the skeleton's fireballs are treated alike; an explosion goes to a
    // different handler.
    flower.collide_by_index(obj::obj_Jugador_Disparo, &objBombFlower::onShot);
    flower.collide_by_index(obj::obj_MageSkeleton_Fireball, &objBombFlower::onShot);
    flower.collide_by_index(obj::objBombExplosion, &objBombFlower::onBlast);
}

}  // namespace game
