/*
 * Runs the chain block by block. prepare fixes the rate, kernel, delay capacity and filter
 * designs, then reset seeds every smoother and state from the settings. process turns settings
 * into targets and handles a change of dual mono. It then hands the block to the kernel in place,
 * in runs of at most FrameRun<float>::maxLength frames. The compressor and limiter keep their
 * gains across blocks.
 */
#include "SignalChain.h"

#include "ChainLaws.h"
#include "ChainTargets.h"

void SignalChain::prepare (double newSampleRate, const ChainSettings& settings)
{
    sampleRate = newSampleRate;
    kernel = &ChainKernel::forThisProcessor();
    maxDelaySamples = ChainLaws::maxDelaySamplesFor (sampleRate);
    pedalFilters.prepare (sampleRate);

    // As long as JUCE's delay line would hold, with room to spare for its interpolation.
    delayLine.prepare (maxDelaySamples + 8);

    // reset relies on sampleRate and maxDelaySamples being set above.
    reset (settings);
}

void SignalChain::reset (const ChainSettings& settings) noexcept
{
    const auto targets = ChainTargets::from (settings, (float) sampleRate, maxDelaySamples);

    controls.reset (targets, sampleRate);
    compressor.reset (sampleRate);
    limiter.reset (sampleRate, targets.limiterMode);
    dualMonoActive = targets.dualMono ? 1 : 0;

    pedalFilters.reset();
    preFilters.reset();
    postFilters.reset();
    delayLine.reset();
}

SignalChain::Peaks SignalChain::process (float* const* channels, int numChannels, int numSamples, const ChainSettings& settings) noexcept
{
    jassert (numChannels == 1 || numChannels == 2);
    const auto targets = ChainTargets::from (settings, (float) sampleRate, maxDelaySamples);

    controls.setTargets (targets);
    limiter.setMode (sampleRate, targets.limiterMode);

    const auto dualMono = numChannels == 2 && targets.dualMono;

    // Only with two channels and a change of dual mono: the stored gains switch between linked and
    // per-channel form. With one channel, dualMonoActive is left as it is.
    if (numChannels == 2 && (dualMono ? 1 : 0) != dualMonoActive)
    {
        compressor.gains.handOver (dualMono);
        limiter.gains.handOver (dualMono);
        dualMonoActive = dualMono ? 1 : 0;
    }

    compressor.setDrive (targets.driveUnit);

    // Taken from the drive the knob asks for, not the ramping one, and held for the whole block.
    const auto makeUp = ChainLaws::pedalMakeUpGain (targets.drive, targets.driveUnit);
    // Linked detection only with two channels outside dual mono.
    const auto linked = dualMonoActive == 0 && numChannels == 2;
    Peaks peaks;

    for (int start = 0; start < numSamples; start += FrameRun<float>::maxLength)
    {
        const auto length = std::min (FrameRun<float>::maxLength, numSamples - start);
        const auto values = controls.nextRun (length, makeUp, maxDelaySamples);
        // With one channel the right pointer is also channel 0.
        const auto right = numChannels > 1 ? 1 : 0;

        // Input and output pointers are the same, so each run works in place. The same peak fields
        // are passed to every run of the block.
        kernel->process ({ { channels[0] + start, channels[right] + start },
                           { channels[0] + start, channels[right] + start },
                           length,
                           numChannels,
                           linked,
                           values,
                           pedalFilters,
                           preFilters,
                           postFilters,
                           compressor,
                           limiter,
                           delayLine,
                           buffers,
                           peaks.input,
                           peaks.output });
    }

    return peaks;
}
