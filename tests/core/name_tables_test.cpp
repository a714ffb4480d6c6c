// The central name tables: every number unique, every parent known, no parent cycles, and the numbers
// that saved records and co-op messages carry are the ones the tables hold.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "assets.hpp"
#include "objects.hpp"
#include "rooms_index.hpp"

namespace {

using game::kObjectNameCount;
using game::kObjectNames;

// Each row is compared with the one before it, so strict order alone proves the numbers unique.
// Names come in no particular order and need a set to show a repeat.
TEST(NameTablesObjects, IndicesAndNamesAreUniqueAndAscending) {
    // With no rows the loop below would check nothing and still pass, so an empty table ends the
    // test here.
    ASSERT_GT(kObjectNameCount, 0u);
    std::set<std::string> names;
    for (std::size_t i = 0; i < kObjectNameCount; ++i) {
        const auto& row = kObjectNames[i];
        EXPECT_GE(row.index, 0) << row.name;
        if (i > 0) {
            // Strictly less rejects both mistakes: neighbours numbered 6, 5 are out of order, and
            // 5, 5 are a repeat.
            EXPECT_LT(kObjectNames[i - 1].index, row.index) << row.name << " out of order or repeated";
        }
        EXPECT_TRUE(names.insert(row.name).second) << row.name << " listed twice";
    }
}

TEST(NameTablesObjects, EveryRowHasAKnownFolder) {
    // The comparison is exact, including case. A row placed in a new folder fails until that
    // folder is added to this set.
    const std::set<std::string> folders = {"core",    "texts",  "dungeon", "rooms",    "player", "items",
                                           "enemies", "bosses", "loot",    "frontend", "online"};
    for (std::size_t i = 0; i < kObjectNameCount; ++i)
        EXPECT_TRUE(folders.count(kObjectNames[i].folder))
            << kObjectNames[i].name << ": " << kObjectNames[i].folder;
}

// From each row the test climbs parent by parent until it meets a row with an empty parent string,
// which marks a root. The lookups go by name, so this also proves that every parent name has a row
// of its own.
TEST(NameTablesObjects, ParentsExistAndFormNoCycle) {
    for (std::size_t i = 0; i < kObjectNameCount; ++i) {
        const game::ObjectName* row = &kObjectNames[i];
        // The set starts afresh for each row and already holds the row's own name, so a row that
        // names itself as parent fails on the first step.
        std::set<std::string> seen{row->name};
        while (row->parent[0] != '\0') {
            const game::ObjectName* up = game::find_object_name(row->parent);
            // The assertion has to stop the test, because the next statements read through this
            // pointer.
            ASSERT_NE(up, nullptr) << row->name << " names the unknown parent " << row->parent;
            // For A under B under A the set holds A, then B, and the second A is refused. Stopping
            // here matters as much as reporting, since the climb would otherwise never end.
            ASSERT_TRUE(seen.insert(up->name).second) << "parent cycle through " << up->name;
            row = up;
        }
    }
}

// Both forms of the lookup answer an unknown key with null: a number inside the table's range but
// unused, a negative number, a name without a row, and a null name.
TEST(NameTablesObjects, LookupByIndexAndName) {
    EXPECT_STREQ(game::find_object_name(game::obj::obj_Jugador)->name, "obj_Jugador");
    EXPECT_EQ(game::find_object_name("obj_Moneda")->index, 201);
    EXPECT_EQ(game::find_object_name(eng::ObjIndex(1)), nullptr);  // a gap in the numbering
    EXPECT_EQ(game::find_object_name(-4), nullptr);
    EXPECT_EQ(game::find_object_name("obj_Nothing"), nullptr);
    // The cast picks the lookup by name, which has to accept a null pointer.
    EXPECT_EQ(game::find_object_name(static_cast<const char*>(nullptr)), nullptr);
}

// The numbers stored in room memory, heart kinds, shot types, chest kinds, the enemy and boss catalogues
// and the co-op messages.
struct FixedObject {
    // The name is the key for the lookup, and the index is the number that row must have.
    const char* name;
    eng::ObjIndex index;
};

// Two tests read these rows. One compares the numbers, the other uses the number ranges to decide
// which base a row must descend from, so a row added here as 125 must also sit below
// parent_Enemigo. Numbers left out, such as 101, are simply not pinned.
constexpr FixedObject kFixedObjects[] = {
    {"parent_Enemigo", 5},
    {"parent_Jefe", 6},
    {"obj_Jugador", 37},
    {"obj_Jugador_Disparo", 44},
    {"obj_Jugador_Disparo_Laser", 47},
    {"obj_Dummy", 54},
    {"obj_Jefe_Murkmaw", 64},
    {"obj_Jefe_SuperSlime", 65},
    {"obj_Jefe_YellowSlime", 66},
    {"obj_Jefe_BlackSlime", 67},
    {"obj_Jefe_GreenSlime", 68},
    {"obj_Jefe_RedSlime", 69},
    {"obj_Jefe_PurpleSlime", 70},
    {"obj_Jefe_RealBlackSlime", 71},
    {"obj_Jefe_OrangeSlime", 72},
    {"obj_Jefe_WhiteSlime", 73},
    {"obj_Jefe_GlowSlime", 74},
    {"obj_Jefe_AquaSlime", 75},
    {"obj_Jefe_ShadowSlime", 76},
    {"objJefeGreenGigadusa", 77},
    {"objJefeGreatPapasa", 78},
    {"objJefeGigadusa", 79},
    {"objJefeCreep", 80},
    {"objJefeMadSlime", 81},
    {"obj_Jefe_MurkmawFinal", 82},
    {"obj_Jefe_DarkMurkmaw", 83},
    {"obj_Jefe_GhostMurkmaw", 84},
    {"objJefeLodeslime", 85},
    {"objJefeBombslime", 86},
    {"objJefeGangslime", 87},
    {"objJefeRockslime", 88},
    {"objJefePlanetslime", 89},
    {"objJefeBoneslime", 90},
    {"objJefeBulbslime", 91},
    {"objJefeBigsnake", 92},
    {"objJefeEaterslime", 93},
    {"obj_Jefe_Fuego", 94},
    {"objGiantSlimeBall", 95},
    {"objJefeBulbPointer", 96},
    {"objJefeBulbslimeLazer", 97},
    {"objJefePlanetSlimeMoon", 98},
    {"obj_Jefe_AquaSlime_Aura", 99},
    {"objJefeGangslimeShoot", 100},
    {"objBossSpikeTrail", 102},
    {"objJefeSkeletonKing", 103},
    {"objJefeSkeletonKingCrawl", 104},
    {"objJefeMasterMimic", 105},
    {"obj_Jefe_SnowSlime", 106},
    {"obj_Jefe_NotMurkmaw", 107},
    {"obj_Jefe_CrabSlime", 108},
    {"obj_Jefe_SpiderSlime", 109},
    {"obj_Jefe_CasterSlime", 110},
    {"obj_ChainSlimeChainBall", 111},
    {"obj_TomahawkSkull", 112},
    {"obj_MageSkeleton_Fireball", 113},
    {"objFallingRock", 114},
    {"obj_Enemy_Laser", 115},
    {"obj_Enemy_ClockStop", 116},
    {"objEnemigoMummyLeftover", 117},
    {"objEnemigoLazerInvoke", 118},
    {"obj_Skeleton", 119},
    {"obj_EnemyPlayer", 120},
    {"obj_ChallengeSlime", 121},
    {"obj_Slime", 122},
    {"obj_ActionSlime", 123},
    {"obj_ChainSlime", 124},
    {"obj_Tomahawk", 125},
    {"obj_Hardmahawk", 126},
    {"obj_Snake", 127},
    {"obj_MageSkeleton", 128},
    {"obj_Summoner", 129},
    {"obj_StompSlime", 130},
    {"obj_Conejo", 131},
    {"obj_Bat", 132},
    {"obj_FloatingSkull", 133},
    {"obj_Bouncer", 134},
    {"obj_Mitosis", 135},
    {"obj_Shadow_Spawn", 136},
    {"obj_Mimic", 137},
    {"objCofreMini", 138},
    {"objCofreMiniBlue", 139},
    {"objCofreMiniGold", 140},
    {"objCofreMiniExperience", 141},
    {"objCofreMiniKeys", 142},
    {"objCofreMiniBombs", 143},
    {"obj_Cofre_General", 158},
    {"obj_Agua", 166},
    {"obj_Void", 167},
    {"obj_Puerta", 172},
    {"obj_Bloqueador", 177},
    {"obj_MusicalBlock", 178},
    {"obj_Rocas", 179},
    {"obj_Skeletons", 180},
    {"obj_Vasija", 181},
    {"obj_Pinchos", 184},
    {"obj_BallBlock", 185},
    {"objSpikeBlock", 186},
    {"obj_Pinchos_Suelo", 189},
    {"obj_Moneda", 201},
    {"obj_BlueGem", 202},
    {"obj_GreenGem", 203},
    {"obj_RedGem", 204},
    {"obj_Key", 205},
    {"obj_BossKey", 206},
    {"obj_PickupBomb", 207},
    {"obj_Salud", 208},
    {"obj_HalfHeart", 209},
    {"obj_ShieldHeart", 210},
    {"obj_TimeHeart", 211},
    {"obj_SkullHeart", 212},
    {"obj_GoldHeart", 213},
    {"obj_BatteryHeart", 214},
    {"objBombExplosion", 223},
    {"obj_Jugador_Networking", 446},
    {"obj_Enemigo_Networking", 447},
};

// What an object class declares through the macro.
struct Probe {
    // The macro is given only the object's name. The test below checks that the kIndex and kName
    // it declares agree with the table.
    TOWER_OBJECT(obj_Jugador_Networking)
};

// Rows are sought by name and then compared by number, so renaming an object fails here as surely
// as renumbering it does.
TEST(NameTablesObjects, StoredNumbersAreFixed) {
    for (const auto& c : kFixedObjects) {
        const game::ObjectName* row = game::find_object_name(c.name);
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->index, c.index) << c.name;
    }
    // The list above gives this object 446 as well, which ties the macro's constant and the
    // table's row to the same value.
    EXPECT_EQ(Probe::kIndex, 446);
    EXPECT_STREQ(Probe::kName, "obj_Jugador_Networking");
}

