#include "PedalFilterBank.h"

#include "ChainLaws.h"

#include <optional>

float PedalFilterBank::outputLowPassFrequency (double sampleRate) noexcept
{
    return std::min (ChainLaws::cutoffLimit ((float) sampleRate), 11000.0f);
}

std::array<PedalFilterBank::Coefficients::Ptr, PedalFilterBank::numPairs> PedalFilterBank::makeCoefficients (double sampleRate)
{
    const auto gain = [] (float exponent)
    { return std::pow (10.0f, exponent); };

    const auto biteFlat = Coefficients::makePeakFilter (sampleRate, 2500.0f, 0.5f, 1.0f);
    const auto biteBoost = Coefficients::makePeakFilter (sampleRate, 2500.0f, 0.5f, gain (0.25f));

    return {
        Coefficients::makeHighPass (sampleRate, 80.0f, 0.7f),
        Coefficients::makeHighPass (sampleRate, 12.0f, 0.707f),
        Coefficients::makeLowShelf (sampleRate, 220.0f, 0.707f, gain (0.075f)),
        Coefficients::makePeakFilter (sampleRate, 850.0f, 0.65f, gain (0.19f)),
        Coefficients::makeLowPass (sampleRate, outputLowPassFrequency (sampleRate), 0.7f),
        biteFlat,
        biteFlat,
        biteBoost,
        biteBoost,
        Coefficients::makeLowShelf (sampleRate, 300.0f, 0.707f, 1.0f),
        Coefficients::makeHighShelf (sampleRate, 900.0f, 0.707f, 1.0f),
        Coefficients::makeLowShelf (sampleRate, 300.0f, 0.707f, gain (-0.4f)),
        Coefficients::makeHighShelf (sampleRate, 900.0f, 0.707f, gain (0.4f)),
        Coefficients::makeLowShelf (sampleRate, 300.0f, 0.707f, gain (0.4f)),
        Coefficients::makeHighShelf (sampleRate, 900.0f, 0.707f, gain (-0.4f))
    };
}

void PedalFilterBank::prepare (double sampleRate)
{
    const auto pairs = makeCoefficients (sampleRate);

    // A stage of one pair runs the channels in lanes 0 and 1; a stage of two branches runs the
    // second pair in lanes 2 and 3.
    const auto channelPair = [&pairs] (Pair lower, std::optional<Pair> upper = {})
    {
        const auto& low = pairs[(size_t) lower];
        const auto high = upper.has_value() ? pairs[(size_t) *upper] : nullptr;
        LaneBiquad filter;
        filter.setCoefficients ({ low, low, high, high });
        return filter;
    };

    // Tone runs one channel per stage: flat, dark and bright side by side.
    const auto toneBranches = [&pairs] (Pair flat, Pair dark, Pair bright)
    {
        LaneBiquad filter;
        filter.setCoefficients ({ pairs[(size_t) flat], pairs[(size_t) dark], pairs[(size_t) bright], nullptr });
        return filter;
    };

    beforeClipper.stages = { channelPair (inputHighPass), channelPair (biteFlatPre, biteBoostPre) };
    afterClipper.pairs.stages = { channelPair (clipperHighPass), channelPair (clipperLowShelf), channelPair (clipperMidPeak),
                                  channelPair (biteFlatPost, biteBoostPost), channelPair (outputLowPass) };

    for (auto* tone : { &afterClipper.leftTone, &afterClipper.rightTone })
        tone->stages = { toneBranches (toneFlatLow, toneDarkLow, toneBrightLow), toneBranches (toneFlatHigh, toneDarkHigh, toneBrightHigh) };
}

void PedalFilterBank::reset() noexcept
{
    beforeClipper.reset();
    afterClipper.pairs.reset();
    afterClipper.leftTone.reset();
    afterClipper.rightTone.reset();
}

void PedalFilterBank::keepRightChannelOf (const PedalFilterBank& earlier) noexcept
{
    // A left-channel block leaves the right channel's Tone stages alone by itself.
    beforeClipper.keepRightLanesOf (earlier.beforeClipper);
    afterClipper.pairs.keepRightLanesOf (earlier.afterClipper.pairs);
}
