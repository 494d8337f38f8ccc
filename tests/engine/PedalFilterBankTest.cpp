#include "FilterResponse.h"
#include "PoleRadius.h"
#include "dsp/lanes/LaneMathPow.h"

#include <gtest/gtest.h>

namespace
{
using Pair = PedalFilterBank::Pair;
using Shape = BiquadDesign::Shape;

/** A pair as JUCE's own maker of the precision makes it, from the design's single-precision
    frequency, Q and gain factor (powf of its exponent). */
template<typename Value>
std::array<long double, 5> jucesDesign (const FilterResponse::Design& d, double rate)
{
    using Coefficients = juce::dsp::IIR::Coefficients<Value>;
    const auto frequency = (Value) (float) d.frequency, q = (Value) (float) d.q;
    const auto gainFactor = (Value) LaneMath::pow (10.0f, (float) d.gainExponent);
    typename Coefficients::Ptr made;

    switch (d.shape)
    {
        case Shape::highPass:
            made = Coefficients::makeHighPass (rate, frequency, q);
            break;
        case Shape::lowPass:
            made = Coefficients::makeLowPass (rate, frequency, q);
            break;
        case Shape::lowShelf:
            made = Coefficients::makeLowShelf (rate, frequency, q, gainFactor);
            break;
        case Shape::highShelf:
            made = Coefficients::makeHighShelf (rate, frequency, q, gainFactor);
            break;
        case Shape::peak:
            made = Coefficients::makePeakFilter (rate, frequency, q, gainFactor);
            break;
    }

    std::array<long double, 5> c {};

    for (size_t k = 0; k < c.size(); ++k)
        c[k] = made->getRawCoefficients()[k];

    return c;
}
} // namespace

TEST (PedalFilterBankTest, UpTo192kHzEachFilterIsJucesSinglePrecisionDesignAndAboveItsDoublePrecisionOne)
{
    // The common rates keep the single-precision designs bit for bit (the render hashes pin what
    // they give); above 192 kHz, those where they went wrong among them, every filter runs in double.
    const double rates[] { 8000.0, 22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0,
                           192000.5, 200000.0, 218376.0, 218377.0, 705600.0, 768000.0, 2.0e6, 10.0e6 };
    PedalFilterBank bank;

    for (const auto rate : rates)
    {
        SCOPED_TRACE (testing::Message() << rate << " Hz");
        bank.prepare (rate);
        const auto inDouble = rate > 192000.0;
        ASSERT_EQ (bank.runsInDoublePrecision(), inDouble);

        for (size_t pair = 0; pair < PedalFilterBank::numPairs; ++pair)
        {
            const auto design = FilterResponse::pedalDesigns (rate)[pair];
            const auto expected = inDouble ? jucesDesign<double> (design, rate) : jucesDesign<float> (design, rate);
            EXPECT_EQ (FilterResponse::runningCoefficients (bank, (Pair) pair), expected) << "pair " << pair;
        }
    }
}

TEST (PedalFilterBankTest, AboveTheCommonRatesEachFilterLiesWithinATenthOfADecibelOfItsExactDesign)
{
    // Where the single-precision designs resonated, raised their corners or lost their shelves:
    // around 218.4 kHz (where the 12 Hz high-pass's stopped being stable), 437 kHz, 705.6 and
    // 768 kHz, 1.4 MHz (the 80 Hz high-pass's), 2 MHz, 5.6 to 7.7 MHz (the shelves'), and 10 MHz.
    const double rates[] { 200000.0, 218376.0, 218377.0, 218384.0, 352800.0, 384000.0, 437000.0, 500000.0, 705600.0, 768000.0,
                           1.0e6, 1.4e6, 1.999e6, 2.0e6, 5.6e6, 5.665e6, 7.7e6, 9.995e6, 10.0e6 };
    PedalFilterBank bank;

    for (const auto rate : rates)
    {
        bank.prepare (rate);

        for (size_t pair = 0; pair < PedalFilterBank::numPairs; ++pair)
            EXPECT_LT (FilterResponse::largestDeviationDb (bank, (Pair) pair, rate), 0.1) << "pair " << pair << " at " << rate << " Hz";
    }
}

TEST (PedalFilterBankTest, EveryFilterHasItsPolesInsideTheCircleAtEveryRate)
{
    // From 8 kHz to 10 MHz, the rates the processor accepts: a dense logarithmic sweep, every
    // second rate off the whole hertz.
    constexpr int steps = 40000;
    PedalFilterBank bank;

    for (int i = 0; i <= steps; ++i)
    {
        const auto rate = std::round (8000.0 * std::pow (10.0e6 / 8000.0, i / (double) steps)) + (i % 2 == 0 ? 0.0 : 0.37);
        bank.prepare (rate);

        for (size_t pair = 0; pair < PedalFilterBank::numPairs; ++pair)
        {
            const auto c = FilterResponse::runningCoefficients (bank, (Pair) pair);
            ASSERT_TRUE (polesClearlyInside (c[3], c[4])) << "pair " << pair << " at " << rate << " Hz, radius " << (double) largestPoleRadius (c[3], c[4]);
        }
    }
}
