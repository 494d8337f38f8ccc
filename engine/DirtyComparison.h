#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Decides whether a parameter differs from its baseline at the resolution the user reads it:
    whole numbers for the filter frequencies, the mix and the choice and switch parameters,
    two decimals for everything else.

    The reference rule compares texts (formatForDirtyCompare). equivalent() gives exactly the
    same answers without building any text, so it is safe on the audio thread.
*/
class DirtyComparison
{
public:
    enum class Resolution
    {
        twoDecimals,
        wholeNumber
    };

    static Resolution resolutionFor (const juce::String& parameterId);

    /** The text a plain value is compared by: "1000" for a whole-number parameter, "5.00" otherwise
        ("nan" for any NaN, whatever its sign). */
    static juce::String formatForDirtyCompare (const juce::String& parameterId, double plainValue);

    /** Whether two plain values give the same comparison text. No allocation, no lock. */
    static bool plainValuesEquivalent (Resolution resolution, float a, float b) noexcept;

    /** Whether two normalised values of the parameter give the same comparison text; without a
        parameter, whether they lie within 1e-6 of each other. No allocation, no lock. */
    static bool equivalent (const juce::RangedAudioParameter* parameter, Resolution resolution, float a, float b) noexcept;

private:
    DirtyComparison() = delete;
};
