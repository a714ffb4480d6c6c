// The floor catalogue: the fixed facts of the 16 floor types of the tower (name, the looks of the room shell,
// the enemies that fill its rooms, the enemy level and how many levels a type lasts).
#pragma once
#include <initializer_list>
#include <string>

#include "engine/core/value.hpp"

namespace game {

// Field numbers of get_map.
constexpr int MAP_SUELO = 0;            // floor look
constexpr int MAP_ENEMIGOS = 1;         // enemy pick list, in generate_enemy_list's form
constexpr int MAP_TIPO = 2;             // the type number itself
constexpr int MAP_SUBNIVELES = 3;       // levels per type (SubNiveles + 1)
constexpr int MAP_NOMBRE = 4;           // floor name, English in every language
constexpr int MAP_MURO = 5;             // wall look
constexpr int MAP_ESQUINA = 6;          // corner look
constexpr int MAP_AGUA = 7;             // water look
constexpr int MAP_PUERTA = 8;           // door look
constexpr int MAP_PUERTA_JEFE = 9;      // boss-door look
constexpr int MAP_NIVEL_ENEMIGOS = 10;  // enemy level that scales enemy and boss strength
constexpr int MAP_ENEMIGOS_MAX = 11;    // enemies per normal cell before rounding down
constexpr int MAP_TECHO = 14;           // ceiling look

constexpr int kFloorTypes = 16;  // floor types 1 to 16

// A field of a floor type. Pure, except that every lookup of type 16 (whatever the field) draws that type's
// enemies per room anew from the game's generator: one draw that advances the seeded sequence.
// A type without a row (outside 1 to 16) answers only field 2 (the type), 3 (2) and 14 (type 1's ceiling).
// Looks are sprite numbers; a field the type has no value for answers nothing.
eng::Value get_map(double type, int field);

// Each id's decimal text followed by "|", in the order given; no id gives "".
std::string generate_enemy_list(std::initializer_list<double> ids);

}  // namespace game
