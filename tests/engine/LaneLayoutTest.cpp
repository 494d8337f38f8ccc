/*
 * Checks the lane types and slot layouts that the signal steps are built on, against plain scalar
 * code and fixed index patterns. LanesTest runs every pair of specialValues through each lane
 * operation and compares the result bit for bit with the matching float expression, so signed
 * zeros, subnormals, overflow to infinity and NaN must all come out the same. LaneLayoutTest loads
 * eight numbered values as four slots of one or two channels, moves them with permute, blend,
 * select and gather, stores them back and compares them with the pattern the template arguments
 * name.
 */
#include "ChainLayouts.h"

#include <cstring>
#include <limits>

namespace
{
constexpr auto nan = std::numeric_limits<float>::quiet_NaN();
constexpr auto inf = std::numeric_limits<float>::infinity();

/** Every value whose handling differs between ways of writing min, max and clamp. */
const float specialValues[] { 0.0f, -0.0f, 1.0f, -1.0f, 0.5f, -2.5f, 1.0e-40f, -1.0e-40f, 3.0e38f, -3.0e38f, inf, -inf, nan };

template<typename Lanes>
class LanesTest : public ::testing::Test
{
};

using LaneTypes = ::testing::Types<ArrayLanes<4>, ArrayLanes<8>
#if PORVISCO_X86_64
                                   ,
                                   Sse2Lanes<InstructionSets::Sse2>
#endif
                                   >;
TYPED_TEST_SUITE (LanesTest, LaneTypes, LaneTypeNames);

template<typename Layout>
class LaneLayoutTest : public ::testing::Test
{
protected:
    /** The slots' channels as stored: slot k, channel c at 2k + c; channels a layout lacks stay -1. */
    static std::array<float, 8> stored (typename Layout::Slots slots)
    {
        std::array<float, 8> pairs;
        // -1 marks every position storeSlots did not write, so a stray write shows.
        pairs.fill (-1.0f);
        Layout::storeSlots (slots, pairs.data());
        return pairs;
    }

    static typename Layout::Slots slotsOf (const std::array<float, 8>& pairs) { return Layout::loadSlots (pairs.data()); }

    /** What stored() gives for per-slot, per-channel values. */
    static std::array<float, 8> expected (const std::array<float, 8>& pairs)
    {
        auto result = pairs;

        // A one-channel layout has no channel 1, so those positions keep the -1 that stored()
        // starts with.
        if (Layout::channels == 1)
            for (size_t slot = 0; slot < 4; ++slot)
                result[2 * slot + 1] = -1.0f;

        return result;
    }
};

TYPED_TEST_SUITE (LaneLayoutTest, ChainLayouts, ChainLayoutNames);
} // namespace

TYPED_TEST (LanesTest, EachLaneGivesWhatTheScalarOperationGives)
{
    using Lanes = TypeParam;

    for (const auto a : specialValues)
    {
        for (const auto b : specialValues)
        {
            SCOPED_TRACE (testing::Message() << a << ", " << b);
            const auto x = Lanes::broadcast (a), y = Lanes::broadcast (b);

            // Results are read from differing lanes, so a mix-up among the first four lanes shows.
            EXPECT_TRUE (sameBits ((x + y).lane (1), a + b));
            EXPECT_TRUE (sameBits ((x - y).lane (0), a - b));
            EXPECT_TRUE (sameBits ((x * y).lane (2), a * b));
            EXPECT_TRUE (sameBits ((x / y).lane (3), a / b));
            EXPECT_TRUE (sameBits (Lanes::select (Lanes::greater (x, y), Lanes::broadcast (1.0f), Lanes::broadcast (2.0f)).lane (0), a > b ? 1.0f : 2.0f));
            // One bit per lane: all set when a > b, that is (1 << size) - 1, 15 for four lanes and
            // 255 for eight; none otherwise, NaN included.
            EXPECT_EQ (Lanes::maskBits (Lanes::greater (x, y)), a > b ? (1 << Lanes::size) - 1 : 0);
            EXPECT_TRUE (sameBits (Lanes::max (x, y).lane (0), std::max (a, b)));
            // The expected value is the negated magnitude of a when b's sign bit is set, and a
            // unchanged otherwise; -0 has its sign bit set.
            EXPECT_TRUE (sameBits (x.withSignOf (y).lane (1), std::signbit (b) ? -std::abs (a) : a));
        }

        SCOPED_TRACE (a);
        const auto x = Lanes::broadcast (a);
        // Limits of ±1e6 cut 3e38 and infinity down and let smaller values through.
        EXPECT_TRUE (sameBits (Lanes::clamp (x, Lanes::broadcast (-1.0e6f), Lanes::broadcast (1.0e6f)).lane (1), std::clamp (a, -1.0e6f, 1.0e6f)));
        EXPECT_TRUE (sameBits (x.abs().lane (0), std::abs (a)));
        // NaN and both infinities become 0, and every other value passes through with its bits.
        EXPECT_TRUE (sameBits (x.finiteOrZero().lane (0), std::isfinite (a) ? a : 0.0f));
        // Every float is exactly a double, so the round trip must give back the same bits.
        EXPECT_TRUE (sameBits (Lanes::fromDoubles (x.toDoubles()).lane (2), a));
        EXPECT_TRUE (sameBits (Lanes::fromBits (x.bits()).lane (3), a));

        // Out of an int's range (NaN included) the x86 conversion's answer: the smallest int.
        const auto inRange = std::abs (a) < 2147483648.0f;
        EXPECT_EQ (x.truncated().lane (0), inRange ? (int32_t) a : std::numeric_limits<int32_t>::min());

        // The scalar cast is defined in C++ only in range, so fromInts is checked there alone.
        if (inRange)
        {
            EXPECT_EQ (Lanes::fromInts (x.truncated()).lane (1), (float) (int32_t) a);
        }
    }
}

