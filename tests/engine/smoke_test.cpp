/*
 * Checks eng::eq on 0.1 + 0.2, which in doubles is not exactly 0.3.
 */
#include <gtest/gtest.h>

#include "engine/core/types.hpp"

TEST(Smoke, Builds) { EXPECT_TRUE(eng::eq(0.1 + 0.2, 0.3)); }
