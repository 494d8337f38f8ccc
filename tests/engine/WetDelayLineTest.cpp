#include "ChainLayouts.h"
#include "ChainTestSignals.h"
#include "dsp/ChainLaws.h"
#include "dsp/WetDelayLine.h"

#include <juce_dsp/juce_dsp.h>

namespace
{
/** The one-channel and the two-channel layout of a set. */
template<typename Set>
struct Layouts
{
    using One = LaneLayout<Set, 1>;
    using Two = LaneLayout<Set, 2>;
};

template<typename SetLayouts>
class WetDelayLineTest : public ::testing::Test
{
};

using Sets = ::testing::Types<Layouts<InstructionSets::Portable>
#if PORVISCO_X86_64
                              ,
                              Layouts<InstructionSets::Sse2>
#endif
                              >;
struct SetNames
{
    template<typename>
    static std::string GetName (int index)
    {
        return index == 0 ? "Portable" : "Sse2";
    }
};

TYPED_TEST_SUITE (WetDelayLineTest, Sets, SetNames);
} // namespace

TYPED_TEST (WetDelayLineTest, MatchesJuceDelayLineBitForBit)
{
    using One = typename TypeParam::One;
    using Two = typename TypeParam::Two;

    // The chain's delay line at 48 kHz: 6 ms and the room JUCE's line is given beyond it.
    const auto maxDelay = ChainLaws::maxDelaySamplesFor (48000.0);
    juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Linear> reference;
    reference.setMaximumDelayInSamples (maxDelay + 8);
    reference.prepare ({ 48000.0, 512, 2 });

    WetDelayLine delayLine;
    delayLine.prepare (maxDelay + 8);

    const auto signal = ChainTestSignals::makeNoise (2, 6000, 1.0f);
    juce::Random random (3);
    auto delay = 0.0f;

    for (int i = 0; i < signal.getNumSamples(); ++i)
    {
        // Settled stretches (whole and fractional), ramps, jumps to both ends, and stretches in
        // which only the left channel runs, so that the channels fall out of step for good.
        if (i % 500 == 0)
            delay = i % 1000 == 0 ? (float) random.nextInt (maxDelay + 1) : random.nextFloat() * (float) maxDelay;
        else if (i % 500 < 100)
            delay = std::min ((float) maxDelay, delay + 0.37f);
        else if (i % 1500 == 250)
            delay = (float) maxDelay;

        const auto numChannels = (i / 700) % 3 == 2 ? 1 : 2;
        std::array<float, 2> output;

        if (numChannels == 1)
        {
            typename WetDelayLine::Lanes<One> lanes (delayLine);
            lanes.setDelay (delay);
            output = channelsOf<One> (lanes.process (frameOf<One> (signal.getSample (0, i), 0.0f)));
            lanes.store();
        }
        else
        {
            const auto inStep = delayLine.areChannelsInStep();
            typename WetDelayLine::Lanes<Two> lanes (delayLine);
            lanes.setDelay (delay);
            const auto input = frameOf<Two> (signal.getSample (0, i), signal.getSample (1, i));
            output = channelsOf<Two> (inStep ? lanes.processInStep (input) : lanes.process (input));
            lanes.store();
        }

        for (int ch = 0; ch < numChannels; ++ch)
        {
            reference.pushSample (ch, signal.getSample (ch, i));
            const auto expected = reference.popSample (ch, delay);
            ASSERT_TRUE (sameBits (expected, output[(size_t) ch])) << "channel " << ch << ", sample " << i << ", delay " << delay;
        }
    }

    // reset clears the contents, as JUCE's does.
    reference.reset();
    delayLine.reset();
    typename WetDelayLine::Lanes<One> lanes (delayLine);
    lanes.setDelay (2.5f);
    reference.pushSample (0, 1.0f);
    EXPECT_EQ (channelsOf<One> (lanes.process (frameOf<One> (1.0f, 0.0f)))[0], reference.popSample (0, 2.5f));
}