TYPED_TEST (LaneLayoutTest, SlotsMoveWhereTheirNamesSay)
{
    using Layout = TypeParam;
    using Helpers = LaneLayoutTest<Layout>;
    // Slot k holds 2k + 1 and 2k + 2, and the second set adds 10, so each stored number tells
    // where it came from.
    const std::array<float, 8> values { 1, 2, 3, 4, 5, 6, 7, 8 }, others { 11, 12, 13, 14, 15, 16, 17, 18 };
    const auto slots = Helpers::slotsOf (values), otherSlots = Helpers::slotsOf (others);

    EXPECT_EQ (Helpers::stored (slots), Helpers::expected (values));
    // Each index names the source slot: slot 3 (7, 8) comes first, slot 0 (1, 2) fills the next
    // two, and slot 2 (5, 6) comes last.
    EXPECT_EQ (Helpers::stored (Layout::template permute<3, 0, 0, 2> (slots)), Helpers::expected ({ 7, 8, 1, 2, 1, 2, 5, 6 }));
    // A set bit takes that slot from the second argument, so 0b1010 takes slots 1 and 3 from
    // others.
    EXPECT_EQ (Helpers::stored (Layout::template blend<0b1010> (slots, otherSlots)), Helpers::expected ({ 1, 2, 13, 14, 5, 6, 17, 18 }));
    EXPECT_EQ (Helpers::stored (Layout::everySlot (frameOf<Layout> (9, 10))), Helpers::expected ({ 9, 10, 9, 10, 9, 10, 9, 10 }));
    // inSlots puts the frame in slot 0, which is where blend<1> takes it from.
    EXPECT_EQ (Helpers::stored (Layout::template blend<1> (slots, Layout::inSlots (frameOf<Layout> (9, 10)))), Helpers::expected ({ 9, 10, 3, 4, 5, 6, 7, 8 }));
    // select takes the first source where the mask bit is set, so 0b0110 gives slots 1 and 2 from
    // others.
    EXPECT_EQ (Helpers::stored (Layout::Slots::select (Layout::slotMask (0b0110), otherSlots, slots)), Helpers::expected ({ 1, 2, 13, 14, 15, 16, 7, 8 }));

    const auto second = channelsOf<Layout> (Layout::template slot<1> (slots)), fourth = channelsOf<Layout> (Layout::template slot<3> (slots));
    EXPECT_EQ (second[0], 3.0f);
    EXPECT_EQ (fourth[0], 7.0f);
    // The second channel is checked only when a layout has one.
    EXPECT_EQ (Layout::channels == 2 ? fourth[1] : 8.0f, 8.0f);

    // Gathers from two sources, as the pipelines assemble their steps' inputs.
    EXPECT_EQ (Helpers::stored (Layout::template gather<4, 5, 1, 2> (slots, otherSlots)), Helpers::expected ({ 11, 12, 13, 14, 3, 4, 5, 6 }));
    // Indices 0 to 3 pick from the first source and 4 to 7 from the second: here slot 3 twice (7,
    // 8), then the second source's slot 0 twice (11, 12).
    EXPECT_EQ (Helpers::stored (Layout::template gather<3, 3, 4, 4> (slots, otherSlots)), Helpers::expected ({ 7, 8, 7, 8, 11, 12, 11, 12 }));
    EXPECT_EQ (Helpers::stored (Layout::template gather<2, 3, 4, 6> (slots, otherSlots)), Helpers::expected ({ 5, 6, 7, 8, 11, 12, 15, 16 }));
    EXPECT_EQ (Helpers::stored (Layout::template gather<2, 2, 4, 0> (slots, otherSlots)), Helpers::expected ({ 5, 6, 5, 6, 11, 12, 1, 2 }));
    EXPECT_EQ (Helpers::stored (Layout::template gather<0, 4, 1, 5> (slots, otherSlots)), Helpers::expected ({ 1, 2, 11, 12, 3, 4, 13, 14 }));
    EXPECT_EQ (Helpers::stored (Layout::template gather<7, 1, 6, 0> (slots, otherSlots)), Helpers::expected ({ 17, 18, 3, 4, 15, 16, 1, 2 }));

    // Storing leaves the channel a one-channel layout lacks as it was.
    std::array<float, 8> pairs;
    pairs.fill (-1.0f);
    Layout::storeSlots (slots, pairs.data());
    EXPECT_EQ (pairs, Helpers::expected (values));
}

