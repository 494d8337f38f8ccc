/*
 * Measures a whole buffer's peak and RMS in a single pass over every channel and sample, then
 * converts both to decibels.
 */
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Peak and RMS of a whole buffer over all channels, in dBFS (-inf for silence). */
struct SignalLevels
{
    float peakDb = 0.0f;
    float rmsDb = 0.0f;

    static SignalLevels of (const juce::AudioBuffer<float>& buffer)
    {
        double sumOfSquares = 0.0;
        float peak = 0.0f;

        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
            {
                const auto sample = buffer.getSample (channel, i);
                /* Summed in double so that long buffers of small samples keep their precision. */
                sumOfSquares += (double) sample * sample;
                peak = juce::jmax (peak, std::abs (sample));
            }

        /* At least 1, so an empty buffer divides zero by one and reports silence as -inf rather
           than NaN. */
        const auto numValues = juce::jmax (1, buffer.getNumChannels() * buffer.getNumSamples());
        const auto rms = (float) std::sqrt (sumOfSquares / numValues);
        return { toDb (peak), toDb (rms) };
    }

    static float toDb (float gain)
    {
        /* Example: gain 0.5 gives 20 * log10(0.5), about -6.02 dB. Zero maps to negative infinity
           instead of being passed to log10. */
        return gain > 0.0f ? 20.0f * std::log10 (gain) : -std::numeric_limits<float>::infinity();
    }
};
