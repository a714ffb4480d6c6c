/*
 * Enters the boss classes in the object registry and prepares their sprites and sounds.
 * register_boss_objects pairs each class with its parent type, where it has one, and fastens
 * collision handlers to the few types that react to walls, doors or a Gang slime. install_bosses
 * registers no types; it paints the sprites and then fills gaps in the sound bank. PhaseBoss and
 * SnakeBoss, the C++ bases that several bosses share, are not entered, so in the registry those
 * bosses stand directly under parent_Jefe.
 */
#include "bosses/register_bosses.hpp"

#include "assets.hpp"
#include "bosses/boss_sprites.hpp"
#include "bosses/objGiantSlimeBall.hpp"
#include "bosses/objJefeBigsnake.hpp"
#include "bosses/objJefeBigsnakePart.hpp"
#include "bosses/objJefeBombslime.hpp"
#include "bosses/objJefeBoneslime.hpp"
#include "bosses/objJefeBulbPointer.hpp"
#include "bosses/objJefeBulbslime.hpp"
#include "bosses/objJefeBulbslimeLazer.hpp"
#include "bosses/objJefeCreep.hpp"
#include "bosses/objJefeEaterslime.hpp"
#include "bosses/objJefeGangslime.hpp"
#include "bosses/objJefeGangslimeShoot.hpp"
#include "bosses/objJefeGigadusa.hpp"
#include "bosses/objJefeGreatPapasa.hpp"
#include "bosses/objJefeGreenGigadusa.hpp"
#include "bosses/objJefeLodeslime.hpp"
#include "bosses/objJefeMadSlime.hpp"
#include "bosses/objJefeMasterMimic.hpp"
#include "bosses/objJefePlanetSlimeMoon.hpp"
#include "bosses/objJefePlanetslime.hpp"
#include "bosses/objJefeRockslime.hpp"
#include "bosses/objJefeSkeletonKing.hpp"
#include "bosses/obj_Jefe_AquaSlime.hpp"
#include "bosses/obj_Jefe_AquaSlime_Aura.hpp"
#include "bosses/obj_Jefe_BlackSlime.hpp"
#include "bosses/obj_Jefe_CasterSlime.hpp"
#include "bosses/obj_Jefe_CrabSlime.hpp"
#include "bosses/obj_Jefe_DarkMurkmaw.hpp"
#include "bosses/obj_Jefe_GhostMurkmaw.hpp"
#include "bosses/obj_Jefe_GlowSlime.hpp"
#include "bosses/obj_Jefe_GreenSlime.hpp"
#include "bosses/obj_Jefe_Murkmaw.hpp"
#include "bosses/obj_Jefe_MurkmawFinal.hpp"
#include "bosses/obj_Jefe_NotMurkmaw.hpp"
#include "bosses/obj_Jefe_OrangeSlime.hpp"
#include "bosses/obj_Jefe_PurpleSlime.hpp"
#include "bosses/obj_Jefe_RealBlackSlime.hpp"
#include "bosses/obj_Jefe_RedSlime.hpp"
#include "bosses/obj_Jefe_ShadowSlime.hpp"
#include "bosses/obj_Jefe_SnowSlime.hpp"
#include "bosses/obj_Jefe_SpiderSlime.hpp"
#include "bosses/obj_Jefe_SuperSlime.hpp"
#include "bosses/obj_Jefe_WhiteSlime.hpp"
#include "bosses/obj_Jefe_YellowSlime.hpp"
#include "bosses/parent_Jefe.hpp"
#include "core/catalogue_sounds.hpp"
#include "engine/audio/audio.hpp"
#include "objects.hpp"

