// The special hearts a player carries on a stack above its red hearts. A kind of heart (HeartKind) is stored
// as the object index of its pickup, so a room-memory record of the pickup and a slot of the stack speak the
// same numbers. The stack itself (HP_Extra kinds, HP_Extra_Q fills in half hearts, HP_Extra_S the top slot)
// lives on the player; this file holds the rule that adds one heart to it and what each kind looks like.
#pragma once
#include <string>

namespace game {

class obj_Jugador;

// HeartKind: the kind of a special heart; -1 marks an empty slot.
struct HeartKind {
    static constexpr double Shield = 210;
    static constexpr double Time = 211;
    static constexpr double Skull = 212;
    static constexpr double Gold = 213;
    static constexpr double Battery = 214;
    static constexpr double None = -1;
};

// What a kind shows and sounds like when its pickup is taken, its HUD sprite and its large effect sprite.
struct HeartKindInfo {
    double kind;
    int text;    // the pickup's floating text (lang id)
    int colour;  // of that text
    int sound;   // on pickup, and when the heart is used up
    int hud_sprite;
    int big_sprite;
};
// The row of a kind, or null for a number that is no kind.
const HeartKindInfo* heart_kind_info(double kind);

// Most hearts the HUD shows, red containers and special slots together; a slot is added only while
// HP_Max / 2 + HP_Extra_S + 1 stays within it.
constexpr double kMaxHearts = 16;

// Adds one special heart of `kind` to the stack of a player whose red maximum is `hp_max` half hearts.
// A half top slot is completed first (keeping its kind); a new slot is added only while there is room.
// Answers false when the heart is refused (no room and a full top slot); nothing is added then.
bool special_heart_add(obj_Jugador& stack, double hp_max, double kind);

}  // namespace game
