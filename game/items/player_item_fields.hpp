// The player's fields that item effects and item scripts read and write, under the player's own names.
//
// The player object keeps these fields itself (it derives from this struct); the item code reaches them on
// the one local player, game::player().
#pragma once
#include <vector>

namespace eng {
class Archive;
}

namespace game {

struct PlayerItemFields {
    // Health, in half hearts.
    double HP = 6, HP_Max = 6;
    double Lives = 0;
    double Delay_Invencibilidad = 90;
    // Attack.
    double Fuerza = 2;
    double Cadencia_Disparo = 4.5;
    double Caida_Disparo = 20;
    double Knockback = 0.5;
    double Bullet_Size = 1;
    double Penetracion_Disparo = 0;
    double Tipo_Municion = 44;  // object index of the standard shot: 44 plain, 47 laser
    // Movement.
    double Velocidad_H_Max = 1.35, Velocidad_V_Max = 1.35;
    double Flying = 0;
    double sprWings = -1;  // the wing sprite drawn while flying; the player sets its default wings
    // Bonus flags.
    double Bonus_Magic_Shield = 0;
    double Bonus_Spike_Damage = 0;
    double Bonus_HP_Leech = 0, Bonus_HP_Leech_Max = 0;
    double Bonus_Firewalker = 0;
    double Bonus_Friend_Cthulhu = 0, Bonus_Friend_Blue_Cthulhu = 0, Bonus_Friend_Green_Cthulhu = 0,
           Bonus_Friend_Yellow_Cthulhu = 0, Bonus_Friend_Gold_Cthulhu = 0;
    // Orbiting item friends: item ids and their icons, element 0 a -1 marker, entries from element 1.
    std::vector<double> Friends{-1}, FriendsSPR{-1};
    // Absorbed active items; element 0 holding -1 means none yet.
    std::vector<double> AbsorbedItems{-1};
    // The active item's charge and the charge it needs.
    double Cargas = 999, Cargas_Max = 999;
    double Rockets = 0;                         // homing rockets owned, 0 to 7
    double Show_Item_ID = -1, ShowItemID = -1;  // the banner above the head and its cached icon
    // Experience and level.
    double Level = 1, Experience = 0, ExperienceMax = 100, stats = 0;

    // What the run snapshot keeps of these fields; the player's own field list calls it.
    void item_fields(eng::Archive& a);
};

}  // namespace game
