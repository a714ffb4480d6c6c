/*
 * Passes the look, performer and floor-rule fields to an archive as pairs of name and member, and
 * looks up the floor controller in the current world.
 */
#include "frontend/frontend_fields.hpp"

#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "objects.hpp"

namespace game {

void CharacterLook::look_fields(eng::Archive& a) {
    a("spr_Parado_Arriba", spr_Parado_Arriba)("spr_Parado_Abajo", spr_Parado_Abajo);
    a("spr_Parado_Izquierda", spr_Parado_Izquierda)("spr_Parado_Derecha", spr_Parado_Derecha);
    a("spr_Corriendo_Arriba", spr_Corriendo_Arriba)("spr_Corriendo_Abajo", spr_Corriendo_Abajo);
    a("spr_Corriendo_Izquierda", spr_Corriendo_Izquierda)("spr_Corriendo_Derecha", spr_Corriendo_Derecha);
    a("spr_Disparando_Arriba", spr_Disparando_Arriba)("spr_Disparando_Abajo", spr_Disparando_Abajo);
    a("spr_Disparando_Izquierda", spr_Disparando_Izquierda)("spr_Disparando_Derecha", spr_Disparando_Derecha);
    a("spr_Disparando_Caminando_Arriba", spr_Disparando_Caminando_Arriba);
    a("spr_Disparando_Caminando_Abajo", spr_Disparando_Caminando_Abajo);
    a("spr_Disparando_Caminando_Izquierda", spr_Disparando_Caminando_Izquierda);
    a("spr_Disparando_Caminando_Derecha", spr_Disparando_Caminando_Derecha);
    a("spr_Get_Item", spr_Get_Item);
}

// The 17 sprites go first, then the five own fields, so a caller that also ran look_fields would
// pass the sprites twice.
void CharacterPerformer::performer_fields(eng::Archive& a) {
    look_fields(a);
    a("keys", keys)("bombs", bombs)("can_attack", can_attack)("can_recharge", can_recharge);
    a("use_item_on_attack", use_item_on_attack);
}

void FloorRuleFields::floor_rule_fields(eng::Archive& a) {
    a("rooms", rooms)("treasure_room_appear", treasure_room_appear)("player_chan_shoot", player_chan_shoot);
    a("player_recharge", player_recharge);
}

// Null without a current world, or when the instance found does not carry FloorRuleFields, so
// callers must test the result.
FloorRuleFields* floor_controller() {
    eng::World* w = eng::current_world();
    if (!w) return nullptr;
    // The cast goes sideways from the instance to a struct beside it in the object's bases, which
    // needs the run-time type; a null instance stays null.
    return dynamic_cast<FloorRuleFields*>(w->first(obj::control_Dungeon));
}

}  // namespace game
