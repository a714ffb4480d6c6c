/*
 * Turns a boss id into the facts the rest of the game asks for. The fixed facts come from a
 * constant table searched by id, while hit points and contact damage are worked out anew on each
 * call from the room, the difficulty, the map and the arcade round. Nothing is cached here, so two
 * calls may differ once that global state changes. The text form of the lookup parses the id and
 * hands over to the numeric one.
 */
#include "bosses/boss_catalogue.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "bosses/boss_sprites.hpp"
#include "core/globals.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/map_catalogue.hpp"
#include "engine/core/api.hpp"
#include "objects.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {

// Ids jump from 31 to 98, so an id is not an index into this table. Rows stay in ascending id
// order, as the header promises, and the portrait sprite is computed from the id, so renumbering a
// row also changes its portrait. Ids 99 and 100 share one object type, so an object does not
// identify a single row.
constexpr BossRow kRows[] = {
    {0, "Blue Slime", obj::obj_Jefe_SuperSlime, 150, 23, true},
    {1, "Gray Slime", obj::obj_Jefe_BlackSlime, 250, 24, true},
    {2, "Purple Slime", obj::obj_Jefe_PurpleSlime, 150, 25, true},
    {3, "Orange Slime", obj::obj_Jefe_OrangeSlime, 5, 26, false},
    {4, "Green Slime", obj::obj_Jefe_GreenSlime, 150, 27, true},
    {5, "Red Slime", obj::obj_Jefe_RedSlime, 150, 28, true},
    {6, "Black Slime", obj::obj_Jefe_RealBlackSlime, 100, 29, true},
    {7, "Yellow Slime", obj::obj_Jefe_YellowSlime, 250, 30, true},
    {8, "White Slime", obj::obj_Jefe_WhiteSlime, 50, 31, false},
    {9, "Aqua Slime", obj::obj_Jefe_AquaSlime, 200, 32, true},
    {10, "Glow Slime", obj::obj_Jefe_GlowSlime, 200, 33, false},
    {11, "Shadow Slime", obj::obj_Jefe_ShadowSlime, 100, 34, false},
    {12, "Gigadusa", obj::objJefeGigadusa, 250, 35, true},
    {13, "Green Gigadusa", obj::objJefeGreenGigadusa, 250, 36, true},
    {14, "Mad Slime", obj::objJefeMadSlime, 200, 37, true},
    {15, "The Great Papasa", obj::objJefeGreatPapasa, 250, 38, false},
    {16, "Creep", obj::objJefeCreep, 200, 39, true},
    {17, "Lodeslime", obj::objJefeLodeslime, 210, 44, false},
    {18, "The Gang", obj::objJefeGangslime, 200, 49, false},
    {19, "Rockslime", obj::objJefeRockslime, 210, 50, true},
    {20, "Ghost Murkmaw", obj::obj_Jefe_GhostMurkmaw, 200, 51, false},
    {21, "Bomb Slime", obj::objJefeBombslime, 190, 47, true},
    {22, "Planet Slime", obj::objJefePlanetslime, 180, 46, true},
    {23, "Bulb Slime", obj::objJefeBulbslime, 180, 48, false},
    {24, "Boneslime", obj::objJefeBoneslime, 180, 52, true},
    {25, "Big Snake", obj::objJefeBigsnake, 180, 53, false},
    {26, "Eater Slime", obj::objJefeEaterslime, 180, 54, false},
    {27, "Snow Slime", obj::obj_Jefe_SnowSlime, 200, 76, false},
    {28, "Not Murkmaw", obj::obj_Jefe_NotMurkmaw, 250, -1, false},
    {29, "Crab Slime", obj::obj_Jefe_CrabSlime, 200, 77, false},
    {30, "Spider Slime", obj::obj_Jefe_SpiderSlime, 210, 78, false},
    {31, "Caster Slime", obj::obj_Jefe_CasterSlime, 180, 79, false},
    {98, "Final Murkmaw", obj::obj_Jefe_MurkmawFinal, 1000, 40, false},
    {99, "Murkmaw", obj::obj_Jefe_Murkmaw, 1000, 40, false},
    {100, "Basement Party", obj::obj_Jefe_Murkmaw, 1000, 40, false},
    {101, "Dark Murkmaw", obj::obj_Jefe_DarkMurkmaw, 1000, 40, false},
    {102, "The Skeleton King", obj::objJefeSkeletonKing, 600, 80, false},
    {103, "The Skeleton King Crawler", obj::objJefeSkeletonKingCrawl, 1200, -1, false},
    {104, "Treasure Chest?", obj::objJefeMasterMimic, 600, 81, false},
};

