/*
 * Tests FloatLanes, a four-lane float type, lane by lane against scalar float arithmetic. The
 * comparison is bit for bit, so signed zeros, NaN and denormals count. It also checks that the
 * pair, broadcast, shuffle, interleave and pair load and store operations put values in the lanes
 * their names say.
 */
#include "dsp/FloatLanes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
constexpr auto nan = std::numeric_limits<float>::quiet_NaN();
constexpr auto inf = std::numeric_limits<float>::infinity();

// memcmp rather than == makes -0 differ from 0 and lets a NaN match a NaN with the same bits.
bool sameBits (float a, float b)
{
    return std::memcmp (&a, &b, sizeof (float)) == 0;
}

/** Every value whose handling differs between ways of writing min, max and clamp. */
const float specialValues[] { 0.0f, -0.0f, 1.0f, -1.0f, 0.5f, -2.5f, 1.0e-40f, -1.0e-40f, 3.0e38f, -3.0e38f, inf, -inf, nan };
} // namespace

TEST (FloatLanesTest, EachLaneGivesWhatTheScalarOperationGives)
{
    for (const auto a : specialValues)
    {
        for (const auto b : specialValues)
        {
            SCOPED_TRACE (testing::Message() << a << ", " << b);
            // x holds (a, b) and y holds (b, a), so lane one of an operation gives a against b and
            // lane two gives b against a, covering both orders with one pair.
            const auto x = FloatLanes::pair (a, b), y = FloatLanes::pair (b, a);

            EXPECT_TRUE (sameBits ((x + y).first(), a + b));
            EXPECT_TRUE (sameBits ((x - y).second(), b - a));
            EXPECT_TRUE (sameBits ((x * y).first(), a * b));
            EXPECT_TRUE (sameBits ((x / y).second(), b / a));
            EXPECT_TRUE (sameBits (FloatLanes::selectGreater (x, y, FloatLanes::broadcast (1.0f), FloatLanes::broadcast (2.0f)).first(), a > b ? 1.0f : 2.0f));
            // One bit per lane, bit 0 for lane one and bit 1 for lane two, masked to those two
            // bits. For example a = 1 and b = -1 give 1.
            EXPECT_EQ (FloatLanes::greaterLanes (x, y) & 3, (a > b ? 1 : 0) | (b > a ? 2 : 0));
            // std::max returns its first argument unless the first is less than the second, so
            // with NaN or signed zeros the result depends on order; checking both lanes pins
            // FloatLanes::max to that same order.
            EXPECT_TRUE (sameBits (FloatLanes::max (x, y).first(), std::max (a, b)));
            EXPECT_TRUE (sameBits (FloatLanes::max (x, y).second(), std::max (b, a)));
            // The crossfade must round exactly like a + (b − a)·t, here with t = 0.3.
            EXPECT_TRUE (sameBits (crossfade (x, y, FloatLanes::broadcast (0.3f)).first(), a + (b - a) * 0.3f));
        }

        SCOPED_TRACE (a);
        const auto x = FloatLanes::broadcast (a);
        // With NaN every comparison inside std::clamp is false and NaN comes back, so the lane
        // must pass NaN through as well.
        EXPECT_TRUE (sameBits (FloatLanes::clamp (x, FloatLanes::broadcast (-1.0e6f), FloatLanes::broadcast (1.0e6f)).second(),
                               std::clamp (a, -1.0e6f, 1.0e6f)));
        EXPECT_TRUE (sameBits (x.abs().first(), std::abs (a)));
        // Infinities and NaN become 0; every finite value, denormals included, stays as it is.
        EXPECT_TRUE (sameBits (x.finiteOrZero().first(), std::isfinite (a) ? a : 0.0f));
    }
}

TEST (FloatLanesTest, LanesMoveWhereTheirNamesSay)
{
    const auto lanes = FloatLanes::fromArray ({ 1.0f, 2.0f, 3.0f, 4.0f });
    const auto other = FloatLanes::fromArray ({ 5.0f, 6.0f, 7.0f, 8.0f });
    // Reads all four lanes, taking the upper two through upperHalf.
    const auto laneValues = [] (FloatLanes l)
    { return std::array<float, 4> { l.first(), l.second(), l.upperHalf().first(), l.upperHalf().second() }; };

    // pair fills the upper two lanes with zeros.
    EXPECT_EQ (laneValues (FloatLanes::pair (1.0f, 2.0f)), (std::array<float, 4> { 1.0f, 2.0f, 0.0f, 0.0f }));
    EXPECT_EQ (laneValues (lanes.withPairInBothHalves()), (std::array<float, 4> { 1.0f, 2.0f, 1.0f, 2.0f }));
    EXPECT_EQ (laneValues (lanes.upperHalf()), (std::array<float, 4> { 3.0f, 4.0f, 3.0f, 4.0f }));
    EXPECT_EQ (laneValues (lanes.firstEverywhere()), (std::array<float, 4> { 1.0f, 1.0f, 1.0f, 1.0f }));
    EXPECT_EQ (laneValues (lanes.secondEverywhere()), (std::array<float, 4> { 2.0f, 2.0f, 2.0f, 2.0f }));
    EXPECT_EQ (laneValues (FloatLanes::interleaveLow (lanes, other)), (std::array<float, 4> { 1.0f, 5.0f, 2.0f, 6.0f }));
    EXPECT_EQ (laneValues (FloatLanes::interleaveHigh (lanes, other)), (std::array<float, 4> { 3.0f, 7.0f, 4.0f, 8.0f }));
    // Lanes two and four come from other, and lanes one and three stay.
    EXPECT_EQ (laneValues (lanes.withRightLanesOf (other)), (std::array<float, 4> { 1.0f, 6.0f, 3.0f, 8.0f }));

    std::array<float, 3> memory { 9.0f, 9.0f, 9.0f };
    // loadPair reads two floats from an address one float into the array, and storePair writes
    // exactly two, so memory[2] keeps its 9.
    FloatLanes::loadPair (laneValues (lanes).data() + 1).storePair (memory.data());
    EXPECT_EQ (memory, (std::array<float, 3> { 2.0f, 3.0f, 9.0f }));
}