TEST(NameTablesObjects, FamiliesHangFromTheirBases) {
    // The climb compares parent names only, so nothing counts as its own ancestor. An unknown name
    // gives false, the same answer as a known name outside the family. The loop has no guard
    // against a parent cycle and depends on the table having none, which
    // ParentsExistAndFormNoCycle checks.
    auto is_a = [](const char* name, const char* ancestor) {
        for (const game::ObjectName* row = game::find_object_name(name); row && row->parent[0];
             row = game::find_object_name(row->parent))
            if (std::strcmp(row->parent, ancestor) == 0) return true;
        return false;
    };
    // Every enemy behaviour type is an enemy, every boss type a boss, and both move as entities.
    for (const auto& c : kFixedObjects) {
        // The family is chosen by number, both ends included: obj_Skeleton at 119 is the first
        // enemy and obj_Mimic at 137 the last.
        const bool enemy = c.index >= 119 && c.index <= 137;
        // Two ranges are needed because 94 to 102 hold things such as obj_Jefe_Fuego and
        // objBossSpikeTrail, which are not held to be bosses whatever their names suggest.
        const bool boss = (c.index >= 64 && c.index <= 93) || (c.index >= 103 && c.index <= 110);
        // obj_Moneda at 201 opens the range and obj_BatteryHeart at 214 closes it.
        // objBombExplosion at 223 lies outside.
        const bool pickup = c.index >= 201 && c.index <= 214;
        if (enemy) {
            EXPECT_TRUE(is_a(c.name, "parent_Enemigo")) << c.name;
        }
        if (boss) {
            EXPECT_TRUE(is_a(c.name, "parent_Jefe")) << c.name;
        }
        if (pickup) {
            EXPECT_TRUE(is_a(c.name, "parent_Pickup")) << c.name;
        }
    }
    // Ancestry is transitive, so with this link and the next every boss checked above also
    // descends from objObject.
    EXPECT_TRUE(is_a("parent_Jefe", "objEntity"));
    EXPECT_TRUE(is_a("objEntity", "objObject"));
    EXPECT_TRUE(is_a("obj_Jugador_Disparo_Laser", "parent_Bullet"));
    EXPECT_TRUE(is_a("objCofreMiniBombs", "objCofreMini"));
    // The hazards that enemies and bosses put into a room are not enemies.
    EXPECT_FALSE(is_a("obj_MageSkeleton_Fireball", "parent_Enemigo"));
    // A false result would also come from a missing row, but both names used in these negative
    // checks stand in kFixedObjects, where StoredNumbersAreFixed requires them to exist.
    EXPECT_FALSE(is_a("obj_Jefe_Fuego", "parent_Enemigo"));
}

