/*
 * Checks that the random source is repeatable from a seed or a saved state, and that its draws
 * respect their bounds. Each source carries its own state, which a draw advances, so the order and
 * number of calls matter when two sequences are compared.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

// Takes the source by reference, so the caller's source moves on by count draws.
std::vector<uint32_t> Draw(RandomSource& source, int count) {
    std::vector<uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(source.NextUInt());
    return values;
}

TEST(Random, SameSeedSameSequence) {
    RandomSource a(1234), b(1234), c(1235);
    EXPECT_EQ(Draw(a, 50), Draw(b, 50));
    EXPECT_NE(Draw(a, 50), Draw(c, 50));

    // The static facade is one such source.
    Random::InitState(99);
    RandomSource own(99);
    for (int i = 0; i < 20; ++i) {
        // Mixing int and float draws also shows that both sides advance by the same amount per
        // call.
        EXPECT_EQ(Random::Range(0, 1000), own.Range(0, 1000));
        EXPECT_EQ(Random::value(), own.value());
    }
}

TEST(Random, SavedStateReplays) {
    RandomSource source(7);
    source.NextUInt();
    // Must be taken before the draws below, as they move the state on.
    RandomSource::State saved = source.GetState();
    std::vector<uint32_t> first = Draw(source, 10);
    source.SetState(saved);
    EXPECT_EQ(Draw(source, 10), first);
}

TEST(Random, EverySeedProducesANonZeroStream) {
    // Includes zero and both int limits; a generator stuck at zero would yield a single distinct
    // value instead of more than 15.
    for (int32_t seed : {0, 1, -1, INT32_MIN, INT32_MAX}) {
        RandomSource source(seed);
        std::set<uint32_t> values;
        for (uint32_t v : Draw(source, 20)) values.insert(v);
        EXPECT_GT(values.size(), 15u) << seed;
    }
}

TEST(Random, IntRangeExcludesMax) {
    RandomSource source(42);
    std::set<int32_t> seen;
    for (int i = 0; i < 10000; ++i) {
        int32_t v = source.Range(-3, 7);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    // -3 to 6 is ten values; with 10000 draws, missing one by chance is practically impossible.
    EXPECT_EQ(seen.size(), 10u);

    // An empty range returns its bound instead of dividing by a width of zero.
    EXPECT_EQ(source.Range(5, 5), 5);
    // Reversed bounds: (max, min].
    std::set<int32_t> reversed;
    for (int i = 0; i < 1000; ++i) reversed.insert(source.Range(3, 0));
    EXPECT_EQ(reversed, (std::set<int32_t>{1, 2, 3}));
    // The whole int range does not overflow.
    for (int i = 0; i < 100; ++i) {
        // The width is 2^32 - 1, which does not fit a signed 32-bit int.
        int32_t v = source.Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
    }
}

TEST(Random, FloatDrawsStayInRange) {
    RandomSource source(8);
    for (int i = 0; i < 10000; ++i) {
        float v = source.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float r = source.Range(-2.5f, 4.0f);
        ASSERT_GE(r, -2.5f);
        // Unlike the int form, the float range may return its upper bound.
        ASSERT_LE(r, 4.0f);
        // The small slack allows for rounding in the squared length of a point near the edge.
        ASSERT_LE(source.insideUnitCircle().sqrMagnitude(), 1.0f + 1e-5f);
        ASSERT_LE(source.insideUnitSphere().sqrMagnitude(), 1.0f + 1e-5f);
        ASSERT_NEAR(source.onUnitSphere().magnitude(), 1.0f, 1e-5f);
        Quaternion q = source.rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace engine
