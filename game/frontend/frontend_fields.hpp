// Fields of other object types that the character and challenge catalogues write, under those objects' own
// names. Each object type that the catalogues act on derives from the struct that holds its fields (next
// to eng::Instance), and the catalogues find them on the instance with a type test:
//   - every instance that performs the character set-up (the player, a local companion, the ghost rival
//     player, the character info panel) carries CharacterPerformer;
//   - the rules on the player of this machine reach it as obj_Jugador, which holds its own fields;
//   - the floor controller (control_Dungeon) carries FloorRuleFields.
#pragma once

namespace eng {
class Archive;
class Instance;
}  // namespace eng

namespace game {

// The 17 animation sprites of a character's look.
struct CharacterLook {
    double spr_Parado_Arriba = -1, spr_Parado_Abajo = -1, spr_Parado_Izquierda = -1, spr_Parado_Derecha = -1;
    double spr_Corriendo_Arriba = -1, spr_Corriendo_Abajo = -1, spr_Corriendo_Izquierda = -1,
           spr_Corriendo_Derecha = -1;
    double spr_Disparando_Arriba = -1, spr_Disparando_Abajo = -1, spr_Disparando_Izquierda = -1,
           spr_Disparando_Derecha = -1;
    double spr_Disparando_Caminando_Arriba = -1, spr_Disparando_Caminando_Abajo = -1,
           spr_Disparando_Caminando_Izquierda = -1, spr_Disparando_Caminando_Derecha = -1;
    double spr_Get_Item = -1;

    void look_fields(eng::Archive& a);
};

// What the set-up form writes onto whichever instance performs it.
struct CharacterPerformer : CharacterLook {
    double keys = 4, bombs = 12;
    double can_attack = 1;          // 0: the fire events make no standard shot
    double can_recharge = 0;        // 1: the active item recharges by itself
    double use_item_on_attack = 0;  // 1: firing uses the full active item

    void performer_fields(eng::Archive& a);
};

// The floor controller's per-floor rules that the set-up and the challenges change before a floor grows.
struct FloorRuleFields {
    double rooms = 13;                // rooms to grow
    double treasure_room_appear = 1;  // 0: the treasure cell gets another special type
    double player_chan_shoot = 1;     // 0: the player cannot shoot on this floor
    double player_recharge = 0;       // 1: the active item recharges by itself on this floor

    void floor_rule_fields(eng::Archive& a);
};

// The one instance of a type, seen through one of these structs, or null.
FloorRuleFields* floor_controller();

}  // namespace game
