/*
 * Adds what sets single kinds of flyer apart, at the two ends of their lives. Setup may swap a
 * Medusa for a pickup before it ever fights, and releases leaves something behind when certain
 * kinds die.
 */
#include "enemies/obj_Bat.hpp"

#include "core/net.hpp"
#include "enemies/enemy_spawn.hpp"
#include "engine/core/api.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {
constexpr double kBatJockey = 2, kMedusa = 5, kFlyEye = 71, kLittleSlime = 18;
}  // namespace

void obj_Bat::SetupFromCatalogue() {
    EnemyFlyer::SetupFromCatalogue();
    if (!eng::eq(ID, kMedusa)) return;
    const obj_Jugador* p = player();
    if (!p) return;
    // With both bonuses the coin wins; with neither, or with no player, the Medusa stays.
    int instead = eng::truthy(p->Pet_Bonus_Boss_Gigadusa)        ? int(obj::obj_Moneda)
                  : eng::truthy(p->Pet_Bonus_Boss_GreenGigadusa) ? int(obj::obj_Salud)
                                                                 : -1;
    if (instead < 0) return;
    eng::instance_create(x, y, eng::ObjIndex(instead));
    // Whoever ran the setup may now hold a destroyed bat.
    eng::instance_destroy(this);
}

void obj_Bat::releases() {
    // Guests are kept from adding a Little Slime of their own. The Fly Eye's burst below has no
    // such limit.
    const bool offline_or_host = !network_is_online() || network_is_host();
    if (eng::eq(ID, kBatJockey) && offline_or_host && place_free(x, y) &&
        !place_meeting(x, y, obj::parent_Solid))
        if (parent_Enemigo* e = enemy_create(x, y, kLittleSlime)) e->no_drops = 1;
    if (eng::eq(ID, kFlyEye)) eng::instance_create(x, y, obj::objEnemigoLazerInvoke);
}

}  // namespace game
