/*
 * Tests that the pedal filter bank's biquads keep both poles strictly inside the unit circle at
 * every rate from 8 kHz to 10 MHz, and that they equal JUCE's single-precision design bit for bit
 * wherever that design is already stable. singlePrecisionDesigns rebuilds each pair the way JUCE's
 * float makers give it, ratesToSweep supplies the rates, and rootsInside and sameCoefficients
 * compare the two. A last test checks StableBiquadDesign::make against the double-precision
 * high-pass. The replacement must add no resonance, keep the passband, and at 218.7 kHz be exactly
 * the rounded double design.
 */
#include "PoleRadius.h"
#include "dsp/PedalFilterBank.h"
#include "dsp/StableBiquadDesign.h"
#include "dsp/lanes/LaneMathPow.h"

#include <gtest/gtest.h>

#include <complex>

namespace
{
using Coefficients = juce::dsp::IIR::Coefficients<float>;
using Pair = PedalFilterBank::Pair;

bool rootsInside (const Coefficients& c)
{
    // The raw coefficients are b0, b1, b2, a1, a2, with a0 normalised to 1, as magnitudeDb also
    // reads them. Only a1 and a2 of the denominator decide where the poles lie.
    return polesClearlyInside (c.getRawCoefficients()[3], c.getRawCoefficients()[4]);
}

/** Every pair as JUCE's single-precision makers give it, whether stable or not. */
std::array<Coefficients::Ptr, PedalFilterBank::numPairs> singlePrecisionDesigns (double rate)
{
    // An exponent e gives an amplitude of 10^e. For example, 0.4 gives about 2.51 (about +8 dB),
    // and -0.4 gives its reciprocal.
    const auto gain = [] (float exponent) { return LaneMath::pow (10.0f, exponent); };
    // This keeps the corner below Nyquist. At 8 kHz it is 0.49 × 8000 = 3920 Hz, and from about
    // 22449 Hz upward it is 11 kHz.
    const auto outputLowPassHz = std::min (0.49f * (float) rate, 11000.0f);

    std::array<Coefficients::Ptr, PedalFilterBank::numPairs> pairs;
    pairs[Pair::inputHighPass] = Coefficients::makeHighPass (rate, 80.0f, 0.7f);
    pairs[Pair::clipperHighPass] = Coefficients::makeHighPass (rate, 12.0f, 0.707f);
    pairs[Pair::clipperLowShelf] = Coefficients::makeLowShelf (rate, 220.0f, 0.707f, gain (0.075f));
    pairs[Pair::clipperMidPeak] = Coefficients::makePeakFilter (rate, 850.0f, 0.65f, gain (0.19f));
    pairs[Pair::outputLowPass] = Coefficients::makeLowPass (rate, outputLowPassHz, 0.7f);
    // Pre and post share one Ptr, so both slots hold the same object. A gain of 1.0 makes the flat
    // peak filter pass every frequency unchanged.
    pairs[Pair::biteFlatPre] = pairs[Pair::biteFlatPost] = Coefficients::makePeakFilter (rate, 2500.0f, 0.5f, 1.0f);
    pairs[Pair::biteBoostPre] = pairs[Pair::biteBoostPost] = Coefficients::makePeakFilter (rate, 2500.0f, 0.5f, gain (0.25f));
    pairs[Pair::toneFlatLow] = Coefficients::makeLowShelf (rate, 300.0f, 0.707f, 1.0f);
    pairs[Pair::toneFlatHigh] = Coefficients::makeHighShelf (rate, 900.0f, 0.707f, 1.0f);
    pairs[Pair::toneBrightLow] = Coefficients::makeLowShelf (rate, 300.0f, 0.707f, gain (-0.4f));
    pairs[Pair::toneBrightHigh] = Coefficients::makeHighShelf (rate, 900.0f, 0.707f, gain (0.4f));
    pairs[Pair::toneDarkLow] = Coefficients::makeLowShelf (rate, 300.0f, 0.707f, gain (0.4f));
    pairs[Pair::toneDarkHigh] = Coefficients::makeHighShelf (rate, 900.0f, 0.707f, gain (-0.4f));
    return pairs;
}

/** From 8 kHz to 10 MHz, the rates the processor accepts: the common ones, the ones a test
    render found blowing up, and a dense logarithmic sweep, every second one off the whole hertz. */
std::vector<double> ratesToSweep()
{
    std::vector<double> rates { 8000.0, 44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0, 218700.0, 218800.0,
                                352800.0, 384000.0, 400000.0, 550000.0, 705600.0, 750000.0, 768000.0, 1.0e6, 5.0e6, 10.0e6 };
    constexpr int steps = 40000;

    for (int i = 0; i <= steps; ++i)
        rates.push_back (std::round (8000.0 * std::pow (10.0e6 / 8000.0, i / (double) steps)) + (i % 2 == 0 ? 0.0 : 0.37));

    return rates;
}

bool sameCoefficients (const Coefficients& a, const Coefficients& b)
{
    // The coefficients are compared byte for byte, not with ==. A difference of one rounding step
    // fails, and so does -0.0 against 0.0.
    return a.coefficients.size() == b.coefficients.size() && std::memcmp (a.coefficients.begin(), b.coefficients.begin(), sizeof (float) * (size_t) a.coefficients.size()) == 0;
}

template<typename Value>
float magnitudeDb (const Value* c, double frequency, double rate)
{
    // z1 is e^(-jω) with ω = 2π·frequency/rate. For example, 1 kHz at 48 kHz gives ω ≈ 0.131 rad.
    // The response is then evaluated in double whether the coefficients are float or double.
    const auto z1 = std::polar (1.0, -juce::MathConstants<double>::twoPi * frequency / rate);
    const auto response = ((double) c[0] + (double) c[1] * z1 + (double) c[2] * z1 * z1) / (1.0 + (double) c[3] * z1 + (double) c[4] * z1 * z1);
    return (float) (20.0 * std::log10 (std::abs (response)));
}
} // namespace

