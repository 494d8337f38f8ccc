/*
 * Moves the two meters from two sides. followBlock sets each peak and its position after every
 * audio block. decayIfIdle, called from a timer, lets the same peaks fall once blocks stop
 * arriving. It measures each fall from lastTimerTime, which reset and busy steps keep current.
 */
#include "LevelMeters.h"

#include "MeterCurve.h"

#include <algorithm>
#include <cmath>

void LevelMeters::reset (double now) noexcept
{
    for (size_t i = 0; i < meterPosition.size(); ++i)
    {
        meterPosition[i] = 0.0f;
        meterPeak[i] = 0.0f;
    }

    lastBlockTime = now;
    lastTimerTime = now;
}

void LevelMeters::followBlock (float inputPeak, float outputPeak, double sampleRate, int numSamples) noexcept
{
    MeterCurve::followMeterPeak (meterPeak[input], meterPosition[input], inputPeak, sampleRate, numSamples);
    MeterCurve::followMeterPeak (meterPeak[output], meterPosition[output], outputPeak, sampleRate, numSamples);
}

void LevelMeters::decayIfIdle (double now) noexcept
{
    const auto sinceLastBlock = now - lastBlockTime.load();

    if (sinceLastBlock >= 0.2)
        audioRunning = false;

    // Blocks are arriving: they move the meters.
    if (sinceLastBlock < 0.05)
    {
        lastTimerTime = now;
        return;
    }

    const auto previous = lastTimerTime.load();
    // Seconds since the previous timer step, capped at 0.15 s, so one step falls at most by e^-1.
    // With no earlier step (previous of 0) it takes one 60 Hz tick.
    const auto elapsed = std::clamp (previous > 0.0 ? now - previous : 1.0 / 60.0, 0.0, 0.15);
    lastTimerTime = now;

    // For example, a 16 ms step gives exp(-16/150), about 0.90 per step.
    const auto fall = (float) std::exp (-elapsed / 0.15);

    for (size_t i = 0; i < meterPeak.size(); ++i)
    {
        const auto peak = meterPeak[i].load() * fall;
        meterPeak[i] = peak;
        meterPosition[i] = MeterCurve::gainToMeterPosition (peak);
    }

    // Once both are below 0.00001 (-100 dB), both meters are cleared together so they settle at
    // exactly 0.
    if (meterPeak[input].load() < 0.00001f && meterPeak[output].load() < 0.00001f)
    {
        for (size_t i = 0; i < meterPeak.size(); ++i)
        {
            meterPeak[i] = 0.0f;
            meterPosition[i] = 0.0f;
        }
    }
}