// Indices and names unique within a table, the table ascending.
template <class Row>
void expect_unique_ascending(const Row* rows, std::size_t n, std::set<int>& used, const char* table) {
    // Names need to be unique only within this table, so their set is local. The set of used
    // numbers belongs to the caller, who can pass the same one for several tables.
    std::set<std::string> names;
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_GE(rows[i].index, 0) << table << ": " << rows[i].name;
        if (i > 0) {
            EXPECT_LT(rows[i - 1].index, rows[i].index) << table << ": " << rows[i].name;
        }
        EXPECT_TRUE(names.insert(rows[i].name).second) << table << ": " << rows[i].name << " listed twice";
        // Inside one table the order check already rules out a repeat. This insert catches a clash
        // with a table checked earlier into the same set: with music track 13 recorded, a sound
        // numbered 13 fails here.
        EXPECT_TRUE(used.insert(rows[i].index).second)
            << table << ": " << rows[i].name << " reuses " << rows[i].index;
        // The look must point to a string, even if an empty one, because strlen reads it before
        // the comparison.
        EXPECT_GT(std::strlen(rows[i].look), 0u) << table << ": " << rows[i].name << " has no look";
    }
}

// Sounds and music tracks share the sound bank, so their indices must not meet either.
TEST(NameTablesAssets, IndicesAreUniqueInEveryTable) {
    // There are three sets for four tables: music and sounds go into one, while a sprite, a sound
    // and a room may all carry the same number.
    std::set<int> sprites, sounds, rooms;
    expect_unique_ascending(game::kSprites, game::kSpriteCount, sprites, "sprites");
    expect_unique_ascending(game::kMusic, game::kMusicCount, sounds, "music");
    expect_unique_ascending(game::kSounds, game::kSoundCount, sounds, "sounds");
    expect_unique_ascending(game::kRoomNames, game::kRoomNameCount, rooms, "rooms");
}

