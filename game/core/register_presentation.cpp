/*
 * Adds the object types of this group to the registry it is given, naming the parent type where
 * there is one. The types objEntity, objProjectile, objGuts and objFloorDetail hang under
 * objObject, which is added ahead of them; the others are added without a parent. No instance is
 * created here.
 */
#include "core/register_presentation.hpp"

#include "core/control_Multi_Camara.hpp"
#include "core/fxBulletPellet.hpp"
#include "core/fxLazer.hpp"
#include "core/fxRoomFlash.hpp"
#include "core/fxTrail.hpp"
#include "core/fx_Autoguardado.hpp"
#include "core/fx_Flames.hpp"
#include "core/fx_FloatingText.hpp"
#include "core/fx_Laser_Particle.hpp"
#include "core/fx_Letras_Mapa.hpp"
#include "core/fx_Sprite.hpp"
#include "core/fx_Sprite_Alpha.hpp"
#include "core/fx_Sprite_Grow.hpp"
#include "core/fx_Sprite_Murkmaw.hpp"
#include "core/fx_Sprite_Persistent.hpp"
#include "core/fx_Transition_In.hpp"
#include "core/fx_Transition_In_White.hpp"
#include "core/fx_Transition_Out.hpp"
#include "core/fx_Transition_OutSlow.hpp"
#include "core/fx_Transition_Out_Full.hpp"
#include "core/fx_Transition_Unlock.hpp"
#include "core/objCharacterUnlock.hpp"
#include "core/objEntity.hpp"
#include "core/objFloorDetail.hpp"
#include "core/objGuts.hpp"
#include "core/objObject.hpp"
#include "core/objProjectile.hpp"
#include "core/objUnlock.hpp"
#include "core/obj_Seguido_Por_Camara.hpp"

namespace game {

void register_core_presentation(eng::Registry& reg) {
    // Movement family.
    reg.add<objObject>();
    // The second type argument names the parent. The handler is passed as a pointer to member, so
    // onEntity has to stay accessible from outside objEntity.
    reg.add<objEntity, objObject>().collide(&objEntity::onEntity);
    reg.add<objProjectile, objObject>();
    // Screen fades.
    reg.add<fx_Transition_In>();
    reg.add<fx_Transition_In_White>();
    reg.add<fx_Transition_Out>();
    reg.add<fx_Transition_Out_Full>();
    reg.add<fx_Transition_OutSlow>();
    reg.add<fx_Transition_Unlock>();
    // Camera.
    reg.add<control_Multi_Camara>();
    reg.add<obj_Seguido_Por_Camara>();
    // Effects.
    reg.add<fx_Sprite>();
    reg.add<fx_Sprite_Alpha>();
    reg.add<fx_Sprite_Persistent>();
    // This type and the next are grouped with the effects but have objObject as their parent, so a
    // change to that base can reach them as well.
    reg.add<objGuts, objObject>();
    reg.add<objFloorDetail, objObject>();
    reg.add<fxBulletPellet>();
    reg.add<fx_Laser_Particle>();
    reg.add<fxTrail>();
    reg.add<fxLazer>();
    reg.add<fx_Sprite_Grow>();
    reg.add<fx_Flames>();
    reg.add<fx_Sprite_Murkmaw>();
    // Floating texts and notices.
    reg.add<fx_FloatingText>();
    reg.add<fxRoomFlash>();
    reg.add<fx_Letras_Mapa>();
    reg.add<fx_Autoguardado>();
    reg.add<objCharacterUnlock>();
    reg.add<objUnlock>();
}

}  // namespace game
