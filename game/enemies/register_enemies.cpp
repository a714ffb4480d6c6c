/*
 * Connects the enemy classes to the engine in three separate steps: object types with their
 * collision handlers, sprites and sounds, and the thief slime's place in the challenge room.
 * Handlers attached to parent_Enemigo are meant for every kind registered under it, while
 * projectiles and leftovers are registered without that parent. A new enemy kind needs its line
 * here to exist as an object, and a handler of its own is chained onto that line.
 */
#include "enemies/register_enemies.hpp"

#include "assets.hpp"
#include "core/catalogue_sounds.hpp"
#include "core/objEntity.hpp"
#include "enemies/enemy_sprites.hpp"
#include "enemies/objBossSpikeTrail.hpp"
#include "enemies/objEnemigoLazerInvoke.hpp"
#include "enemies/objEnemigoMummyLeftover.hpp"
#include "enemies/objFallingRock.hpp"
#include "enemies/obj_ActionSlime.hpp"
#include "enemies/obj_Bat.hpp"
#include "enemies/obj_Bouncer.hpp"
#include "enemies/obj_ChainSlime.hpp"
#include "enemies/obj_ChainSlimeChainBall.hpp"
#include "enemies/obj_ChallengeSlime.hpp"
#include "enemies/obj_Conejo.hpp"
#include "enemies/obj_EnemyPlayer.hpp"
#include "enemies/obj_Enemy_ClockStop.hpp"
#include "enemies/obj_Enemy_Laser.hpp"
#include "enemies/obj_FloatingSkull.hpp"
#include "enemies/obj_Jefe_Fuego.hpp"
#include "enemies/obj_MageSkeleton.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "enemies/obj_Mimic.hpp"
#include "enemies/obj_Mitosis.hpp"
#include "enemies/obj_Shadow_Spawn.hpp"
#include "enemies/obj_Skeleton.hpp"
#include "enemies/obj_Slime.hpp"
#include "enemies/obj_Snake.hpp"
#include "enemies/obj_StompSlime.hpp"
#include "enemies/obj_Summoner.hpp"
#include "enemies/obj_Tomahawk.hpp"
#include "enemies/obj_TomahawkSkull.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "objects.hpp"
#include "rooms_index.hpp"

namespace game {

void register_enemy_objects(eng::Registry& reg) {
    // Comes first because the kinds below name parent_Enemigo as their parent. These two handlers
    // take typed arguments, from which the other side of the collision is known.
    eng::ObjectType& base = reg.add<parent_Enemigo, objEntity>()
                                .collide(&parent_Enemigo::onEnemy)
                                .collide(&parent_Enemigo::onFire);
    // Here the handler takes a plain eng::Instance, which does not say what was hit, so the object
    // index names the other side.
    base.collide_by_index(obj::objBomb, &parent_Enemigo::onBomb);
    base.collide_by_index(obj::obj_Pinchos_Suelo, &parent_Enemigo::onFloorSpikes);
    // Of the three spike hazards of the furniture, the spike tiles and the ball blocks hurt enemies under
    // item 174; a spike block never does.
    base.collide_by_index(obj::obj_Pinchos, &parent_Enemigo::onSpikeHazard);
    base.collide_by_index(obj::obj_BallBlock, &parent_Enemigo::onSpikeHazard);
    reg.add<obj_Skeleton, parent_Enemigo>();
    reg.add<obj_Bat, parent_Enemigo>();
    reg.add<obj_EnemyPlayer, parent_Enemigo>();
    reg.add<obj_ChallengeSlime, parent_Enemigo>();
    reg.add<obj_Slime, parent_Enemigo>();
    reg.add<obj_ActionSlime, parent_Enemigo>();
    reg.add<obj_ChainSlime, parent_Enemigo>();
    reg.add<obj_Tomahawk, parent_Enemigo>().collide(&obj_Tomahawk::onSkull);
    // The class derives from obj_Tomahawk, but its registered parent is parent_Enemigo, so the
    // catch has to be attached again; without it a Hardmahawk would not get its skull back.
    reg.add<obj_Hardmahawk, parent_Enemigo>().collide(&obj_Tomahawk::onSkull);
    reg.add<obj_Snake, parent_Enemigo>();
    reg.add<obj_MageSkeleton, parent_Enemigo>();
    reg.add<obj_Summoner, parent_Enemigo>();
    reg.add<obj_FloatingSkull, parent_Enemigo>();
    reg.add<obj_Bouncer, parent_Enemigo>();
    // Mitosis adds a handler for meeting its own kind, beside the general onEnemy() push.
    reg.add<obj_Mitosis, parent_Enemigo>().collide(&obj_Mitosis::onMitosis);
    reg.add<obj_Shadow_Spawn, parent_Enemigo>();
    reg.add<obj_StompSlime, parent_Enemigo>();
    reg.add<obj_Conejo, parent_Enemigo>();
    reg.add<obj_Mimic, parent_Enemigo>();

    // From here on no parent is given: these are not enemies, so enemies() does not list them and
    // the summoner's limit of 10 does not count them.
    reg.add<obj_Jefe_Fuego>();
    reg.add<objBossSpikeTrail>();
    reg.add<obj_ChainSlimeChainBall>();
    reg.add<obj_TomahawkSkull>();
    reg.add<obj_MageSkeleton_Fireball>();
    reg.add<objFallingRock>();
    reg.add<obj_Enemy_Laser>();
    reg.add<obj_Enemy_ClockStop>();
    reg.add<objEnemigoMummyLeftover>();
    reg.add<objEnemigoLazerInvoke>();
}

void install_enemies() {
    enemy_spr::register_enemy_sprites();
    // This list is kept by hand, so a further sound of this sort has to be added to it. The
    // Planetoid's sounds further down are read from the array that jump() picks from, so the two
    // cannot drift apart.
    for (int s : {snd::sndEnemyDie, snd::sndSkeletonDie1, snd::sndSkeletonDie2, snd::sndSkeletonDie3,
                  snd::sndEnemyDeathrattle, snd::sndRetroDeath, snd::sndRetroDeath2, snd::sndEnemySpawn,
                  snd::sndEnemyImpact, snd::sndSkeletonMageFire, snd::sndFireball})
        add_table_sound(s);
    // The action slimes' after-action pair, the flames' whoosh and the sword's throw.
    for (int s : {snd::sndSlimeImpact01, snd::sndBombDrop}) add_table_sound(s);
    // The Planetoid's jump sounds.
    for (int s : kPlanetoidJumpSounds) add_table_sound(s);
}

void install_enemy_rooms(RoomTable& rooms) {
    // The thief slime stands in the middle of the challenge room, after its doors and set-up, so that its
    // draws follow the cell's seed and a death at its creation finds the doors to shut.
    if (size_t(rm::room_Challenge) >= rooms.size()) rooms.resize(size_t(rm::room_Challenge) + 1);
    // Taken only after the resize, which may move the table's elements and would leave an earlier
    // reference dangling.
    eng::RoomDef& r = rooms[size_t(rm::room_Challenge)];
    // An entry just made by the resize does not carry its room number yet; for an existing one
    // this changes nothing.
    r.index = rm::room_Challenge;
    eng::Placement thief;
    thief.obj = obj::obj_ChallengeSlime;
    thief.x = kThiefSlimeX;
    thief.y = kThiefSlimeY;
    // Appended last, so the order holds only if the room's other instances are in the table before
    // this function runs. A second call would place a second thief.
    r.instances.push_back(thief);
}

}  // namespace game