TYPED_TEST (LaneLayoutTest, FramesPairUpAndSpreadOutAsTheirNamesSay)
{
    using Layout = TypeParam;
    using Frame = typename Layout::Frame;
    const auto a = frameOf<Layout> (1, 2), b = frameOf<Layout> (3, 4);

    // Two slots of a frame's size: stored as two channel pairs.
    std::array<float, 4> pairs;
    pairs.fill (-1.0f);
    // a goes into the lower slot and b into the upper one; one channel writes only the first
    // position of each pair.
    Layout::storeTwoSlots (Layout::twoSlots (a, b), pairs.data());
    EXPECT_EQ (pairs, Layout::channels == 2 ? (std::array<float, 4> { 1, 2, 3, 4 }) : (std::array<float, 4> { 1, -1, 3, -1 }));
    EXPECT_EQ (channelsOf<Layout> (Layout::upperSlot (Layout::loadTwoSlots (pairs.data())))[0], 3.0f);
    // twoSlotBlend<2> takes only the upper slot from the second argument, so the lower slot still
    // holds a's 1.
    EXPECT_EQ (channelsOf<Layout> (Layout::template twoSlotBlend<2> (Layout::twoSlots (a, a), Layout::twoSlots (b, b)))[0], 1.0f);
    // The mask's bit picks the first argument for the upper slot, so that slot holds b's 3.
    EXPECT_EQ (channelsOf<Layout> (Layout::upperSlot (Frame::select (Layout::twoSlotMask (2), Layout::twoSlots (b, b), Layout::twoSlots (a, a))))[0], 3.0f);

    // The widest lanes: each channel's frames in order, then the frames with the channels side by
    // side, and back.
    using Wide = typename Layout::Wide;
    std::array<float, 8> left {}, right {}, perFrame {};
    std::array<float, 16> interleaved {};

    for (size_t i = 0; i < 8; ++i)
    {
        left[i] = (float) (10 + i);
        right[i] = (float) (20 + i);
    }

    // Stores channels × Wide::size values: stereo alternates left and right per frame, and mono
    // writes left alone.
    Layout::storeInterleaved (Wide::load (left.data()), Wide::load (right.data()), interleaved.data());
    // Each frame's value is repeated across its channels: with two channels, lane 3 holds left[1].
    Layout::loadFrameValues (left.data()).store (perFrame.data());

    for (int lane = 0; lane < Layout::channels * Wide::size; ++lane)
    {
        const auto frame = (size_t) (lane / Layout::channels);
        EXPECT_EQ (interleaved[(size_t) lane], lane % Layout::channels == 0 ? left[frame] : right[frame]) << lane;
    }

    for (int lane = 0; lane < Wide::size; ++lane)
        EXPECT_EQ (perFrame[(size_t) lane], left[(size_t) (lane / Layout::channels)]) << lane;

    Wide backLeft, backRight;
    Layout::loadDeinterleaved (interleaved.data(), backLeft, backRight);
    std::array<float, 8> leftAgain {}, rightAgain {};
    backLeft.store (leftAgain.data());
    backRight.store (rightAgain.data());

    for (int i = 0; i < Wide::size; ++i)
    {
        EXPECT_EQ (leftAgain[(size_t) i], left[(size_t) i]) << i;
        // With one channel, backRight is not compared.
        EXPECT_EQ (Layout::channels == 2 ? rightAgain[(size_t) i] : right[(size_t) i], right[(size_t) i]) << i;
    }

    // Linked stereo works out one value per frame: from lane 0 of each frame, back to both lanes.
    if constexpr (Layout::channels == 2)
    {
        std::array<float, 16> frames {};

        for (size_t i = 0; i < frames.size(); ++i)
            frames[i] = (float) i;

        Wide first, second;
        // The frames hold 0 to 15 as channel pairs, and each frame's lane-0 value is copied to
        // both of its lanes, so lanes 4 and 5 both read 4.
        Layout::toEachFrame (Layout::firstOfEachFrame (Wide::load (frames.data()), Wide::load (frames.data() + Wide::size)), first, second);
        std::array<float, 16> back {};
        first.store (back.data());
        second.store (back.data() + Wide::size);

        for (int lane = 0; lane < 2 * Wide::size; ++lane)
            EXPECT_EQ (back[(size_t) lane], (float) (lane - lane % 2)) << lane;
    }

    float outLeft = 0, outRight = 0;
    Layout::storeSplit (b, &outLeft, &outRight);
    EXPECT_EQ (outLeft, 3.0f);
    // A one-channel layout does not write the right output, which keeps its starting 0.
    EXPECT_EQ (outRight, Layout::channels == 2 ? 4.0f : 0.0f);
}
