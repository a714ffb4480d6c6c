/*
 * Adds the loot object types to the registry and binds their collision handlers. Pickups and small
 * chests each form a family: the base type is added first with its handlers, then the variants
 * name it as their parent. Bombs, blasts, experience orbs and item chests get handlers of their
 * own, while the pedestals are added bare. A handler is bound on the type whose method it is, so a
 * contact is looked up under the class that reacts to it.
 */
#include "loot/register_loot.hpp"

#include "loot/mimic_chests.hpp"
#include "loot/objBomb.hpp"
#include "loot/objBombExplosion.hpp"
#include "loot/objCofreMini.hpp"
#include "loot/objExperienceOrb.hpp"
#include "loot/obj_BatteryHeart.hpp"
#include "loot/obj_BlueGem.hpp"
#include "loot/obj_BossKey.hpp"
#include "loot/obj_Cofre_Eleccion.hpp"
#include "loot/obj_Cofre_General.hpp"
#include "loot/obj_Cofre_Pickup.hpp"
#include "loot/obj_GoldHeart.hpp"
#include "loot/obj_GreenGem.hpp"
#include "loot/obj_HalfHeart.hpp"
#include "loot/obj_Key.hpp"
#include "loot/obj_Moneda.hpp"
#include "loot/obj_PickupBomb.hpp"
#include "loot/obj_RedGem.hpp"
#include "loot/obj_Salud.hpp"
#include "loot/obj_ShieldHeart.hpp"
#include "loot/obj_SkullHeart.hpp"
#include "loot/obj_TimeHeart.hpp"
#include "loot/reward_pedestals.hpp"
#include "loot/shop_pedestals.hpp"
#include "objects.hpp"

namespace game {

void register_loot_objects(eng::Registry& reg) {
    register_mimic_objects(reg);
    eng::ObjectType& pickup = reg.add<parent_Pickup>();
    // Player characters and local companions need separate entries: onPlayer does nothing on an
    // online client, while onLocalPlayer acts on every machine.
    pickup.collide_by_index(obj::parent_Jugador, &parent_Pickup::onPlayer);
    pickup.collide_by_index(obj::obj_LocalPlayer, &parent_Pickup::onLocalPlayer);
    pickup.collide(&parent_Pickup::onPickup);
    pickup.collide_by_index(obj::objBombExplosion, &parent_Pickup::onBlast);
    // The kinds bind no handlers here and count on the four above through the parent argument. A
    // new kind needs that argument too.
    reg.add<obj_Moneda, parent_Pickup>();
    reg.add<obj_BlueGem, parent_Pickup>();
    reg.add<obj_GreenGem, parent_Pickup>();
    reg.add<obj_RedGem, parent_Pickup>();
    reg.add<obj_Key, parent_Pickup>();
    reg.add<obj_BossKey, parent_Pickup>();
    reg.add<obj_PickupBomb, parent_Pickup>();
    reg.add<obj_Salud, parent_Pickup>();
    reg.add<obj_HalfHeart, parent_Pickup>();
    reg.add<obj_ShieldHeart, parent_Pickup>();
    reg.add<obj_TimeHeart, parent_Pickup>();
    reg.add<obj_SkullHeart, parent_Pickup>();
    reg.add<obj_GoldHeart, parent_Pickup>();
    reg.add<obj_BatteryHeart, parent_Pickup>();

    // The orb is not added under parent_Pickup, so it needs its own player handler.
    reg.add<objExperienceOrb>().collide_by_index(obj::parent_Jugador, &objExperienceOrb::onPlayer);

    eng::ObjectType& bomb = reg.add<objBomb>();
    bomb.collide(&objBomb::onBomb);
    bomb.collide_by_index(obj::parent_Jugador, &objBomb::onPlayer);

    // Pickups are absent from this list because their reaction to a blast is bound above, as
    // parent_Pickup::onBlast.
    eng::ObjectType& blast = reg.add<objBombExplosion>();
    blast.collide_by_index(obj::parent_Enemigo, &objBombExplosion::onEnemy);
    blast.collide_by_index(obj::obj_Rocas, &objBombExplosion::onProp);
    blast.collide_by_index(obj::obj_Skeletons, &objBombExplosion::onProp);
    blast.collide_by_index(obj::obj_Vasija, &objBombExplosion::onProp);

    eng::ObjectType& chest = reg.add<objCofreMini>();
    chest.collide_by_index(obj::parent_Jugador, &objCofreMini::onPlayer);
    chest.collide_by_index(obj::parent_Pickup, &objCofreMini::onPickup);
    // The variants differ by type only here; player and pickup contacts are bound once, on
    // objCofreMini.
    reg.add<objCofreMiniBlue, objCofreMini>();
    reg.add<objCofreMiniGold, objCofreMini>();
    reg.add<objCofreMiniExperience, objCofreMini>();
    reg.add<objCofreMiniKeys, objCofreMini>();
    reg.add<objCofreMiniBombs, objCofreMini>();

    eng::ObjectType& item_chest = reg.add<obj_Cofre_General>();
    item_chest.collide_by_index(obj::parent_Jugador, &obj_Cofre_General::onPlayer);
    item_chest.collide(&obj_Cofre_General::onChest);

    // The pedestals and the consumables stand.
    reg.add<obj_Cofre_Tienda>();
    // Like the type above, these are added with neither a parent argument nor a collision handler.
    reg.add<obj_Cofre_Health>();
    reg.add<obj_Cofre_Level>();
    reg.add<obj_Cofre_Pickup>();
    reg.add<obj_Boss_Chest>();
    reg.add<obj_Cofre_Tesoro>();
    reg.add<obj_Cofre_Tesoro_Random>();
    reg.add<obj_Ultimo_Yo>();
    reg.add<obj_Cofre_Arcade>();
    reg.add<obj_Cofre_BossRush>();
    reg.add<obj_Cofre_Eleccion>();
}

}  // namespace game