// Every row is found by its number; a number between two rows, below the first or past the last finds none.
template <class Row, class Lookup>
void expect_rows_found(const Row* rows, std::size_t count, Lookup row_of, const char* table) {
    for (std::size_t i = 0; i < count; ++i) {
        // Addresses are compared, so the lookup must return the table's own row and not an equal
        // copy.
        EXPECT_EQ(row_of(rows[i].index), &rows[i]) << table << ": " << rows[i].name;
        // Only the first number of a gap is tried. Between rows 5 and 8 that is 6, which must find
        // nothing; between 5 and 6 there is no gap and the check is skipped.
        if (i + 1 < count && rows[i].index + 1 < rows[i + 1].index) {
            EXPECT_EQ(row_of(rows[i].index + 1), nullptr) << table << ": after " << rows[i].name;
        }
    }
    // These two probes read the first and last rows, so the table must hold at least one. If the
    // first row is number 0, this one asks for -1.
    EXPECT_EQ(row_of(rows[0].index - 1), nullptr) << table;
    EXPECT_EQ(row_of(rows[count - 1].index + 1), nullptr) << table;
}

TEST(NameTablesAssets, RowsAreFoundByTheirNumber) {
    expect_rows_found(game::kSprites, game::kSpriteCount, game::sprite_row, "sprites");
    expect_rows_found(game::kSounds, game::kSoundCount, game::sound_row, "sounds");
    // Music tracks are not effects: the sound table has no row for them.
    EXPECT_EQ(game::sound_row(game::bgm::BGM_Menu), nullptr);
}

