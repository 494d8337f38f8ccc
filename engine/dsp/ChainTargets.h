#pragma once

#include "ChainLaws.h"
#include "ParameterIds.h"

#include <array>
#include <atomic>

/** What every smoother of the chain aims at, read once from the raw parameter values.
    prepareToPlay starts the smoothers there; processBlock reads it at the top of every block.
*/
struct ChainTargets
{
    using RawValues = std::array<std::atomic<float>*, ParameterIds::numParameters>;

    float wetEnable, inputGain, outputGain, mix;
    int limiterMode;
    bool dualMono;
    float tone, bite, level, placement, polarity, hpf, lpf, delay;
    float driveUnit; // the Drive knob as 0..1, for the block's make-up gains
    float drive;     // the gain in front of the clipper

    static ChainTargets read (const RawValues& raw, float sampleRate, int maxDelaySamples) noexcept
    {
        using namespace ChainLaws;
        using namespace ParameterIds;

        ChainTargets t;
        t.wetEnable = isSwitchedOn (raw[rawBypass]) ? 0.0f : 1.0f;
        t.inputGain = decibelsToGain (clampParamValue (raw[rawInputGain], 0.0f, -30.0f, 30.0f));
        t.outputGain = decibelsToGain (clampParamValue (raw[rawOutputGain], 0.0f, -30.0f, 30.0f));
        t.mix = clampParamValue (raw[rawMix], 100.0f, 0.0f, 100.0f) / 100.0f;
        t.limiterMode = choiceIndexOf (raw[rawLimiter], 2);
        t.dualMono = choiceIndexOf (raw[rawChannelMode], 1) != 0;
        t.tone = clampParamValue (raw[rawTone], 5.0f, 0.0f, 10.0f);
        t.bite = clampParamValue (raw[rawBite], 0.0f, 0.0f, 10.0f);
        t.level = decibelsToGain (clampParamValue (raw[rawLevel], 0.0f, -24.0f, 24.0f));
        t.placement = choiceIndexOf (raw[rawFilterPlacement], 1) >= 1 ? 1.0f : 0.0f;
        t.polarity = isSwitchedOn (raw[rawPolarity]) ? -1.0f : 1.0f;
        t.hpf = cutoffFor (raw[rawHpf], 10.0f, sampleRate);
        t.lpf = cutoffFor (raw[rawLpf], 20000.0f, sampleRate);
        t.delay = delaySamplesFor (clampParamValue (raw[rawDelay], 0.0f, 0.0f, 6.0f), sampleRate, maxDelaySamples);

        const auto driveKnob = clampParamValue (raw[rawDrive], 5.0f, 0.0f, 10.0f);
        t.driveUnit = ChainLaws::driveUnit (driveKnob);
        t.drive = driveGainFor (driveKnob);
        return t;
    }
};
