#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstdint>
#include <cstring>

/** Signals and buffer helpers shared by the signal-chain tests. */
namespace ChainTestSignals
{
/** Uniform noise in -level..level, the same for a given seed. */
inline juce::AudioBuffer<float> makeNoise (int numChannels, int numSamples, float level, juce::int64 seed = 42)
{
    juce::AudioBuffer<float> buffer (numChannels, numSamples);
    juce::Random random (seed);

    for (int ch = 0; ch < numChannels; ++ch)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (ch, i, level * (2.0f * random.nextFloat() - 1.0f));

    return buffer;
}

/** An exponential sine sweep from 20 Hz to 20 kHz at a peak level, the same in every channel. */
inline juce::AudioBuffer<float> makeSweep (int numChannels, int numSamples, double sampleRate, float level)
{
    juce::AudioBuffer<float> buffer (numChannels, numSamples);
    const auto seconds = numSamples / sampleRate;
    const auto ratio = std::log (1000.0);
    auto phase = 0.0;

    for (int i = 0; i < numSamples; ++i)
    {
        const auto frequency = 20.0 * std::exp (ratio * (i / sampleRate) / seconds);
        phase += juce::MathConstants<double>::twoPi * frequency / sampleRate;

        for (int ch = 0; ch < numChannels; ++ch)
            buffer.setSample (ch, i, level * (float) std::sin (phase));
    }

    return buffer;
}

/** True when both buffers hold exactly the same bits. */
inline bool isBitIdentical (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return false;

    for (int ch = 0; ch < a.getNumChannels(); ++ch)
        if (std::memcmp (a.getReadPointer (ch), b.getReadPointer (ch), sizeof (float) * (size_t) a.getNumSamples()) != 0)
            return false;

    return true;
}

inline bool isAllFinite (const juce::AudioBuffer<float>& buffer)
{
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite (buffer.getSample (ch, i)))
                return false;

    return true;
}

/** FNV-1a over the bits of every sample, channel by channel: equal for equal bits only. */
inline uint64_t hashOfBits (const juce::AudioBuffer<float>& buffer)
{
    uint64_t hash = 0xcbf29ce484222325;

    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
        {
            const auto sample = buffer.getSample (ch, i);
            uint32_t bits;
            std::memcpy (&bits, &sample, sizeof bits);

            for (int byte = 0; byte < 4; ++byte)
                hash = (hash ^ ((bits >> (8 * byte)) & 0xff)) * 0x100000001b3;
        }

    return hash;
}
} // namespace ChainTestSignals
