#pragma once

#include "BravikPorviscoAudioProcessor.h"
#include "FuzzedBytes.h"

#include <limits>

/** Bytes as a host driving the audio path: they choose the sample rate (non-finite, zero,
    negative and absurd ones included), whether to prepare and for which block size, 0 to 4
    channels, then a run of parameter changes through setValueNotifyingHost (non-finite and
    out-of-range values included) and blocks of any size whose samples may be non-finite,
    denormal or huge. After each block the first two channels hold finite samples, further
    channels are untouched and both meters lie in 0..1.

    Each input gets a processor of its own (in the home folder the caller chose), so what an
    input does depends on its bytes alone: a crash file reproduces in a fresh run of the fuzzer
    on that one file, and in the test that replays the corpus. */
namespace AudioPathFuzzTarget
{
namespace Detail
{
constexpr auto infinity = std::numeric_limits<float>::infinity();
constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();

inline double chooseRate (FuzzedBytes& bytes)
{
    const double rates[] = { 44100.0, 48000.0, 96000.0, 192000.0, 8000.0, 7999.0, 1.0, 0.0, -48000.0, 1.0e12,
                             std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity() };
    return bytes.nextBool() ? bytes.pick (rates) : bytes.next<double>();
}

inline float chooseParameterValue (FuzzedBytes& bytes)
{
    const float values[] = { 0.0f, 1.0f, 0.5f, -1.0f, 2.0f, 1.0e30f, -1.0e30f, 1.0e-40f, notANumber, infinity, -infinity };
    return bytes.nextBool() ? bytes.pick (values) : bytes.next<float>();
}

/** The two processed channels' samples: a signal of one kind, then a few chosen samples set to
    a special value (or any bit pattern). */
inline void fillProcessedChannels (FuzzedBytes& bytes, juce::AudioBuffer<float>& buffer)
{
    const auto numSamples = buffer.getNumSamples();
    const auto kind = bytes.nextInt (0, 4);
    const float levels[] = { 1.0f, 0.5f, 1.0e-3f, 1.0e-39f, 4.0f, 1.0e30f };
    const auto level = bytes.pick (levels);
    juce::Random random (bytes.next<int64_t>());

    for (int channel = 0; channel < juce::jmin (2, buffer.getNumChannels()); ++channel)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (channel, i, kind == 0 ? 0.0f : kind == 1 ? level * std::sin (0.05f * (float) i)
                                                         : kind == 2   ? level * (random.nextFloat() * 2.0f - 1.0f)
                                                         : kind == 3   ? (i % 2 == 0 ? level : -level)
                                                                       : bytes.next<float>());

    const float specials[] = { notANumber, infinity, -infinity, 1.0e-40f, -1.0e-45f, 3.4e38f, -3.4e38f };

    for (int n = bytes.nextInt (0, 8); --n >= 0 && numSamples > 0 && buffer.getNumChannels() > 0;)
        buffer.setSample (bytes.nextInt (0, juce::jmin (2, buffer.getNumChannels()) - 1), bytes.nextInt (0, numSamples - 1),
                          bytes.nextBool() ? bytes.pick (specials) : bytes.next<float>());
}

inline juce::String checkBlock (BravikPorviscoAudioProcessor& processor, const juce::AudioBuffer<float>& output, const juce::AudioBuffer<float>& input)
{
    for (int channel = 0; channel < output.getNumChannels(); ++channel)
    {
        for (int i = 0; i < output.getNumSamples(); ++i)
        {
            const auto sample = output.getSample (channel, i);

            if (channel < 2 && ! std::isfinite (sample))
                return "channel " + juce::String (channel) + " sample " + juce::String (i) + " is not finite";

            if (channel >= 2 && std::memcmp (&sample, input.getReadPointer (channel, i), sizeof (float)) != 0)
                return "channel " + juce::String (channel) + " sample " + juce::String (i) + " was changed";
        }
    }

    for (const auto meter : { LevelMeters::input, LevelMeters::output })
        if (const auto position = processor.getMeterPosition (meter); ! (position >= 0.0f && position <= 1.0f))
            return "meter " + juce::String ((int) meter) + " reads " + juce::String (position);

    return {};
}
} // namespace Detail

/** The first broken promise of the input's run, or an empty string. */
inline juce::String run (const uint8_t* data, size_t size)
{
    FuzzedBytes bytes (data, size);
    BravikPorviscoAudioProcessor processor;

    const auto rate = Detail::chooseRate (bytes);
    const auto maximumBlockSize = bytes.nextInt (0, 4096);

    if (bytes.nextBool())
        processor.prepareToPlay (rate, maximumBlockSize);

    const auto numChannels = bytes.nextInt (0, 4);
    const auto& parameters = processor.getParameters();
    juce::MidiBuffer midi;

    for (int step = 0; step < 64 && ! bytes.isEmpty(); ++step)
    {
        if (bytes.nextBool())
        {
            parameters[bytes.nextInt (0, parameters.size() - 1)]->setValueNotifyingHost (Detail::chooseParameterValue (bytes));
            continue;
        }

        // Up to twice the largest block a host may announce, and more than it did announce; the
        // size's magnitude first, so that most blocks stay short and the runs quick.
        juce::AudioBuffer<float> buffer (numChannels, bytes.nextInt (0, 1 << bytes.nextInt (0, 13)));

        for (int channel = 2; channel < numChannels; ++channel)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                buffer.setSample (channel, i, (float) (channel * 1000 + i));

        Detail::fillProcessedChannels (bytes, buffer);
        const auto input = buffer;
        processor.processBlock (buffer, midi);

        if (const auto failure = Detail::checkBlock (processor, buffer, input); failure.isNotEmpty())
            return "block " + juce::String (step) + ": " + failure;
    }

    return {};
}
} // namespace AudioPathFuzzTarget
