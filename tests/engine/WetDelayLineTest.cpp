#include "ChainLayouts.h"
#include "ChainTestSignals.h"
#include "dsp/ChainLaws.h"
#include "dsp/WetDelayLine.h"

#include <juce_dsp/juce_dsp.h>

namespace
{
template<typename Lanes>
class WetDelayLineTest : public ::testing::Test
{
};

using LaneTypes = ::testing::Types<ArrayLanes<8>
#if PORVISCO_X86_64
                                   ,
                                   Sse2Lanes<InstructionSets::Sse2>
#endif
                                   >;

TYPED_TEST_SUITE (WetDelayLineTest, LaneTypes, LaneTypeNames);
} // namespace

TYPED_TEST (WetDelayLineTest, MatchesJuceDelayLineBitForBitFrameByFrameAndInLanes)
{
    using Lanes = TypeParam;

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

    for (int start = 0; start + Lanes::size <= signal.getNumSamples();)
    {
        // Settled stretches (whole and fractional delays, both ends included) taken a register of
        // frames at a time where they fit before a ring's end, ramps taken frame by frame, and
        // stretches in which only the left channel runs, so that the channels fall out of step.
        if (start % 500 < Lanes::size)
            delay = random.nextBool() ? (float) random.nextInt (maxDelay + 1) : random.nextFloat() * (float) maxDelay;

        const auto ramping = (start / 250) % 2 == 1;
        const auto numChannels = (start / 700) % 3 == 2 ? 1 : 2;
        const auto length = ramping ? 1 : Lanes::size;

        if (ramping)
            delay = std::min ((float) maxDelay, delay + 0.37f);

        for (int ch = 0; ch < numChannels; ++ch)
        {
            WetDelayLine::Channel<Lanes> line (delayLine, ch);
            line.setDelay (delay);
            std::array<float, (size_t) Lanes::size> output {};

            if (! ramping && line.fitsLanes())
            {
                line.processLanes (Lanes::load (signal.getReadPointer (ch, start))).store (output.data());
            }
            else
            {
                for (int i = 0; i < length; ++i)
                    output[(size_t) i] = line.process (signal.getSample (ch, start + i));
            }

            line.store();

            for (int i = 0; i < length; ++i)
            {
                reference.pushSample (ch, signal.getSample (ch, start + i));
                const auto expected = reference.popSample (ch, delay);
                ASSERT_TRUE (sameBits (expected, output[(size_t) i])) << "channel " << ch << ", sample " << start + i << ", delay " << delay;
            }
        }

        start += length;
    }

    // reset clears the contents, as JUCE's does.
    reference.reset();
    delayLine.reset();
    WetDelayLine::Channel<Lanes> line (delayLine, 0);
    line.setDelay (2.5f);
    reference.pushSample (0, 1.0f);
    EXPECT_EQ (line.process (1.0f), reference.popSample (0, 2.5f));
}
