#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** The fixed programme the benchmarks run: a guitar-like low note with an upper partial and a
    little noise, peaking around -6 dBFS, the same on every run. */
inline juce::AudioBuffer<float> makeBenchSignal (int numChannels, int numSamples, double sampleRate)
{
    juce::AudioBuffer<float> signal (numChannels, numSamples);
    juce::Random random (1234);

    for (int i = 0; i < numSamples; ++i)
    {
        const auto t = (double) i / sampleRate;
        const auto tone = 0.35 * std::sin (juce::MathConstants<double>::twoPi * 110.0 * t) + 0.12 * std::sin (juce::MathConstants<double>::twoPi * 3300.0 * t);

        for (int ch = 0; ch < numChannels; ++ch)
            signal.setSample (ch, i, (float) tone + 0.02f * (random.nextFloat() - 0.5f));
    }

    return signal;
}
