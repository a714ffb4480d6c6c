#include "loot/register_loot.hpp"

#include "loot/objBomb.hpp"
#include "loot/objBombExplosion.hpp"
#include "loot/objExperienceOrb.hpp"
#include "loot/obj_BatteryHeart.hpp"
#include "loot/obj_BlueGem.hpp"
#include "loot/obj_BossKey.hpp"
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
#include "objects.hpp"

namespace game {

namespace {
// A collision event with instances of a type known here only by its object index.
template <class Self, void (Self::*fn)(eng::Instance&)>
void on_index(eng::ObjectType& t, eng::ObjIndex other) {
    t.own_collisions.push_back(
        {other, [](eng::Instance& a, eng::Instance& b) { (static_cast<Self&>(a).*fn)(b); }});
}
}  // namespace

void register_loot_objects(eng::Registry& reg) {
    eng::ObjectType& pickup = reg.add<parent_Pickup>();
    on_index<parent_Pickup, &parent_Pickup::onPlayer>(pickup, obj::parent_Jugador);
    on_index<parent_Pickup, &parent_Pickup::onLocalPlayer>(pickup, obj::obj_LocalPlayer);
    pickup.collide(&parent_Pickup::onPickup);
    on_index<parent_Pickup, &parent_Pickup::onBlast>(pickup, obj::objBombExplosion);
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

    on_index<objExperienceOrb, &objExperienceOrb::onPlayer>(reg.add<objExperienceOrb>(), obj::parent_Jugador);

    eng::ObjectType& bomb = reg.add<objBomb>();
    bomb.collide(&objBomb::onBomb);
    on_index<objBomb, &objBomb::onPlayer>(bomb, obj::parent_Jugador);

    eng::ObjectType& blast = reg.add<objBombExplosion>();
    on_index<objBombExplosion, &objBombExplosion::onEnemy>(blast, obj::parent_Enemigo);
    on_index<objBombExplosion, &objBombExplosion::onProp>(blast, obj::obj_Rocas);
    on_index<objBombExplosion, &objBombExplosion::onProp>(blast, obj::obj_Skeletons);
    on_index<objBombExplosion, &objBombExplosion::onProp>(blast, obj::obj_Vasija);
}

}  // namespace game
