/*
 * Runs MovableFilterPair's lane form against JUCE state-variable TPT filters, one high-pass into
 * low-pass pair per channel, while the cutoffs change every frame. Each step packs two slots: the
 * new input frame for the high-pass, and the previous step's output for the low-pass. Each step's
 * upper slot therefore holds the low-pass result for the frame before, one frame behind the
 * reference. A mask limits which slots step, and store writes the lane state back into the
 * MovableFilterPair the lanes were built from.
 */
#include "ChainLayouts.h"
#include "ChainTestSignals.h"
#include "dsp/MovableFilterPair.h"

#include <juce_dsp/juce_dsp.h>

namespace
{
/** JUCE's own pair for one channel: a high-pass into a low-pass. */
struct JucePair
{
    juce::dsp::StateVariableTPTFilter<float> highPass, lowPass;

    JucePair (double rate, float resonance)
    {
        for (auto [filter, type] : { std::pair (&highPass, juce::dsp::StateVariableTPTFilterType::highpass),
                                     std::pair (&lowPass, juce::dsp::StateVariableTPTFilterType::lowpass) })
        {
            filter->prepare ({ rate, 512, 2 });
            filter->setType (type);
            filter->setResonance (resonance);
        }
    }

    // The cutoffs are set before every sample, because the lane form gets new coefficients every
    // frame.
    float process (float x, float highPassHz, float lowPassHz)
    {
        highPass.setCutoffFrequency (highPassHz);
        lowPass.setCutoffFrequency (lowPassHz);
        return lowPass.processSample (0, highPass.processSample (0, x));
    }
};

template<typename Layout>
class MovableFilterPairTest : public ::testing::Test
{
};

TYPED_TEST_SUITE (MovableFilterPairTest, ChainLayouts, ChainLayoutNames);
} // namespace

TYPED_TEST (MovableFilterPairTest, MatchesJuceStateVariableFiltersBitForBitWhileTheCutoffsMove)
{
    using Layout = TypeParam;
    using Lanes = typename MovableFilterPair::Lanes<Layout>;
    // A resonance of 1/sqrt(2) gives both filters a Butterworth response.
    const auto resonance = 1.0f / std::sqrt (2.0f);

    for (const auto rate : { 44100.0, 96000.0 })
    {
        SCOPED_TRACE (rate);
        JucePair left (rate, resonance), right (rate, resonance);
        MovableFilterPair stored;
        Lanes pair (stored);
        const auto signal = ChainTestSignals::makeNoise (2, 8000, 2.0f);
        std::vector<float> highPassHz, lowPassHz;
        // This is the previous step's output, fed back as the second slot; it is zeros before the
        // first step.
        auto output = frameOf<Layout> (0.0f, 0.0f);

        for (int i = 0; i < signal.getNumSamples(); ++i)
        {
            // Ramps in both directions, then jumps, as the smoothers and the host give them.
            const auto previousHighPass = i > 0 ? highPassHz.back() : 10.0f, previousLowPass = i > 0 ? lowPassHz.back() : 20000.0f;
            // For 4000 frames the high-pass climbs 0.11 Hz a frame from 10 Hz and the low-pass
            // falls 3.7 Hz a frame from 20000 Hz, reaching about 450 and 5200 Hz. After that the
            // high-pass jumps every 1000 frames (to 235 Hz at frame 4000) and the low-pass every
            // 700 (to 16800 Hz at frame 4200).
            highPassHz.push_back (i < 4000 ? previousHighPass + 0.11f : (i % 1000 == 0 ? 35.0f + (float) i / 20.0f : previousHighPass));
            lowPassHz.push_back (i < 4000 ? previousLowPass - 3.7f : (i % 700 == 0 ? 21000.0f - (float) i : previousLowPass));

            // As the chain steps it: the high-pass at this frame, the low-pass at the one before.
            const typename Lanes::Coefficients coefficients (StateVariableCoefficients::forCutoff (highPassHz[(size_t) i], rate, resonance),
                                                             StateVariableCoefficients::forCutoff (lowPassHz[(size_t) std::max (0, i - 1)], rate, resonance));
            const auto input = Layout::twoSlots (frameOf<Layout> (signal.getSample (0, i), signal.getSample (1, i)), output);
            // On the first step only slot 1 runs, because there is no earlier frame for the
            // low-pass to take yet.
            output = i == 0 ? pair.process (input, coefficients, Layout::twoSlotMask (1)) : pair.process (input, coefficients);

            // The first step's upper slot holds no frame's result yet, so checking starts at i =
            // 1.
            if (i == 0)
                continue;

            const auto actual = channelsOf<Layout> (Layout::upperSlot (output));
            const auto frame = i - 1;
            // The JUCE pair runs frame i - 1 with that frame's cutoffs, which matches the lane
            // form's one-frame delay.
            ASSERT_TRUE (sameBits (actual[0], left.process (signal.getSample (0, frame), highPassHz[(size_t) frame], lowPassHz[(size_t) frame]))) << "left, frame " << frame;

            // A one-channel layout carries only the left channel, so the right reference runs only
            // for stereo layouts.
            if (Layout::channels == 2)
            {
                ASSERT_TRUE (sameBits (actual[1], right.process (signal.getSample (1, frame), highPassHz[(size_t) frame], lowPassHz[(size_t) frame]))) << "right, frame " << frame;
            }
        }
    }
}

TYPED_TEST (MovableFilterPairTest, AMaskedStepMovesOnlyItsSlotAndOneChannelKeepsTheOther)
{
    using Layout = TypeParam;
    using Lanes = typename MovableFilterPair::Lanes<Layout>;
    // These coefficients move both filters, so any slot that steps changes its state.
    const typename Lanes::Coefficients coefficients (StateVariableCoefficients::forCutoff (200.0f, 48000.0, 0.7071f),
                                                     StateVariableCoefficients::forCutoff (2000.0f, 48000.0, 0.7071f));
    MovableFilterPair stored;
    // The state is nonzero so that a lane which steps shows a change, and before keeps a copy to
    // compare against.
    stored.state1 = { 0.1f, 0.2f, 0.3f, 0.4f };
    const auto before = stored;

    Lanes pair (stored);
    // Mask 2 steps only the second slot, the low-pass, whose input is 0.5 on both channels.
    pair.process (Layout::twoSlots (frameOf<Layout> (1.0f, -1.0f), frameOf<Layout> (0.5f, 0.5f)), coefficients, Layout::twoSlotMask (2));
    pair.store (stored);

    EXPECT_EQ (stored.state1[0], before.state1[0]); // the high-pass did not step
    EXPECT_NE (stored.state1[2], before.state1[2]); // the low-pass did
    // state1[3] changes only in the two-channel layout; with one channel it keeps its value.
    EXPECT_EQ (stored.state1[3] != before.state1[3], Layout::channels == 2);
}