TEST (StableBiquadDesignTest, PolesInsideIsTrueOnlyStrictlyInsideTheCircle)
{
    struct Case
    {
        const char* poles;
        float a1, a2;
        bool inside;
    };

    // This is the largest float below 1, namely 1 - 2^-24.
    const auto justBelowOne = std::nextafter (1.0f, 0.0f);
    // Each a1, a2 pair is the denominator z² + a1 z + a2 of the named poles. For example, poles 1
    // and 0.5 give a1 = -(1 + 0.5) = -1.5 and a2 = 0.5. One float step of 2^-23 on a1 then moves
    // the real pole just inside or just outside the circle.
    const Case cases[] {
        { "0.5 and 0.5", -1.0f, 0.25f, true },
        { "complex, radius 0.9", -1.2f, 0.81f, true },
        { "complex, just inside", -1.9f, justBelowOne, true },
        { "complex, on the circle", -1.9f, 1.0f, false },
        { "1 and 0.5", -1.5f, 0.5f, false },
        { "-1 and 0.5", 0.5f, -0.5f, false },
        { "just below 1 and 0.5", -1.5f + 0x1.0p-23f, 0.5f, true },
        { "just beyond 1 and 0.5", -1.5f - 0x1.0p-23f, 0.5f, false },
        { "1.5 and 0", -1.5f, 0.0f, false },
        { "a 12 Hz high-pass at 768 kHz from JUCE's float maker", -0x1.fff6e8p+0f, 0x1.ffedcep-1f, false },
        { "not a number", std::numeric_limits<float>::quiet_NaN(), 0.5f, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.poles);
        EXPECT_EQ (StableBiquadDesign::polesInside (c.a1, c.a2), c.inside);
        // The independent check also runs on each case, so a mislabelled case fails here rather
        // than only appearing as a wrong polesInside.
        EXPECT_EQ (polesClearlyInside (c.a1, c.a2), c.inside); // the cases themselves
    }
}

TEST (StableBiquadDesignTest, EveryPedalFilterHasItsPolesInsideAtEveryRateAndKeepsJucesDesignWhereThatIsStable)
{
    // This counts, per pair, the rates at which the bank had to depart from JUCE's unstable float
    // design.
    std::array<int, PedalFilterBank::numPairs> replaced {};
    int checked = 0;

    for (const auto rate : ratesToSweep())
    {
        const auto made = PedalFilterBank::makeCoefficients (rate);
        const auto single = singlePrecisionDesigns (rate);

        for (size_t pair = 0; pair < made.size(); ++pair)
        {
            // Order 2 means each pair is a single biquad, so coefficients [3] and [4] are its
            // whole denominator.
            ASSERT_EQ (made[pair]->getFilterOrder(), 2u);
            ASSERT_TRUE (rootsInside (*made[pair])) << "pair " << pair << " at " << rate << " Hz";

            // Bit-for-bit agreement is required only where JUCE's float design is already stable.
            // Anywhere else the bank's design must differ, and the rate is counted as a
            // replacement.
            if (rootsInside (*single[pair]))
                ASSERT_TRUE (sameCoefficients (*made[pair], *single[pair])) << "pair " << pair << " at " << rate << " Hz";
            else
                ++replaced[pair];

            ++checked;
        }
    }

    // The sweep finds what a test render found: the 12 Hz high-pass after the clipper, the 80 Hz
    // input high-pass and the low shelves have rates where JUCE's float design is not stable.
    EXPECT_GT (checked, 500000);

    // Each listed pair must have needed a replacement at least once. This shows the sweep actually
    // reaches the rates where those designs fail.
    for (const auto pair : { Pair::clipperHighPass, Pair::inputHighPass, Pair::clipperLowShelf, Pair::toneFlatLow, Pair::toneBrightLow, Pair::toneDarkLow })
        EXPECT_GT (replaced[(size_t) pair], 0) << "pair " << (int) pair;
}

