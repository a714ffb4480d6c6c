// A hit on the player: the invulnerability window, the Ring Armor guard, the hit opening, the damage step
// that decides where the points go (shields, the special-heart stack, red health) and knocks the player
// back, the knock-back hurt routine with the on-hit effects of items and pets, TakeOneDamage, and OnHurt,
// the side effects every hit shares whatever brought it.
//
// Damage is counted in points, one point half a heart. Every routine runs as the local player and does
// nothing while the game is paused. The only state that lasts from one hit to the next is the player's:
// its timer 3 (the invulnerability window) above all.
#pragma once
#include "engine/core/instance.hpp"
#include "engine/gfx/colour.hpp"

namespace game {

class obj_Jugador;

// Items and pets the hit rules name.
constexpr double ITEM_MAGIC_SHIELD = 8, ITEM_FREEZING_CONTACT = 28, ITEM_IRON_BOOTS = 35,
                 ITEM_STATIC_GLOVES = 39, ITEM_GOLD_SKIN = 40, ITEM_RELOCATION_STAFF = 46,
                 ITEM_HARD_BOOTS = 55, ITEM_POISON_TOUCH = 79, ITEM_INNER_FIRE = 85, ITEM_FIRE_TUNIC = 92,
                 ITEM_PHANTOM_SHIELD = 94, ITEM_GOLD_ARMOR = 95, ITEM_RIPOSTE = 103, ITEM_PANIC_BUTTON = 130,
                 ITEM_CALL_OF_CTHULHU = 146, ITEM_RING_ARMOR = 156, ITEM_TRIPTOCAINE = 169,
                 ITEM_GET_OFF_ME = 173, ITEM_ROCKETS_INSIDE = 248, ITEM_ONE_FRAME_BOMB = 277,
                 ITEM_HEAVY_HELMET = 285, ITEM_PANIC_EMPTIES = 229;
constexpr double PET_CLONES = 49, PET_DECOY = 93;

// The tints of the shield burst.
constexpr int kTintYellow = eng::c_yellow, kTintRed = eng::c_red;

// The frenzy of items 169 and 295: its length in frames (also the invulnerability it gives).
constexpr double kFrenzyFrames = 760;

bool player_invulnerable(const obj_Jugador& p);
// Starts the invulnerability window: timer 3 = Delay_Invencibilidad.
void start_invulnerability(obj_Jugador& p);

// The Ring Armor guard: with item 156 and coins in the purse, the coins go, the window starts, a yellow
// burst shows and the hit ends (answers true). It looks at neither the window nor the pause.
bool ring_armor_guard(obj_Jugador& p);
// The burst of shields and dodges at the player (speed 1.5, scale 1.5, 10 depth units in front); a tint
// of -1 leaves it untinted.
void shield_burst(obj_Jugador& p, int tint = -1);
// The opening of a hit that gets through: the window, the host's notice to the partner, OnHurt and the red
// room flash. The hazard rules flash first.
void hit_opening(obj_Jugador& p, bool flash_first = false);

// Where the points of a hit go. `source_id` (eng::noone for none) is what the player is knocked away
// from, if it still exists; k is 1, or 0 where the knock-back is cancelled (the axes then stop).
struct DamageStep {
    double damage = 1;
    double source_id = eng::noone;
    double k = 1;
    bool unlock_check = false;  // the fireball character's unlock after a hit that kills
    bool red_only = false;      // the point comes from the red health whatever the stack holds
};
void damage_step(obj_Jugador& p, const DamageStep& d);

// scr_jugador_common_hurt(damage, source): the knock-back hurt routine. `source` (may be null) is what
// hurts: the player is knocked away from it and the contact items act on it.
void scr_jugador_common_hurt(obj_Jugador& p, double damage, eng::Instance* source);
// TakeOneDamage (the player's user event 4): one point with no knock-back, no room flash and no notice.
void take_one_damage(obj_Jugador& p);
// OnHurt (the player's user event 9): the side effects of a hit taken, run before its damage is applied.
void on_hurt(obj_Jugador& p);

// The teleport search of OnHurt: up to 999 random places in the fight-room grid; the first that is free of
// solids and keeps the nearest enemy more than 16 px from the player becomes its position. Answers
// whether it moved.
bool teleport_search(obj_Jugador& p);

}  // namespace game
