#include "ChainLayouts.h"
#include "ChainTestSignals.h"
#include "dsp/PedalFilterBank.h"

namespace
{
/** Four different filters, one per slot, as stored for both channels. */
template<typename Value>
StoredBiquads<Value> fourFilters (const std::array<typename juce::dsp::IIR::Coefficients<Value>::Ptr, 4>& perSlot)
{
    StoredBiquads<Value> stored;

    for (size_t slot = 0; slot < perSlot.size(); ++slot)
        for (size_t k = 0; k < stored.coefficients.size(); ++k)
            stored.coefficients[k][2 * slot] = stored.coefficients[k][2 * slot + 1] = perSlot[slot]->getRawCoefficients()[k];

    return stored;
}

/** Four filters in a precision: in single precision, ones of the common rates; in double, ones
    that single precision cannot hold (the 12 Hz high-pass at 768 kHz among them). */
template<typename Value>
std::array<typename juce::dsp::IIR::Coefficients<Value>::Ptr, 4> fourDesigns()
{
    using Coefficients = juce::dsp::IIR::Coefficients<Value>;
    const auto inDouble = std::is_same_v<Value, double>;
    const auto rate = inDouble ? 768000.0 : 44100.0;
    return { Coefficients::makeHighPass (rate, inDouble ? (Value) 12 : (Value) 80, (Value) 0.7),
             Coefficients::makeLowShelf (inDouble ? 5.0e6 : 48000.0, (Value) 300, (Value) 0.707, std::pow ((Value) 10, (Value) 0.4)),
             Coefficients::makeHighShelf (inDouble ? 10.0e6 : 8000.0, (Value) 900, (Value) 0.707, std::pow ((Value) 10, (Value) -0.4)),
             Coefficients::makePeakFilter (rate, (Value) 2500, (Value) 0.5, std::pow ((Value) 10, (Value) 0.25)) };
}

template<typename Layout>
class LaneBiquadTest : public ::testing::Test
{
};

TYPED_TEST_SUITE (LaneBiquadTest, ChainLayouts, ChainLayoutNames);

/** Runs a test body in single and in double precision. */
template<typename Body>
void inEachPrecision (Body&& body)
{
    {
        SCOPED_TRACE ("single precision");
        body (0.0f);
    }
    {
        SCOPED_TRACE ("double precision");
        body (0.0);
    }
}
} // namespace

TYPED_TEST (LaneBiquadTest, EachSlotAndChannelMatchesJuceFilterBitForBit)
{
    using Layout = TypeParam;

    inEachPrecision ([] (auto zero) {
        using Value = decltype (zero);
        const auto perSlot = fourDesigns<Value>();
        const auto signal = ChainTestSignals::makeNoise (2, 20000, 4.0f);

        std::array<std::array<juce::dsp::IIR::Filter<Value>, 2>, 4> references;
        auto stored = fourFilters<Value> (perSlot);
        LaneBiquad<Layout, Value> biquad (stored);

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
                    const auto expected = (float) references[slot][(size_t) ch].processSample ((Value) signal.getSample (ch, i));
                    ASSERT_TRUE (sameBits (pairs[2 * slot + (size_t) ch], expected)) << "slot " << slot << ", channel " << ch << ", sample " << i;
                }
            }
        }
    });
}

TYPED_TEST (LaneBiquadTest, AMaskedStepMovesOnlyItsSlotsAndStoringKeepsTheOtherChannel)
{
    using Layout = TypeParam;

    inEachPrecision ([] (auto zero) {
        using Value = decltype (zero);
        const auto lowPass = juce::dsp::IIR::Coefficients<Value>::makeLowPass (48000.0, (Value) 1000, (Value) 0.7);

        // Every other slot, and the middle two: masks that differ between the halves of the slots.
        for (const auto bits : { 0b0101, 0b0110 })
        {
            auto stored = fourFilters<Value> ({ lowPass, lowPass, lowPass, lowPass });
            stored.state1.fill ((Value) 0.25); // a right channel that a one-channel run must leave alone
            const auto before = stored;

            LaneBiquad<Layout, Value> biquad (stored);
            const auto input = Layout::everySlot (frameOf<Layout> (1.0f, 1.0f));
            biquad.process (input, Layout::slotMask (bits));
            biquad.store (stored);

            for (size_t slot = 0; slot < 4; ++slot)
            {
                SCOPED_TRACE (testing::Message() << "mask " << bits << ", slot " << slot);
                const auto moves = ((bits >> slot) & 1) != 0;
                EXPECT_EQ (stored.state1[2 * slot] != before.state1[2 * slot], moves);
                EXPECT_EQ (stored.state1[2 * slot + 1] != before.state1[2 * slot + 1], Layout::channels == 2 && moves);
            }
        }
    });
}
