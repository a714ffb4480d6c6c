// The game's generator: determinism, ranges, the real-seed mapping, and the list shuffle.
#include "engine/random/random.hpp"

#include <gtest/gtest.h>

#include <set>

TEST(Random, ASeedReproducesTheSequenceOnEveryMachine) {
    eng::Random a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.next_u64(), b.next_u64());
    // Fixed values: a change of algorithm or seeding would change every generated floor.
    eng::Random g(12345);
    EXPECT_EQ(g.next_u64(), 0xbe6a36374160d49bull);
    EXPECT_EQ(g.irandom(99), 13);
    eng::Random r(1000000 + 0.5);  // a floor seed plus a real cell seed
    eng::Random r2(1000000.5);
    EXPECT_EQ(r.next_u64(), r2.next_u64());
    eng::Random whole(7), near(7.000001);
    EXPECT_NE(whole.next_u64(), near.next_u64());
    eng::Random z(0), mz(-0.0);
    EXPECT_EQ(z.next_u64(), mz.next_u64());
}

TEST(Random, RangesAreAsTheScriptsExpect) {
    eng::Random g(3);
    std::set<double> seen;
    for (int i = 0; i < 2000; ++i) {
        double v = g.irandom(3);
        ASSERT_TRUE(v == 0 || v == 1 || v == 2 || v == 3);
        seen.insert(v);
        double r = g.random(5);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 5);
        double ir = g.irandom_range(6, 10);
        ASSERT_GE(ir, 6);
        ASSERT_LE(ir, 10);
        double rr = g.random_range(-2, 2);
        ASSERT_GE(rr, -2);
        ASSERT_LT(rr, 2);
    }
    EXPECT_EQ(seen.size(), 4u);  // both ends included
    EXPECT_EQ(g.irandom(0), 0);
    EXPECT_EQ(g.irandom_range(4, 4), 4);
    int twos = 0;
    for (int i = 0; i < 3000; ++i) twos += g.choose({2, 2, 3}) == 2;
    EXPECT_NEAR(twos / 3000.0, 2.0 / 3.0, 0.05);  // duplicates weigh more
}

TEST(Random, ShuffleIsAPermutationAndFollowsTheSeed) {
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
    eng::Random g1(9), g2(9);
    g1.shuffle(a);
    g2.shuffle(b);
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    auto st = g1.state();
    double x = g1.random(1);
    g1.set_state(st);
    EXPECT_EQ(g1.random(1), x);
}
