/*
 * Passes the player's item-related fields to an archive, in one list that the player's own field
 * list calls.
 */
#include "items/player_item_fields.hpp"

#include "engine/store/archive.hpp"

namespace game {

// Every field of the struct is listed here, so a field added there needs an entry here too, or the
// run snapshot will not keep it.
void PlayerItemFields::item_fields(eng::Archive& a) {
    a("HP", HP)("HP_Max", HP_Max)("Lives", Lives)("Delay_Invencibilidad", Delay_Invencibilidad);
    a("Fuerza", Fuerza)("Cadencia_Disparo", Cadencia_Disparo)("Caida_Disparo", Caida_Disparo);
    a("Knockback", Knockback)("Bullet_Size", Bullet_Size)("Penetracion_Disparo", Penetracion_Disparo);
    a("Tipo_Municion", Tipo_Municion)("Velocidad_H_Max", Velocidad_H_Max)("Velocidad_V_Max", Velocidad_V_Max);
    a("Flying", Flying)("sprWings", sprWings)("Bonus_Magic_Shield", Bonus_Magic_Shield);
    a("Bonus_Spike_Damage", Bonus_Spike_Damage)("Bonus_HP_Leech", Bonus_HP_Leech);
    a("Bonus_HP_Leech_Max", Bonus_HP_Leech_Max)("Bonus_Firewalker", Bonus_Firewalker);
    a("Bonus_Friend_Cthulhu", Bonus_Friend_Cthulhu)("Bonus_Friend_Blue_Cthulhu", Bonus_Friend_Blue_Cthulhu);
    a("Bonus_Friend_Green_Cthulhu", Bonus_Friend_Green_Cthulhu);
    a("Bonus_Friend_Yellow_Cthulhu", Bonus_Friend_Yellow_Cthulhu);
    a("Bonus_Friend_Gold_Cthulhu", Bonus_Friend_Gold_Cthulhu);
    // Friends and FriendsSPR match by index, and element 0 of each is the -1 marker, so both must
    // be kept whole and together.
    a("Friends", Friends)("FriendsSPR", FriendsSPR)("AbsorbedItems", AbsorbedItems);
    a("Cargas", Cargas)("Cargas_Max", Cargas_Max)("Rockets", Rockets);
    a("Show_Item_ID", Show_Item_ID)("ShowItemID", ShowItemID);
    a("Level", Level)("Experience", Experience)("ExperienceMax", ExperienceMax)("stats", stats);
}

}  // namespace game
