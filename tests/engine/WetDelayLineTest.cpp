#include "ChainTestSignals.h"
#include "dsp/ChainLaws.h"
#include "dsp/WetDelayLine.h"

#include <gtest/gtest.h>
#include <juce_dsp/juce_dsp.h>

TEST (WetDelayLineTest, MatchesJuceDelayLineBitForBit)
{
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
        delayLine.setDelay (delay);
        const auto input = FloatLanes::pair (signal.getSample (0, i), signal.getSample (1, i));
        const auto output = numChannels > 1 && delayLine.areChannelsInStep() ? delayLine.processInStep (input)
                                                                             : delayLine.process (input, numChannels);

        for (int ch = 0; ch < numChannels; ++ch)
        {
            reference.pushSample (ch, signal.getSample (ch, i));
            const auto expected = reference.popSample (ch, delay);
            const auto actual = ch == 0 ? output.first() : output.second();
            ASSERT_EQ (std::memcmp (&expected, &actual, sizeof (float)), 0) << "channel " << ch << ", sample " << i << ", delay " << delay;
        }
    }

    // reset clears the contents, as JUCE's does.
    reference.reset();
    delayLine.reset();
    delayLine.setDelay (2.5f);
    reference.pushSample (0, 1.0f);
    EXPECT_EQ (delayLine.process (FloatLanes::pair (1.0f, 0.0f), 1).first(), reference.popSample (0, 2.5f));
}
