/*
 * Checks the floor catalogue through get_map, which takes a floor type and a field and answers
 * with a number, a text or nothing. The tests go from plain rows to the art that types share, then
 * to type 16, whose lookups also advance the game's random generator. That makes the order and
 * number of its lookups matter, so the test seeds a second generator alike and keeps it in step.
 * The last test covers types and fields the catalogue has no answer for.
 */
#include "dungeon/map_catalogue.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/random/random.hpp"

using game::get_map;

namespace {

double look(int type, int field) {
    return get_map(type, field).num();
}

}  // namespace

TEST(FloorCatalogue, LevelsPerTypeAndTypeNumber) {
    for (int t = 0; t <= 18; ++t) {
        EXPECT_EQ(get_map(t, game::MAP_SUBNIVELES).num(), 2) << t;
        EXPECT_EQ(get_map(t, game::MAP_TIPO).num(), t) << t;
    }
}

TEST(FloorCatalogue, EnemyListsKeepOrderAndRepeats) {
    EXPECT_EQ(get_map(6, game::MAP_ENEMIGOS).str(),
              "9|12|14|14|16|16|19|21|38|39|42|45|48|52|53|54|56|55|73|72|71|70|67|");
    EXPECT_EQ(get_map(1, game::MAP_ENEMIGOS).str(), "0|2|10|46|1|");
    // A bar follows each id, the last one included, so an empty list gives an empty text rather
    // than a lone bar.
    EXPECT_EQ(game::generate_enemy_list({0, 2, 10}), "0|2|10|");
    EXPECT_EQ(game::generate_enemy_list({}), "");
}

TEST(FloorCatalogue, NamesLevelsAndCounts) {
    struct Row {
        int type;
        const char* name;
        double level, max;
    };
    const Row rows[] = {{1, "Alpha", 0.5, 3},         {5, "Gamma", 4, 4}, {7, "Pi", 4, 2},
                        {11, "Sigma", 7, 5},          {13, "...", 6, 8},  {14, "Inside Mimic", 6, 10},
                        {15, "Skeleton's Lair", 5, 6}};
    for (const Row& r : rows) {
        EXPECT_EQ(get_map(r.type, game::MAP_NOMBRE).str(), r.name);
        EXPECT_DOUBLE_EQ(get_map(r.type, game::MAP_NIVEL_ENEMIGOS).num(), r.level) << r.type;
        EXPECT_EQ(get_map(r.type, game::MAP_ENEMIGOS_MAX).num(), r.max) << r.type;
    }
}

// Every look field names the same art exactly where the catalogue shares a look, and different art
// everywhere else.
TEST(FloorCatalogue, LooksAreSharedExactlyAsListed) {
    // Gives the group whose art a type uses for a field; the numbers only need to differ between
    // groups. The order of the tests matters: water is settled before the type 5 rule, so type 5
    // takes its water from group 1 but its walls from group 4.
    auto owner = [](int type, int field) {
        if (type == 13) return field == game::MAP_PUERTA || field == game::MAP_PUERTA_JEFE ? 13 : 100;
        if (field == game::MAP_AGUA) {
            for (int t : {1, 2, 5, 7, 14, 15, 16})
                if (t == type) return 1;
            for (int t : {3, 6, 8, 9, 12})
                if (t == type) return 3;
            return 4;
        }
        if (type == 5 && field != game::MAP_SUELO) return 4;
        if (type >= 14 && (field == game::MAP_SUELO || field == game::MAP_MURO || field == game::MAP_ESQUINA))
            return 11;
        return type;
    };
    for (int field : {game::MAP_SUELO, game::MAP_MURO, game::MAP_ESQUINA, game::MAP_AGUA, game::MAP_PUERTA,
                      game::MAP_PUERTA_JEFE, game::MAP_TECHO}) {
        std::map<int, double> art_of_owner;
        std::set<double> arts;
        for (int t = 1; t <= 16; ++t) {
            double art = look(t, field);
            // emplace keeps an entry that is already there, so the first type of a group sets the
            // art and later ones are compared with it. For walls, type 4 stores its art under 4,
            // and type 5 finds that entry and must match it.
            auto [it, fresh] = art_of_owner.emplace(owner(t, field), art);
            EXPECT_EQ(it->second, art) << "type " << t << " field " << field;
            if (fresh) {
                // A new group's art must not be in the set yet, which catches two groups sharing
                // by mistake.
                EXPECT_TRUE(arts.insert(art).second) << "type " << t << " field " << field;
            }
        }
    }
    // Type 13's one look serves all five fields, and the other sharing edge cases by name.
    EXPECT_EQ(look(13, game::MAP_SUELO), look(13, game::MAP_AGUA));
    EXPECT_EQ(look(13, game::MAP_SUELO), look(13, game::MAP_TECHO));
    EXPECT_EQ(look(5, game::MAP_MURO), look(4, game::MAP_MURO));
    EXPECT_EQ(look(16, game::MAP_SUELO), look(11, game::MAP_SUELO));
    EXPECT_NE(look(16, game::MAP_PUERTA), look(11, game::MAP_PUERTA));
}

// Each lookup of type 16, whatever field, consumes exactly one draw: the game's generator ends where a twin
// generator ends after one irandom(10).
TEST(FloorCatalogue, AvariceDrawsOnEveryLookup) {
    eng::random_set_seed(99);
    eng::Random twin(99);
    std::set<double> counts;
    for (int k = 0; k < 60; ++k) {
        int field = k % 2 ? game::MAP_NOMBRE : game::MAP_ENEMIGOS_MAX;
        eng::Value a = get_map(16, field);
        twin.irandom(10);
        if (field == game::MAP_ENEMIGOS_MAX) counts.insert(a.num());
    }
    // Equal next values mean both generators stand at the same place after 60 draws; one draw more
    // or less would shift them apart.
    EXPECT_EQ(eng::rng().next_u64(), twin.next_u64());
    EXPECT_EQ(counts, (std::set<double>{1, 2, 3}));
    EXPECT_EQ(get_map(16, game::MAP_NOMBRE).str(), "Avarice");
    EXPECT_EQ(get_map(16, game::MAP_ENEMIGOS).str(), "65|");

    // Other types draw nothing.
    eng::random_set_seed(5);
    twin.set_seed(5);
    get_map(15, game::MAP_ENEMIGOS_MAX);
    get_map(17, game::MAP_ENEMIGOS_MAX);
    EXPECT_EQ(eng::rng().next_u64(), twin.next_u64());
}

TEST(FloorCatalogue, TypesWithoutARow) {
    // 2.5 must not be rounded to the row of type 2 or 3.
    for (double t : {0.0, 17.0, -3.0, 2.5}) {
        EXPECT_EQ(get_map(t, game::MAP_TIPO).num(), t);
        EXPECT_EQ(get_map(t, game::MAP_SUBNIVELES).num(), 2);
        EXPECT_EQ(get_map(t, game::MAP_TECHO).num(), look(1, game::MAP_TECHO));
        for (int field : {game::MAP_SUELO, game::MAP_ENEMIGOS, game::MAP_NOMBRE, game::MAP_ENEMIGOS_MAX,
                          game::MAP_NIVEL_ENEMIGOS})
            EXPECT_TRUE(get_map(t, field).is_nothing()) << t << " " << field;
    }
    // Type 3 has a row, so here it is the field number that finds nothing.
    EXPECT_TRUE(get_map(3, 12).is_nothing());
    EXPECT_TRUE(get_map(3, 99).is_nothing());
}