TEST(NameTablesAssets, SpriteGeometryIsConsistent) {
    for (std::size_t i = 0; i < game::kSpriteCount; ++i) {
        const auto& s = game::kSprites[i];
        // Zero frames are accepted here; only a negative count fails.
        EXPECT_GE(s.frames, 0) << s.name;
        // Rows with no size, or with a box whose right edge is 0, are exempt from the box checks.
        if (s.width > 0 && s.height > 0 && s.bbox_right > 0) {
            EXPECT_LE(s.bbox_left, s.bbox_right) << s.name;
            EXPECT_LE(s.bbox_top, s.bbox_bottom) << s.name;
            // The right and bottom edges are inclusive pixel positions, so a sprite 16 wide may
            // have a right edge of 15 at most.
            EXPECT_LT(s.bbox_right, s.width) << s.name;
            EXPECT_LT(s.bbox_bottom, s.height) << s.name;
        }
    }
}

// The search goes through the names in order and returns the row's number, not its position. A
// result of -1 cannot be mistaken for a sprite, since the sprite numbers are checked to be zero or
// more.
int sprite_index(const char* name) {
    for (std::size_t i = 0; i < game::kSpriteCount; ++i)
        if (std::strcmp(game::kSprites[i].name, name) == 0) return game::kSprites[i].index;
    return -1;
}

// The item count is found by looking for spr_Item_1, spr_Item_2, ... up to the first one missing, so the
// icons must run without a gap to 351 and stop there.
TEST(NameTablesAssets, ItemIconsCountTheItems) {
    // At each step n is the last icon found. If spr_Item_7 were missing the count would end at 6,
    // however many icons followed; a result of 351 means that spr_Item_352 does not exist.
    int n = 0;
    while (sprite_index(("spr_Item_" + std::to_string(n + 1)).c_str()) >= 0) ++n;
    EXPECT_EQ(n, 351);
}

