// The central name tables: every number unique, every parent known, no parent cycles, and the numbers
// that saved records and co-op messages carry are the ones the tables hold.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "objects.hpp"

namespace {

using game::kObjectNameCount;
using game::kObjectNames;

TEST(NameTablesObjects, IndicesAndNamesAreUniqueAndAscending) {
    ASSERT_GT(kObjectNameCount, 0u);
    std::set<std::string> names;
    for (std::size_t i = 0; i < kObjectNameCount; ++i) {
        const auto& row = kObjectNames[i];
        EXPECT_GE(row.index, 0) << row.name;
        if (i > 0) {
            EXPECT_LT(kObjectNames[i - 1].index, row.index) << row.name << " out of order or repeated";
        }
        EXPECT_TRUE(names.insert(row.name).second) << row.name << " listed twice";
    }
}

TEST(NameTablesObjects, EveryRowHasAKnownFolder) {
    const std::set<std::string> folders = {"core",    "texts",   "dungeon", "rooms", "player",  "items",
                                           "enemies", "bosses",  "loot",    "frontend", "online"};
    for (std::size_t i = 0; i < kObjectNameCount; ++i)
        EXPECT_TRUE(folders.count(kObjectNames[i].folder)) << kObjectNames[i].name << ": " << kObjectNames[i].folder;
}

TEST(NameTablesObjects, ParentsExistAndFormNoCycle) {
    for (std::size_t i = 0; i < kObjectNameCount; ++i) {
        const game::ObjectName* row = &kObjectNames[i];
        std::set<std::string> seen{row->name};
        while (row->parent[0] != '\0') {
            const game::ObjectName* up = game::find_object_name(row->parent);
            ASSERT_NE(up, nullptr) << row->name << " names the unknown parent " << row->parent;
            ASSERT_TRUE(seen.insert(up->name).second) << "parent cycle through " << up->name;
            row = up;
        }
    }
}

TEST(NameTablesObjects, LookupByIndexAndName) {
    EXPECT_STREQ(game::find_object_name(game::obj::obj_Jugador)->name, "obj_Jugador");
    EXPECT_EQ(game::find_object_name("obj_Moneda")->index, 201);
    EXPECT_EQ(game::find_object_name(eng::ObjIndex(1)), nullptr);  // a gap in the numbering
    EXPECT_EQ(game::find_object_name(-4), nullptr);
    EXPECT_EQ(game::find_object_name("obj_Nothing"), nullptr);
    EXPECT_EQ(game::find_object_name(static_cast<const char*>(nullptr)), nullptr);
}

// The numbers stored in room memory, heart kinds, shot types, chest kinds, the enemy and boss catalogues
// and the co-op messages.
struct FixedObject {
    const char* name;
    eng::ObjIndex index;
};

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
    TOWER_OBJECT(obj_Jugador_Networking)
};

TEST(NameTablesObjects, StoredNumbersAreFixed) {
    for (const auto& c : kFixedObjects) {
        const game::ObjectName* row = game::find_object_name(c.name);
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->index, c.index) << c.name;
    }
    EXPECT_EQ(Probe::kIndex, 446);
    EXPECT_STREQ(Probe::kName, "obj_Jugador_Networking");
}

TEST(NameTablesObjects, FamiliesHangFromTheirBases) {
    auto is_a = [](const char* name, const char* ancestor) {
        for (const game::ObjectName* row = game::find_object_name(name); row && row->parent[0];
             row = game::find_object_name(row->parent))
            if (std::strcmp(row->parent, ancestor) == 0) return true;
        return false;
    };
    // Every enemy behaviour type is an enemy, every boss type a boss, and both move as entities.
    for (const auto& c : kFixedObjects) {
        const bool enemy = c.index >= 119 && c.index <= 137;
        const bool boss = (c.index >= 64 && c.index <= 93) || (c.index >= 103 && c.index <= 110);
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
    EXPECT_TRUE(is_a("parent_Jefe", "objEntity"));
    EXPECT_TRUE(is_a("objEntity", "objObject"));
    EXPECT_TRUE(is_a("obj_Jugador_Disparo_Laser", "parent_Bullet"));
    EXPECT_TRUE(is_a("objCofreMiniBombs", "objCofreMini"));
    // The hazards that enemies and bosses put into a room are not enemies.
    EXPECT_FALSE(is_a("obj_MageSkeleton_Fireball", "parent_Enemigo"));
    EXPECT_FALSE(is_a("obj_Jefe_Fuego", "parent_Enemigo"));
}

}  // namespace
