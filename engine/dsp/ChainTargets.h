#pragma once

#include "ChainLaws.h"
#include "ChainSettings.h"

/** What every smoother of the chain aims at for a setting and a rate. prepare starts the
    smoothers there; process aims them there at the top of every block.
*/
struct ChainTargets
{
    float wetEnable, inputGain, outputGain, mix;
    int limiterMode;
    bool dualMono;
    float tone, bite, level, placement, polarity, hpf, lpf, delay;
    float driveUnit; // the Drive knob as 0..1, for the block's make-up gains
    float drive;     // the gain in front of the clipper

    static ChainTargets from (const ChainSettings& settings, float sampleRate, int maxDelaySamples) noexcept
    {
        using namespace ChainLaws;

        ChainTargets t;
        t.wetEnable = settings.bypass ? 0.0f : 1.0f;
        t.inputGain = decibelsToGain (settings.inputGainDb);
        t.outputGain = decibelsToGain (settings.outputGainDb);
        t.mix = settings.mixPercent / 100.0f;
        t.limiterMode = settings.limiterMode;
        t.dualMono = settings.dualMono;
        t.tone = settings.tone;
        t.bite = settings.bite;
        t.level = decibelsToGain (settings.levelDb);
        t.placement = settings.filtersPostPedal ? 1.0f : 0.0f;
        t.polarity = settings.polarityFlipped ? -1.0f : 1.0f;
        t.hpf = limitCutoff (settings.highPassHz, sampleRate);
        t.lpf = limitCutoff (settings.lowPassHz, sampleRate);
        t.delay = delaySamplesFor (settings.delayMs, sampleRate, maxDelaySamples);
        t.driveUnit = ChainLaws::driveUnit (settings.drive);
        t.drive = driveGainFor (settings.drive);
        return t;
    }
};