// The constants are compared with plain literals on purpose: two names for the same constant would
// still agree after a renumbering.
TEST(NameTablesAssets, NumberedAssetsAreFixed) {
    // Effect sprites and the unlock portrait passed by number.
    EXPECT_EQ(game::spr::sprBossRushUnlocked, 319);
    EXPECT_EQ(game::spr::sprFxSmoke, 741);
    EXPECT_EQ(game::spr::sprFxSmoke2, 744);
    EXPECT_EQ(game::spr::sprFxShield, 748);
    EXPECT_EQ(game::spr::sprFxHit, 756);
    EXPECT_EQ(game::spr::sprFxUseItem, 763);
    EXPECT_EQ(game::spr::sprFxLazerShield, 767);
    // The one boss death sound.
    EXPECT_EQ(game::snd::snd_New_Floor_Start, 50);
    // Floor tracks of floor types 1 to 16 and the boss and mode tracks.
    const int floor_tracks[16] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 20, 19, 22, 26, 27};
    // The two arrays are paired by position, floor type t + 1 at position t. The numbers follow no
    // formula: type 12 is the Portal track at 20, and type 13 the Dark track at 19.
    const int floor_track_names[16] = {
        game::bgm::BGM_Floor_Alpha,   game::bgm::BGM_Floor_Beta,        game::bgm::BGM_Floor_Delta,
        game::bgm::BGM_Floor_Epsilon, game::bgm::BGM_Floor_Gamma,       game::bgm::BGM_Floor_Omega,
        game::bgm::BGM_Floor_Pi,      game::bgm::BGM_Floor_Ohm,         game::bgm::BGM_Floor_Tau,
        game::bgm::BGM_Floor_Theta,   game::bgm::BGM_Floor_Sigma,       game::bgm::BGM_Floor_Portal,
        game::bgm::BGM_Floor_Dark,    game::bgm::BGM_Floor_InsideMimic, game::bgm::BGM_Floor_SkeletonLair,
        game::bgm::BGM_Floor_Avarice};
    for (int t = 0; t < 16; ++t) EXPECT_EQ(floor_track_names[t], floor_tracks[t]) << "floor type " << t + 1;
    EXPECT_EQ(game::bgm::BGM_Boss_Tower, 0);
    EXPECT_EQ(game::bgm::BGM_Boss_Basement, 1);
    EXPECT_EQ(game::bgm::BGM_Arcade, 13);
    EXPECT_EQ(game::bgm::BGM_Boss_Portal, 21);
    EXPECT_EQ(game::bgm::BGM_Boss_InsideMimic, 23);
    EXPECT_EQ(game::bgm::BGM_Boss_SkeletonLair, 24);
    EXPECT_EQ(game::bgm::BGM_Boss_Avarice, 28);
    EXPECT_EQ(game::bgm::BGM_BossRush, 29);
    EXPECT_GE(game::kMusicCount, 30u);
    // For the first thirty tracks, a row's position in the table equals its number.
    for (int t = 0; t < 30; ++t) EXPECT_EQ(game::kMusic[t].index, t);
}

struct FixedRoom {
    // The index is the literal number expected, and room is the constant under test.
    int index;
    int room;
};

TEST(NameTablesRooms, RoomOrderNumbersAreFixed) {
    namespace rm = game::rm;
    // Numbers that do not appear, such as 37 and 45, are not fixed by this test.
    const FixedRoom fixed[] = {
        {34, rm::room_Inicial},
        {35, rm::room_Normal},
        {36, rm::room_Bigger},
        {38, rm::room_Jefe},
        {39, rm::room_Tienda},
        {40, rm::room_HealthShop},
        {41, rm::room_GodShop},
        {42, rm::room_Sacrificio},
        {43, rm::room_Mimic},
        {44, rm::room_Special_23},
        {46, rm::room_Special_16},
        {47, rm::room_Special_31},
        {48, rm::room_Heal},
        {50, rm::room_Special_14},
        {52, rm::room_Eleccion},
        {53, rm::room_Tip},
        {54, rm::room_SacrificioExperience},
        {56, rm::room_Special_25},
        {57, rm::room_Special_26},
        {59, rm::room_Special_10},
        {60, rm::room_Transicion_Jefe},
        {66, rm::room_Jefe_Mimic},
    };
    for (const auto& f : fixed) EXPECT_EQ(f.room, f.index);
}

TEST(NameTablesRooms, SequencesFollowTheRoomOrder) {
    namespace rm = game::rm;
    // "Next room" moves through these runs of rooms, so each run must be consecutive.
    const std::vector<std::vector<int>> runs = {
        {rm::room_Logo, rm::cutscene01, rm::cutscene03, rm::cutscene01_02, rm::cutscene03_02, rm::cutscene02,
         rm::cutscene01_03, rm::cutscene04, rm::room_Title},
        {rm::cutscene01_04, rm::cutscene03_03, rm::cutscene07},
        {rm::init_Game, rm::room_RunStart},
    };
    // Each run is checked on its own, starting from its second room. As room_Logo is 0, the first
    // run makes cutscene01 room 1 and room_Title, its ninth entry, room 8. Inserting a room in the
    // middle of a run breaks the step after it.
    for (const auto& run : runs)
        for (std::size_t i = 1; i < run.size(); ++i) EXPECT_EQ(run[i], run[i - 1] + 1) << "step " << i;
    EXPECT_EQ(rm::room_Logo, 0);  // the program starts in the first room
}

}  // namespace
