#pragma once

#include "lanes/ArrayLanes.h"
#include "lanes/LaneMathPow.h"

#include <algorithm>
#include <cmath>
#include <limits>

/** The rules that turn parameter values into the values the chain's smoothers aim at,
    and the ramp lengths of those smoothers. prepareToPlay and processBlock both use these,
    so a prepared chain and a running one always agree. All arithmetic is single precision
    unless a rule says otherwise.
*/
namespace ChainLaws
{
/** Ramp lengths in samples: the integer part of a double product with the rate. */
struct RampLengths
{
    int a; // filters and their placement
    int b; // gains, pedal controls, mix and bypass
    int p; // polarity
    int d; // delay
};

inline RampLengths rampLengthsFor (double rate) noexcept
{
    return { (int) std::floor (rate * 0.02),
             (int) std::floor (rate * (double) 0.02f),
             (int) std::floor (rate * (double) 0.05f),
             (int) std::floor (rate * (double) 0.023f) };
}

inline float decibelsToGain (float dB) noexcept
{
    return dB > -100.0f ? LaneMath::pow (10.0f, dB * 0.05f) : 0.0f;
}

/** 0.6 at 0 through 1.0 at 0.5 to 1.5 at 1: how strongly the drive curve is shaped. */
inline float unitToDriveScale (float v) noexcept
{
    if (v < 0.0f)
        return 0.6f;

    const auto u = std::min (1.0f, v);
    return u <= 0.5f ? 0.6f + u * 0.39999998f * 2.0f
                     : 1.0f + (u - 0.5f) * 0.5f * 2.0f;
}

/** The Drive knob (0..10) scaled to 0..1. */
inline float driveUnit (float knob) noexcept
{
    return std::clamp (knob / 10.0f, 0.0f, 1.0f);
}

/** The gain in front of the clipper for a Drive knob value (0..10): 8 dB to 30 dB before shaping, 1..256. */
inline float driveGainFor (float knob) noexcept
{
    const auto v = driveUnit (knob);
    const auto dB = (0.4f * v * v + 0.6f * v) * 22.0f + 8.0f;
    const auto gain = decibelsToGain (dB);
    return std::clamp (1.0f + (gain - 1.0f) * unitToDriveScale (v) * 1.15f, 1.0f, 256.0f);
}

/** The level correction after the clipper: less output the more drive, plus the compressor's make-up. */
inline float pedalMakeUpGain (float driveGain, float v) noexcept
{
    return std::clamp (1.08f * LaneMath::pow (driveGain, -0.45f), 0.08f, 1.0f) * decibelsToGain (5.0f * v);
}

/** The highest cutoff the movable filters and the output low-pass use at a rate. */
inline float cutoffLimit (float rate) noexcept
{
    return 0.49f * rate;
}

/** A movable filter's cutoff in Hz: at least 10, at most 0.49 x rate. */
inline float limitCutoff (float hz, float rate) noexcept
{
    return hz < 10.0f ? 10.0f : std::min (cutoffLimit (rate), hz);
}

/** The Tone knob (0..10, non-finite reads as 5) as a shelf amount of -8..+8 dB, lane by lane. */
template<typename Lanes>
Lanes knobToShelfDb (Lanes knob) noexcept
{
    const auto finite = Lanes::greater (Lanes::broadcast (std::numeric_limits<float>::infinity()), knob.abs());
    const auto x = Lanes::clamp (Lanes::select (finite, knob, Lanes::broadcast (5.0f)), Lanes::broadcast (0.0f), Lanes::broadcast (10.0f));
    return (x - Lanes::broadcast (5.0f)) * Lanes::broadcast (1.6f); // centred, so the middle is exactly flat with or without fused multiply-add
}

inline float knobToShelfDb (float knob) noexcept
{
    return knobToShelfDb (ArrayLanes<1>::broadcast (knob)).lane (0);
}

/** The largest delay of the wet path: 6 ms rounded up, 0..8192 samples. */
inline int maxDelaySamplesFor (double rate) noexcept
{
    const auto samples = std::ceil ((float) rate * 0.006f);
    return samples < 0.0f ? 0 : (int) std::min (8192.0f, samples);
}

/** A fractional delay in samples limited to 0..maximum, lane by lane; a non-finite one gives 0. */
template<typename Lanes>
Lanes limitDelay (Lanes samples, int maximum) noexcept
{
    return Lanes::clamp (samples.finiteOrZero(), Lanes::broadcast (0.0f), Lanes::broadcast ((float) maximum));
}

inline float limitDelay (float samples, int maximum) noexcept
{
    return limitDelay (ArrayLanes<1>::broadcast (samples), maximum).lane (0);
}

/** A delay in milliseconds as a fractional number of samples, 0..maximum. */
inline float delaySamplesFor (float milliseconds, float rate, int maximum) noexcept
{
    return limitDelay (milliseconds * 0.001f * rate, maximum);
}

/** The one-pole coefficient of a time constant, computed in double and stored as float. */
inline float timeConstantCoefficient (double rate, double seconds) noexcept
{
    return (float) std::exp (-1.0 / (rate * seconds));
}
} // namespace ChainLaws
