#include "ChainLayouts.h"
#include "ChainTestSignals.h"
#include "dsp/PedalFilterBank.h"

namespace
{
using Coefficients = juce::dsp::IIR::Coefficients<float>;

/** Four different filters, one per slot, as stored for both channels. */
StoredBiquads fourFilters (const std::array<Coefficients::Ptr, 4>& perSlot)
{
    StoredBiquads stored;

    for (size_t slot = 0; slot < perSlot.size(); ++slot)
        for (size_t k = 0; k < stored.coefficients.size(); ++k)
            stored.coefficients[k][2 * slot] = stored.coefficients[k][2 * slot + 1] = perSlot[slot]->getRawCoefficients()[k];

    return stored;
}

template<typename Layout>
class LaneBiquadTest : public ::testing::Test
{
};

TYPED_TEST_SUITE (LaneBiquadTest, ChainLayouts, ChainLayoutNames);
} // namespace

TYPED_TEST (LaneBiquadTest, EachSlotAndChannelMatchesJuceFilterBitForBit)
{
    using Layout = TypeParam;
    const std::array<Coefficients::Ptr, 4> perSlot { Coefficients::makeHighPass (44100.0, 80.0f, 0.7f),
                                                     Coefficients::makeLowShelf (48000.0, 300.0f, 0.707f, std::pow (10.0f, 0.4f)),
                                                     Coefficients::makeHighShelf (8000.0, 900.0f, 0.707f, std::pow (10.0f, -0.4f)),
                                                     Coefficients::makePeakFilter (44100.0, 2500.0f, 0.5f, std::pow (10.0f, 0.25f)) };
    const auto signal = ChainTestSignals::makeNoise (2, 20000, 4.0f);

    std::array<std::array<juce::dsp::IIR::Filter<float>, 2>, 4> references;
    auto stored = fourFilters (perSlot);
    LaneBiquad<Layout> biquad (stored);

    for (size_t slot = 0; slot < references.size(); ++slot)
        for (auto& reference : references[slot])
            reference.coefficients = perSlot[slot];

    for (int i = 0; i < signal.getNumSamples(); ++i)
    {
        // Every slot sees the same frame, as the stages of a step each see one.
        const auto output = biquad.process (Layout::everySlot (frameOf<Layout> (signal.getSample (0, i), signal.getSample (1, i))));
        std::array<float, 8> pairs {};
        Layout::storeSlots (output, pairs.data());

        for (size_t slot = 0; slot < 4; ++slot)
        {
            for (int ch = 0; ch < Layout::channels; ++ch)
            {
                const auto expected = references[slot][(size_t) ch].processSample (signal.getSample (ch, i));
                ASSERT_TRUE (sameBits (pairs[2 * slot + (size_t) ch], expected)) << "slot " << slot << ", channel " << ch << ", sample " << i;
            }
        }
    }
}

TYPED_TEST (LaneBiquadTest, AMaskedStepMovesOnlyItsSlotsAndStoringKeepsTheOtherChannel)
{
    using Layout = TypeParam;
    const auto lowPass = Coefficients::makeLowPass (48000.0, 1000.0f, 0.7f);
    auto stored = fourFilters ({ lowPass, lowPass, lowPass, lowPass });
    stored.state1.fill (0.25f); // a right channel that a one-channel run must leave alone
    const auto before = stored;

    LaneBiquad<Layout> biquad (stored);
    const auto input = Layout::everySlot (frameOf<Layout> (1.0f, 1.0f));
    biquad.process (input, Layout::slotMask (0b0101));
    biquad.store (stored);

    for (size_t slot = 0; slot < 4; ++slot)
    {
        SCOPED_TRACE (slot);
        EXPECT_EQ (stored.state1[2 * slot] != before.state1[2 * slot], slot % 2 == 0);
        EXPECT_EQ (stored.state1[2 * slot + 1] != before.state1[2 * slot + 1], Layout::channels == 2 && slot % 2 == 0);
    }
}
