#include "enemies/register_enemies.hpp"

#include "assets.hpp"
#include "core/catalogue_sounds.hpp"
#include "core/objEntity.hpp"
#include "enemies/enemy_sprites.hpp"
#include "enemies/objBossSpikeTrail.hpp"
#include "enemies/objEnemigoLazerInvoke.hpp"
#include "enemies/objEnemigoMummyLeftover.hpp"
#include "enemies/objFallingRock.hpp"
#include "enemies/obj_Bat.hpp"
#include "enemies/obj_Bouncer.hpp"
#include "enemies/obj_ChainSlimeChainBall.hpp"
#include "enemies/obj_Enemy_ClockStop.hpp"
#include "enemies/obj_Enemy_Laser.hpp"
#include "enemies/obj_FloatingSkull.hpp"
#include "enemies/obj_Jefe_Fuego.hpp"
#include "enemies/obj_MageSkeleton.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "enemies/obj_Mitosis.hpp"
#include "enemies/obj_Shadow_Spawn.hpp"
#include "enemies/obj_Skeleton.hpp"
#include "enemies/obj_Summoner.hpp"
#include "enemies/obj_TomahawkSkull.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "objects.hpp"

namespace game {

void register_enemy_objects(eng::Registry& reg) {
    eng::ObjectType& base = reg.add<parent_Enemigo, objEntity>()
                                .collide(&parent_Enemigo::onEnemy)
                                .collide(&parent_Enemigo::onFire);
    base.collide_by_index(obj::objBomb, &parent_Enemigo::onBomb);
    base.collide_by_index(obj::obj_Pinchos_Suelo, &parent_Enemigo::onFloorSpikes);
    // Of the three spike hazards of the furniture, the spike tiles and the ball blocks hurt enemies under
    // item 174; a spike block never does.
    base.collide_by_index(obj::obj_Pinchos, &parent_Enemigo::onSpikeHazard);
    base.collide_by_index(obj::obj_BallBlock, &parent_Enemigo::onSpikeHazard);
    reg.add<obj_Skeleton, parent_Enemigo>();
    reg.add<obj_Bat, parent_Enemigo>();
    reg.add<obj_MageSkeleton, parent_Enemigo>();
    reg.add<obj_Summoner, parent_Enemigo>();
    reg.add<obj_FloatingSkull, parent_Enemigo>();
    reg.add<obj_Bouncer, parent_Enemigo>();
    reg.add<obj_Mitosis, parent_Enemigo>().collide(&obj_Mitosis::onMitosis);
    reg.add<obj_Shadow_Spawn, parent_Enemigo>();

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
    for (int s : {snd::sndEnemyDie, snd::sndSkeletonDie1, snd::sndSkeletonDie2, snd::sndSkeletonDie3,
                  snd::sndEnemyDeathrattle, snd::sndRetroDeath, snd::sndRetroDeath2, snd::sndEnemySpawn,
                  snd::sndEnemyImpact, snd::sndSkeletonMageFire, snd::sndFireball})
        add_table_sound(s);
}

}  // namespace game