namespace game {

void register_boss_objects(eng::Registry& reg) {
    // Entered ahead of the bosses, which name it as their parent.
    reg.add<parent_Jefe, parent_Enemigo>();
    reg.add<obj_Jefe_Murkmaw, parent_Jefe>();
    reg.add<obj_Jefe_SuperSlime, parent_Jefe>();
    reg.add<obj_Jefe_YellowSlime, parent_Jefe>();
    reg.add<obj_Jefe_BlackSlime, parent_Jefe>();
    reg.add<obj_Jefe_GreenSlime, parent_Jefe>();
    reg.add<obj_Jefe_RedSlime, parent_Jefe>();
    reg.add<obj_Jefe_PurpleSlime, parent_Jefe>();
    reg.add<obj_Jefe_RealBlackSlime, parent_Jefe>();
    // The bouncing bosses and the Eater Slime bounce off the walls of the room shell and closed doors.
    eng::ObjectType& orange = reg.add<obj_Jefe_OrangeSlime, parent_Jefe>();
    // The other object is named by its index, not its class, and one handler is used for both
    // obstacles.
    orange.collide_by_index(obj::obj_Block, &obj_Jefe_OrangeSlime::onWall);
    orange.collide_by_index(obj::obj_Puerta, &obj_Jefe_OrangeSlime::onWall);
    reg.add<obj_Jefe_WhiteSlime, parent_Jefe>();
    reg.add<obj_Jefe_GlowSlime, parent_Jefe>();
    reg.add<obj_Jefe_AquaSlime, parent_Jefe>();
    reg.add<obj_Jefe_ShadowSlime, parent_Jefe>();
    reg.add<objJefeGreenGigadusa, parent_Jefe>();
    reg.add<objJefeGreatPapasa, parent_Jefe>();
    reg.add<objJefeGigadusa, parent_Jefe>();
    reg.add<objJefeCreep, parent_Jefe>();
    reg.add<objJefeMadSlime, parent_Jefe>();
    reg.add<obj_Jefe_MurkmawFinal, parent_Jefe>();
    reg.add<obj_Jefe_DarkMurkmaw, parent_Jefe>();
    reg.add<obj_Jefe_GhostMurkmaw, parent_Jefe>();
    reg.add<objJefeLodeslime, parent_Jefe>();
    reg.add<objJefeBombslime, parent_Jefe>();
    reg.add<objJefeGangslime, parent_Jefe>();
    reg.add<objJefeRockslime, parent_Jefe>();
    reg.add<objJefePlanetslime, parent_Jefe>();
    reg.add<objJefeBoneslime, parent_Jefe>();
    reg.add<objJefeBulbslime, parent_Jefe>();
    // No wall handler: the Big Snake's move() adds its heading to its position without a test for
    // solids, so the head crosses walls.
    reg.add<objJefeBigsnake, parent_Jefe>();
    eng::ObjectType& eater = reg.add<objJefeEaterslime, parent_Jefe>();
    // onWall ignores which object was hit. It lends hSpeed and vSpeed to the engine's motion for
    // the bounce, reads them back and sets the engine's speed to 0, so that only move() carries
    // the head on.
    eater.collide_by_index(obj::obj_Block, &objJefeEaterslime::onWall);
    eater.collide_by_index(obj::obj_Puerta, &objJefeEaterslime::onWall);
    reg.add<objJefeSkeletonKing, parent_Jefe>();
    reg.add<objJefeSkeletonKingCrawl, parent_Jefe>();
    reg.add<objJefeMasterMimic, parent_Jefe>();
    eng::ObjectType& snow = reg.add<obj_Jefe_SnowSlime, parent_Jefe>();
    snow.collide_by_index(obj::obj_Block, &obj_Jefe_SnowSlime::onWall);
    snow.collide_by_index(obj::obj_Puerta, &obj_Jefe_SnowSlime::onWall);
    reg.add<obj_Jefe_NotMurkmaw, parent_Jefe>();
    reg.add<obj_Jefe_CrabSlime, parent_Jefe>();
    reg.add<obj_Jefe_SpiderSlime, parent_Jefe>();
    reg.add<obj_Jefe_CasterSlime, parent_Jefe>();
    reg.add<objGiantSlimeBall, objProjectile>();
    // The body segment of both snakes, six to a head. Its parent is parent_Enemigo, so the
    // registry counts it as an enemy but not as a boss.
    reg.add<objJefeBigsnakePart, parent_Enemigo>();
    // Without a parent, the aura and the companions below are neither enemies nor bosses in the
    // registry.
    reg.add<obj_Jefe_AquaSlime_Aura>();
    // the phase-timer bosses' companions
    reg.add<objJefeBulbPointer>();
    reg.add<objJefeBulbslimeLazer>();
    reg.add<objJefePlanetSlimeMoon>();
    // The handler belongs to the shot, not to the slime it meets.
    reg.add<objJefeGangslimeShoot>().collide_by_index(obj::objJefeGangslime, &objJefeGangslimeShoot::onGang);
}

void install_bosses() {
    register_boss_sprites();
    // add_table_sound skips a sound the bank already has, so a voice made earlier is kept. It
    // seeds with the plain sound number, while register_catalogue_sounds scales that number first;
    // a sound dropped from this list would still get a voice there, but another variation of its
    // preset.
    for (int s : {snd::sndBossKill, snd::sndBossGrunt01, snd::sndBossGrunt02, snd::sndBossGrunt03,
                  snd::sndBossSlime01, snd::sndFireball, snd::sndBombDrop, snd::sndUseItem, snd::snd_Laser,
                  snd::sndRockDestroy, snd::sndBulletImpact, snd::sndShotImpact})
        add_table_sound(s);
}

}  // namespace game
