/*
 * Holds one fixed row per floor type and answers single fields of it as engine values. get_map
 * first decides whether the type has a row, then settles the fields that need none, and only then
 * reads the table. The one varying fact is type 16's enemy count, drawn from the seeded generator
 * on each lookup, so the number and order of get_map calls for that type affect every later draw.
 */
#include "dungeon/map_catalogue.hpp"

#include <cmath>

#include "assets.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/types.hpp"
#include "engine/random/random.hpp"

namespace game {

namespace {

// Rows are filled by position, so a new field must be added at the same place in all of them.
// kRows is sized by kFloorTypes: raising that constant without adding a row leaves a zeroed one
// whose null Nombre would reach std::string.
struct FloorRow {
    const char* Nombre;
    double Nivel_Enemigos;
    double Enemigos_Max;  // type 16 draws its own at every lookup
    // An initializer_list does not own its elements. These stay valid because kRows is initialised
    // directly at namespace scope, which gives the element arrays the table's lifetime; a row
    // built from braces inside a function must not be kept beyond it. An id may be repeated, as 14
    // and 16 are for Omega.
    std::initializer_list<double> Enemigos;
    int Suelo, Muro, Esquina, Agua, Puerta, Puerta_Jefe, Techo;
};

using namespace spr;

// Looks shared between types name the same sprite: type 5 wears type 4's walls, corners, doors and ceiling;
// types 14 to 16 type 11's floor, walls and corners; type 13 one look for everything but its doors; three
// water looks serve all types but 13.
const FloorRow kRows[kFloorTypes] = {
    {"Alpha",
     0.5,
     3,
     {0, 2, 10, 46, 1},
     sprFloorAlpha,
     sprWallAlpha,
     sprCornerAlpha,
     sprWaterAlpha,
     sprDoorAlpha,
     sprBossDoorAlpha,
     sprCeilingAlpha},
    {"Beta",
     1,
     3,
     {0, 1, 2, 3, 4, 5, 7, 10, 21, 34, 42, 46, 70},
     sprFloorBeta,
     sprWallBeta,
     sprCornerBeta,
     sprWaterAlpha,
     sprDoorBeta,
     sprBossDoorBeta,
     sprCeilingBeta},
    {"Delta",
     2,
     4,
     {0, 1, 2, 3, 4, 5, 7, 9, 12, 19, 21, 34, 38, 42, 46, 55, 56, 70, 67},
     sprFloorDelta,
     sprWallDelta,
     sprCornerDelta,
     sprWaterDelta,
     sprDoorDelta,
     sprBossDoorDelta,
     sprCeilingDelta},
    {"Epsilon",
     3,
     4,
     {0, 1, 2, 3, 4, 5, 7, 9, 12, 16, 19, 21, 34, 38, 42, 46, 52, 53, 55, 56, 70, 67},
     sprFloorEpsilon,
     sprWallEpsilon,
     sprCornerEpsilon,
     sprWaterEpsilon,
     sprDoorEpsilon,
     sprBossDoorEpsilon,
     sprCeilingEpsilon},
    {"Gamma",
     4,
     4,
     {0, 1, 2, 3, 4, 5, 7, 9, 12, 16, 19, 21, 34, 38, 39, 42, 47, 52, 53, 55, 56, 73, 71, 67},
     sprFloorGamma,
     sprWallEpsilon,
     sprCornerEpsilon,
     sprWaterAlpha,
     sprDoorEpsilon,
     sprBossDoorEpsilon,
     sprCeilingEpsilon},
    {"Omega",
     5,
     5,
     {9, 12, 14, 14, 16, 16, 19, 21, 38, 39, 42, 45, 48, 52, 53, 54, 56, 55, 73, 72, 71, 70, 67},
     sprFloorOmega,
     sprWallOmega,
     sprCornerOmega,
     sprWaterDelta,
     sprDoorOmega,
     sprBossDoorOmega,
     sprCeilingOmega},
    {"Pi",
     4,
     2,
     {9, 35, 19, 21, 23, 6, 22, 29, 38, 39, 40, 42, 43, 44, 47, 48, 52, 53, 55, 56, 72, 70, 68, 67, 66},
     sprFloorPi,
     sprWallPi,
     sprCornerPi,
     sprWaterAlpha,
     sprDoorPi,
     sprBossDoorPi,
     sprCeilingPi},
    {"Ohm",
     5,
     3,
     {35, 36, 24, 19, 21, 23, 12, 6, 29, 22, 38, 39, 43, 45, 47, 48, 52, 53, 55, 56, 70, 69, 68, 67, 66},
     sprFloorOhm,
     sprWallOhm,
     sprCornerOhm,
     sprWaterDelta,
     sprDoorOhm,
     sprBossDoorOhm,
     sprCeilingOhm},
    {"Tau",
     6,
     4,
     {35, 36, 37, 24, 19, 21, 23, 29, 12, 38, 39, 40, 41, 43, 44,
      45, 47, 48, 52, 49, 54, 55, 56, 72, 71, 69, 68, 67, 66},
     sprFloorTau,
     sprWallTau,
     sprCornerTau,
     sprWaterDelta,
     sprDoorTau,
     sprBossDoorTau,
     sprCeilingTau},
    {"Theta",
     6,
     4,
     {35, 36, 37, 24, 19, 21, 23, 12, 39, 40, 41, 43, 45, 49, 54, 73, 72, 71, 69, 68, 67, 66},
     sprFloorTheta,
     sprWallTheta,
     sprCornerTheta,
     sprWaterEpsilon,
     sprDoorTheta,
     sprBossDoorTheta,
     sprCeilingTheta},
    {"Sigma",
     7,
     5,
     {24, 36, 37, 19, 21, 23, 12, 40, 41, 43, 49, 54, 73, 72, 68, 66},
     sprFloorSigma,
     sprWallSigma,
     sprCornerSigma,
     sprWaterEpsilon,
     sprDoorSigma,
     sprBossDoorSigma,
     sprCeilingSigma},
    {"Portal",
     5,
     8,
     {24, 19, 21, 23, 12},
     sprFloorPortal,
     sprWallPortal,
     sprCornerPortal,
     sprWaterDelta,
     sprDoorPortal,
     sprBossDoorPortal,
     sprCeilingPortal},
    {"...",
     6,
     8,
     {24, 19, 21, 23, 12, 69},
     sprLookEllipsis,
     sprLookEllipsis,
     sprLookEllipsis,
     sprLookEllipsis,
     sprDoorEllipsis,
     sprBossDoorEllipsis,
     sprLookEllipsis},
    {"Inside Mimic",
     6,
     10,
     {61, 62, 63, 64, 15, 29},
     sprFloorSigma,
     sprWallSigma,
     sprCornerSigma,
     sprWaterAlpha,
     sprDoorMimic,
     sprBossDoorMimic,
     sprCeilingMimic},
    {"Skeleton's Lair",
     5,
     6,
     {12, 57, 58, 59, 49, 73, 72, 69},
     sprFloorSigma,
     sprWallSigma,
     sprCornerSigma,
     sprWaterAlpha,
     sprDoorLair,
     sprBossDoorLair,
     sprCeilingLair},
    {"Avarice",
     6,
     0,
     {65},
     sprFloorSigma,
     sprWallSigma,
     sprCornerSigma,
     sprWaterAlpha,
     sprDoorAvarice,
     sprBossDoorAvarice,
     sprCeilingAvarice},
};

// A type number counted from 1, so its row is kRows[15].
constexpr int kAvarice = 16;
// dungeon_next_level compares with this after adding 1 to the level: from level 1 the sum 2
// reaches the bound, and the run goes to level 1 of the next type.
constexpr int kLevelsPerType = 2;  // SubNiveles 1, answered as SubNiveles + 1

}  // namespace

std::string generate_enemy_list(std::initializer_list<double> ids) {
    std::string out;
    // The separator also follows the last id: {0, 2, 10} gives "0|2|10|".
    for (double id : ids) out += eng::string(id) + "|";
    return out;
}

eng::Value get_map(double type, int field) {
    int t = int(std::lround(type));
    // Rounding alone would accept a type between two rows. 2.5 rounds to 3, but the comparison of
    // 2.5 with 3 then fails and no row is used. The range test keeps t - 1 inside kRows.
    bool has_row = eng::eq(type, t) && t >= 1 && t <= kFloorTypes;
    double max_enemies = has_row ? kRows[t - 1].Enemigos_Max : 0;
    // The draw gives 1 in 6 cases of 11, 2 in 4 and 3 in 1. It stands before the field tests on
    // purpose of order: moving it into the MAP_ENEMIGOS_MAX case would stop other lookups from
    // advancing the generator and change the floors a seed gives. Leaving type 16 through
    // dungeon_next_level, for example, draws once for the level count and once for the name before
    // the controller's Create runs.
    if (has_row && t == kAvarice) max_enemies = eng::choose({1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3});

    // This field and the next are answered before the row test, so they hold for a type outside
    // the table as well.
    if (field == MAP_TIPO) return eng::Value(type);
    if (field == MAP_SUBNIVELES) return eng::Value(double(kLevelsPerType));
    if (!has_row) {
        // Type 1's ceiling stands in for a missing row; other fields answer an empty value.
        if (field == MAP_TECHO) return eng::Value(double(kRows[0].Techo));
        return eng::Value();
    }
    const FloorRow& r = kRows[t - 1];
    switch (field) {
        case MAP_SUELO:
            return eng::Value(double(r.Suelo));
        case MAP_ENEMIGOS:
            return eng::Value(generate_enemy_list(r.Enemigos));
        case MAP_NOMBRE:
            return eng::Value(std::string(r.Nombre));
        case MAP_MURO:
            return eng::Value(double(r.Muro));
        case MAP_ESQUINA:
            return eng::Value(double(r.Esquina));
        case MAP_AGUA:
            return eng::Value(double(r.Agua));
        case MAP_PUERTA:
            return eng::Value(double(r.Puerta));
        case MAP_PUERTA_JEFE:
            return eng::Value(double(r.Puerta_Jefe));
        case MAP_NIVEL_ENEMIGOS:
            return eng::Value(r.Nivel_Enemigos);
        case MAP_ENEMIGOS_MAX:
            // Uses the local value, not the row's: type 16's row holds 0, and its real count is
            // the one drawn above.
            return eng::Value(max_enemies);
        case MAP_TECHO:
            return eng::Value(double(r.Techo));
        default:
            // Field numbers without a case, such as 12 and 13, end here.
            return eng::Value();
    }
}

}  // namespace game
