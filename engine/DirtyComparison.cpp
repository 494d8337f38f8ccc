#include "DirtyComparison.h"

#include "ParameterIds.h"

namespace
{
constexpr std::array<const char*, 7> wholeNumberIds {
    ParameterIds::hpfHz, ParameterIds::lpfHz, ParameterIds::globalMix, ParameterIds::limiterButton,
    ParameterIds::filterButton, ParameterIds::wetPolarity, ParameterIds::channelMode
};

constexpr double unknownParameterTolerance = 1.0e-6;

bool sameTwoDecimalText (float a, float b) noexcept
{
    // Fixed notation with two decimals rounds the exact binary value to the nearest hundredth,
    // ties to even, and keeps the sign of a negative value that rounds to zero ("-0.00").
    // A float times 100 is exact in double, so nearbyint reproduces that rounding exactly.
    if (std::isnan (a) || std::isnan (b))
        return std::isnan (a) && std::isnan (b);

    return std::signbit (a) == std::signbit (b) && std::nearbyint (std::abs ((double) a) * 100.0) == std::nearbyint (std::abs ((double) b) * 100.0);
}
} // namespace

DirtyComparison::Resolution DirtyComparison::resolutionFor (const juce::String& parameterId)
{
    for (const auto* id : wholeNumberIds)
        if (parameterId == id)
            return Resolution::wholeNumber;

    return Resolution::twoDecimals;
}

juce::String DirtyComparison::formatForDirtyCompare (const juce::String& parameterId, double plainValue)
{
    if (resolutionFor (parameterId) == Resolution::wholeNumber)
        return juce::String (juce::roundToInt (plainValue));

    // A NaN's sign is no value anyone reads, and C runtimes differ in whether they print it.
    if (std::isnan (plainValue))
        return "nan";

    return juce::String (plainValue, 2);
}

bool DirtyComparison::plainValuesEquivalent (Resolution resolution, float a, float b) noexcept
{
    if (resolution == Resolution::wholeNumber)
        return juce::roundToInt ((double) a) == juce::roundToInt ((double) b);

    return sameTwoDecimalText (a, b);
}

bool DirtyComparison::equivalent (const juce::RangedAudioParameter* parameter, Resolution resolution, float a, float b) noexcept
{
    if (parameter == nullptr)
        return std::abs ((double) a - (double) b) <= unknownParameterTolerance;

    // The range clamps to 0..1 as well, but asserts in debug builds when it has to.
    const auto& range = parameter->getNormalisableRange();
    return plainValuesEquivalent (resolution,
                                  range.convertFrom0to1 (juce::jlimit (0.0f, 1.0f, a)),
                                  range.convertFrom0to1 (juce::jlimit (0.0f, 1.0f, b)));
}