// Reads the arcade round only where a floor controller exists; the arcade arena always has one.
double arcade_round() {
    // Without a controller the round counts as 0, which the callers' lower limits turn into a
    // factor of 1.
    control_Dungeon* d = dungeon();
    return d ? d->Ronda : 0;
}

bool in_arcade() {
    return eng::world().room() == rm::room_Arcade;
}

double scaled_hp(double base) {
    const Globals& g = global;
    const double r = boss_difficulty_ratio(g.Modo_Dificultad);
    const double level = get_map(g.Mapa_Tipo, MAP_NIVEL_ENEMIGOS).num();
    const double companions = eng::instance_number(obj::obj_LocalPlayer);
    if (in_arcade()) {
        // The round factor is held at 1 or more, as the enemies' is: the early rounds would otherwise give a
        // boss no health at all, or less than none.
        const double c = companions > 0 ? 1 : 0;
        // Base 150 on Normal with one companion, round 30 and level 1 gives 150 * 2 * 1.2 * 5 * 1
        // = 1800. The round factor starts to grow after round 22.
        return base * (1 + c) * r * std::max(1.0, (arcade_round() - 20) / 2) * level;
    }
    // Here each companion adds twice the base. Base 150 on Normal, alone at level 3, gives 150 * 1
    // * 1.2 * 1.5 * 1 = 270; levels up to 2.5 share the floor of 0.5.
    return base * (1 + 2 * companions) * r * 1.5 * std::max(0.5, level - 2);
}

double contact_damage() {
    // Rounds below 14 give 2, round 14 gives 4 and round 21 gives 6.
    if (in_arcade()) return 2 * std::max(1.0, std::floor(arcade_round() / 7));
    return 2;
}

}  // namespace

const BossRow* boss_rows_begin() {
    return std::begin(kRows);
}
const BossRow* boss_rows_end() {
    return std::end(kRows);
}

// The pointer refers to the constant table, so it stays valid and must not be freed. Ids carrying
// BOSS_ID_OFFSET match no row; callers subtract it first.
const BossRow* boss_row(double id) {
    for (const BossRow& r : kRows)
        if (eng::eq(r.id, id)) return &r;
    return nullptr;
}

// The match is exact, case included, and the 0 for other text brings scaled_hp to 0.
double boss_difficulty_ratio(const std::string& difficulty) {
    if (difficulty == "Normal") return 1.2;
    if (difficulty == "Hard") return 2;
    if (difficulty == "Insane") return 5;
    return 0;
}

eng::Value get_boss(double id, int field) {
    const BossRow* row = boss_row(id);
    switch (field) {
        case BOSS_OBJECT:
            return row ? double(row->object) : -1.0;
        case BOSS_SPRITE:
            return row ? eng::Value(double(boss_portrait_sprite(id))) : eng::Value();
        case BOSS_NAME:
            return row ? eng::Value(std::string(row->name)) : eng::Value();
        case BOSS_DEATH_SOUND:
            return double(kBossDeathSound);
        case BOSS_HP:
            return scaled_hp(row ? row->hp : 1);
        case BOSS_PET:
            return row ? double(row->pet) : -1.0;
        case BOSS_DAMAGE:
            return contact_damage();
        case BOSS_RUSH_ELIGIBLE:
            return row && row->rush ? 1.0 : 0.0;
        default:
            return eng::Value();
    }
}

eng::Value get_boss(const std::string& id, int field) {
    const char* s = id.c_str();
    char* end = nullptr;
    double v = std::strtod(s, &end);
    // The whole text must be a number: "12" passes, while "12a" leaves a rest at end and is
    // refused.
    if (id.empty() || end == s || *end != '\0') {
        eng::log("get_boss: \"{}\" is no boss id", id);
        // No row has the id -1, so the numeric form answers its defaults.
        v = -1;
    }
    return get_boss(v, field);
}

}  // namespace game