TEST (StableBiquadDesignTest, AtTheCommonRatesEveryFilterIsJucesOwnSinglePrecisionDesign)
{
    // At these rates no pair needs a replacement, so every pair must be JUCE's design unchanged.
    for (const auto rate : { 8000.0, 22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0 })
    {
        const auto made = PedalFilterBank::makeCoefficients (rate);
        const auto single = singlePrecisionDesigns (rate);

        for (size_t pair = 0; pair < made.size(); ++pair)
            EXPECT_TRUE (sameCoefficients (*made[pair], *single[pair])) << "pair " << pair << " at " << rate << " Hz";
    }
}

TEST (StableBiquadDesignTest, AReplacementKeepsTheDesignsShapeAndPassband)
{
    using Shape = StableBiquadDesign::Shape;
    using Precise = juce::dsp::IIR::Coefficients<double>;

    struct Case
    {
        const char* filter;
        double rate;
        float frequency, q;
    };

    // High-passes whose single-precision design is not stable at these rates: from where rounding
    // the double-precision design alone keeps it, to where the corner has to rise.
    const Case cases[] {
        { "12 Hz high-pass", 218700.0, 12.0f, 0.707f },
        { "12 Hz high-pass", 705600.0, 12.0f, 0.707f },
        { "12 Hz high-pass", 768000.0, 12.0f, 0.707f },
        { "12 Hz high-pass", 1.0e6, 12.0f, 0.707f },
        { "12 Hz high-pass", 5.0e6, 12.0f, 0.707f },
        { "80 Hz high-pass", 2.0e6, 80.0f, 0.7f },
        { "80 Hz high-pass", 10.0e6, 80.0f, 0.7f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.filter << " at " << c.rate << " Hz");
        // This is a precondition of the case: the float design must be unstable, so that make has
        // to substitute its own.
        ASSERT_FALSE (StableBiquadDesign::isStable (*Coefficients::makeHighPass (c.rate, c.frequency, c.q)));

        const auto made = StableBiquadDesign::make (c.rate, Shape::highPass, c.frequency, c.q);
        const auto precise = Precise::makeHighPass (c.rate, c.frequency, c.q);
        const auto* m = made->getRawCoefficients();
        const auto* p = precise->getRawCoefficients();
        EXPECT_TRUE (StableBiquadDesign::isStable (*made));

        // Nowhere louder than the design by more than a Q of 1 in place of 0.707 would make it: no
        // resonance of the replacement's own. The passband as the design's.
        for (auto hz = 20.0; hz < 20000.0; hz *= 1.05)
            ASSERT_LT (magnitudeDb (m, hz, c.rate) - magnitudeDb (p, hz, c.rate), 1.5f) << hz << " Hz";

        // At 1 kHz the passband must match within 0.05 dB up to 1 MHz. Above that a 1 dB tolerance
        // is allowed.
        EXPECT_NEAR (magnitudeDb (m, 1000.0, c.rate), magnitudeDb (p, 1000.0, c.rate), c.rate <= 1.0e6 ? 0.05f : 1.0f);
    }

    // Where rounding alone keeps the poles, the replacement is the double-precision design rounded.
    const auto made = StableBiquadDesign::make (218700.0, Shape::highPass, 12.0f, 0.707f);
    const auto precise = Precise::makeHighPass (218700.0, 12.0f, 0.707f);

    // All five coefficients must equal the double design cast to float exactly.
    for (size_t k = 0; k < 5; ++k)
        EXPECT_EQ (made->getRawCoefficients()[k], (float) precise->getRawCoefficients()[k]) << "coefficient " << k;
}
