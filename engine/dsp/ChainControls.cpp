/*
 * Turns the chain's parameter targets into control values for each run of frames. Each smoother
 * ramps toward its target. A run holds either one settled value or one value per frame, mapped in
 * lanes to the gains, amounts, delay and cutoff coefficients the kernels read. reset must come
 * first, because it sets the rate that ramp lengths and coefficients use. setTargets only aims the
 * smoothers. Once any amount moves, nextRun spreads every settled amount to all frames.
 */
#include "ChainControls.h"

#include "ChainLaws.h"
#include "lanes/BaselineSet.h"

namespace
{
// The movable filters' resonance: a plain 12 dB per octave slope.
const float movableResonance = 1.0f / std::sqrt (2.0f);

/** Each smoother with the target it aims at and the ramp length of the rate it takes. */
struct SmootherTarget
{
    LinearSmoother ChainControls::*smoother;
    float ChainTargets::*target;
    int ChainLaws::RampLengths::*rampLength;
};

// One entry per smoother. reset and setTargets loop over this table alone, so a smoother left out
// of it never gets a ramp length or a target.
constexpr SmootherTarget smootherTargets[] {
    { &ChainControls::hpfSmoother, &ChainTargets::hpf, &ChainLaws::RampLengths::a },
    { &ChainControls::lpfSmoother, &ChainTargets::lpf, &ChainLaws::RampLengths::a },
    { &ChainControls::placementSmoother, &ChainTargets::placement, &ChainLaws::RampLengths::a },
    { &ChainControls::driveSmoother, &ChainTargets::drive, &ChainLaws::RampLengths::b },
    { &ChainControls::toneSmoother, &ChainTargets::tone, &ChainLaws::RampLengths::b },
    { &ChainControls::biteSmoother, &ChainTargets::bite, &ChainLaws::RampLengths::b },
    { &ChainControls::levelSmoother, &ChainTargets::level, &ChainLaws::RampLengths::b },
    { &ChainControls::inputGainSmoother, &ChainTargets::inputGain, &ChainLaws::RampLengths::b },
    { &ChainControls::outputGainSmoother, &ChainTargets::outputGain, &ChainLaws::RampLengths::b },
    { &ChainControls::mixSmoother, &ChainTargets::mix, &ChainLaws::RampLengths::b },
    { &ChainControls::wetEnableSmoother, &ChainTargets::wetEnable, &ChainLaws::RampLengths::b },
    { &ChainControls::polaritySmoother, &ChainTargets::polarity, &ChainLaws::RampLengths::p },
    { &ChainControls::delaySmoother, &ChainTargets::delay, &ChainLaws::RampLengths::d },
};

using Lanes = LaneLayout<BaselineSet, 1>::Wide;

/** Replaces the first count values with their function, whole registers of lanes at a time: the
    last may run into the storage's margin. */
template<typename Compute>
void transform (float* values, int count, Compute&& compute) noexcept
{
    // Works in whole registers, so count rounds up. With 4 lanes and a count of 5, it writes
    // values 0 to 7, and a count of 1 still writes a full register. The storage needs room past
    // count for this.
    for (int i = 0; i < count; i += Lanes::size)
        compute (Lanes::load (values + i)).store (values + i);
}

/** The values of a smoother over a run (moving while it ramps), then their function. */
template<typename Compute>
FrameRun<float> runOf (FrameRun<float>::Storage& storage, int length, Compute&& compute, LinearSmoother& smoother) noexcept
{
    // A settled smoother yields one value, and the run reports that it is not moving.
    const auto moving = smoother.isSmoothing();
    const auto count = moving ? length : 1;
    smoother.next (FrameRun<float>::first (storage), count);
    transform (FrameRun<float>::first (storage), count, compute);
    return FrameRun<float>::over (storage, moving);
}

/** The products of two smoothers' values over a run: moving while either ramps. */
FrameRun<float> productRunOf (FrameRun<float>::Storage& storage, int length, LinearSmoother& first, LinearSmoother& second) noexcept
{
    // The run moves if either smoother ramps. factors has a register's margin past the longest run
    // for the lane loop below.
    const auto moving = first.isSmoothing() || second.isSmoothing();
    const auto count = moving ? length : 1;
    auto* values = FrameRun<float>::first (storage);
    alignas (16) float factors[FrameRun<float>::maxLength + Lanes::size];
    first.next (values, count);
    second.next (factors, count);

    for (int i = 0; i < count; i += Lanes::size)
        (Lanes::load (values + i) * Lanes::load (factors + i)).store (values + i);

    return FrameRun<float>::over (storage, moving);
}

/** The values of a function of another run. */
template<typename Compute>
FrameRun<float> derivedRunOf (FrameRun<float>::Storage& storage, int length, Compute&& compute, const FrameRun<float>& source) noexcept
{
    auto* values = FrameRun<float>::first (storage);
    const auto* sourceValues = &source[0];

    // Follows its source: one value when the source is settled, length values when it moves.
    for (int i = 0; i < (source.isMoving() ? length : 1); i += Lanes::size)
        compute (Lanes::load (sourceValues + i)).store (values + i);

    return FrameRun<float>::over (storage, source.isMoving());
}

/** A settled run's value at every frame, for a run in which other values move: read alike,
    frame by frame, every run of such values then moves. */
FrameRun<float> spreadOver (FrameRun<float>::Storage& storage, int length, const FrameRun<float>& run) noexcept
{
    // The settled value is read from the storage's first slot, so run must have been made over
    // this same storage.
    if (run.isMoving())
        return run;

    auto* values = FrameRun<float>::first (storage);
    // For example, a settled output gain of 0.8 in a 64-frame run becomes 64 copies of 0.8,
    // reported as moving.
    std::fill (values + 1, values + length, values[0]);
    return FrameRun<float>::over (storage, true);
}

const auto identity = [] (Lanes x) noexcept { return x; };
const auto unitAmount = [] (Lanes x) noexcept { return Lanes::clamp (x, Lanes::broadcast (0.0f), Lanes::broadcast (1.0f)); };
// For example, a shelf of -4 dB gives a tilt of -0.5: a bright amount of 0 and a dark amount of
// 0.5. Past 8 dB either way, the amounts clamp at 1.
const auto toneTiltOf = [] (Lanes tone) noexcept { return ChainLaws::knobToShelfDb (tone) * Lanes::broadcast (0.125f); };
const auto darkAmountOf = [] (Lanes tilt) noexcept { return unitAmount (tilt.negated()); };
// Bite 5 gives 0.5, and bite 10 or more gives 1.
const auto biteAmountOf = [] (Lanes bite) noexcept { return unitAmount (bite * Lanes::broadcast (0.1f)); };
// A drive gain of 0.5 drives the clipper as 1 does.
const auto clipperDriveOf = [] (Lanes driveGain) noexcept { return Lanes::max (driveGain, Lanes::broadcast (1.0f)); };
} // namespace

//==============================================================================
void ChainControls::reset (const ChainTargets& targets, double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    highPassCoefficients = lowPassCoefficients = {};

    const auto ramps = ChainLaws::rampLengthsFor (sampleRate);

    // Each smoother takes its ramp length for the new rate and jumps straight to its target, so
    // nothing glides from old values.
    for (const auto& entry : smootherTargets)
    {
        auto& smoother = this->*entry.smoother;
        smoother.reset (ramps.*entry.rampLength);
        smoother.setCurrentAndTargetValue (targets.*entry.target);
    }
}

void ChainControls::setTargets (const ChainTargets& targets) noexcept
{
    // Current values stay as they are, so ramps start from where the smoothers are.
    for (const auto& entry : smootherTargets)
        (this->*entry.smoother).setTargetValue (targets.*entry.target);
}

//==============================================================================
ChainControls::FrameValues ChainControls::nextRun (int length, float makeUp, int maxDelaySamples) noexcept
{
    jassert (length > 0 && length <= FrameRun<float>::maxLength);

    const auto limitedDelay = [maxDelaySamples] (Lanes delay) { return ChainLaws::limitDelay (delay, maxDelaySamples); };
    const auto levelFactorOf = [makeUp] (Lanes level) { return level * Lanes::broadcast (makeUp); };

    // Tone's tilt: its shelf amount over 8 dB.
    const auto toneTilt = runOf (tones, length, toneTiltOf, toneSmoother);

    // These runs must follow the order of FrameValues's members. The two flags start false and are
    // set below.
    FrameValues values { runOf (inputGains, length, identity, inputGainSmoother),
                         runOf (outputGains, length, identity, outputGainSmoother),
                         productRunOf (wetFactors, length, wetEnableSmoother, mixSmoother),
                         runOf (polarities, length, identity, polaritySmoother),
                         runOf (delays, length, limitedDelay, delaySmoother),
                         runOf (levelFactors, length, levelFactorOf, levelSmoother),
                         derivedRunOf (brightAmounts, length, unitAmount, toneTilt),
                         derivedRunOf (darkAmounts, length, darkAmountOf, toneTilt),
                         runOf (biteAmounts, length, biteAmountOf, biteSmoother),
                         runOf (placements, length, identity, placementSmoother),
                         runOf (drives, length, clipperDriveOf, driveSmoother),
                         nextMovableCoefficients (length),
                         false,
                         false };

    // The dark amount is left out because it comes from the same tilt run as the bright amount, so
    // it moves when that does.
    for (const auto* run : { &values.inputGain, &values.outputGain, &values.wetFactor, &values.polarity, &values.delay,
                             &values.levelFactor, &values.brightAmount, &values.biteAmount, &values.placement })
        values.amountsMove = values.amountsMove || run->isMoving();

    // g is null only when neither cutoff ramps; then both filters keep their cached coefficients
    // for the run.
    values.cutoffsMove = values.movable.g != nullptr;

    // The kernels read moving values frame by frame, settled ones once per run (the delay's
    // included: it decides how the delay line runs).
    if (values.amountsMove)
    {
        for (auto [run, storage] : { std::pair (&values.inputGain, &inputGains), std::pair (&values.outputGain, &outputGains),
                                     std::pair (&values.wetFactor, &wetFactors), std::pair (&values.polarity, &polarities),
                                     std::pair (&values.levelFactor, &levelFactors), std::pair (&values.brightAmount, &brightAmounts),
                                     std::pair (&values.darkAmount, &darkAmounts), std::pair (&values.biteAmount, &biteAmounts),
                                     std::pair (&values.placement, &placements) })
            *run = spreadOver (*storage, length, *run);
    }

    return values;
}

ChainControls::MovableCoefficients ChainControls::nextMovableCoefficients (int length) noexcept
{
    const auto r2 = StateVariableCoefficients::r2For (movableResonance);
    auto *gs = movableG.data(), *hs = movableH.data();
    // The per-frame g values interleave in gs: high-pass frame i at index 2i, low-pass at 2i + 3.
    // For 4 frames, these are 0, 2, 4, 6 and 3, 5, 7, 9.
    const auto highPassMoves = highPassCoefficients.nextRun (hpfSmoother, length, sampleRate, gs);
    const auto lowPassMoves = lowPassCoefficients.nextRun (lpfSmoother, length, sampleRate, gs + 3);

    // Null g and h send the kernels to the cached coefficients.
    if (! highPassMoves && ! lowPassMoves)
        return { highPassCoefficients.coefficients, lowPassCoefficients.coefficients, nullptr, nullptr, r2 };

    // A settled filter beside a moving one takes its g at every frame; then h in lanes, and a
    // moving filter keeps the coefficients of its last frame.
    const std::tuple<bool, CutoffCoefficients*, int> filters[] { { highPassMoves, &highPassCoefficients, 0 }, { lowPassMoves, &lowPassCoefficients, 3 } };

    // Fills the settled filter's slots so that the lane loop computes h over every slot alike.
    for (auto [moves, cache, first] : filters)
        if (! moves)
            for (int i = 0; i < length; ++i)
                gs[first + 2 * i] = cache->coefficients.g;

    // Reaches index 2 * length + 1, the last frame's low-pass g; with 4 frames, i stays below 10.
    for (int i = 0; i < 2 * length + 2; i += Lanes::size)
        StateVariableCoefficients::hFor (Lanes::load (gs + i), r2).store (hs + i);

    for (auto [moves, cache, first] : filters)
    {
        const auto last = first + 2 * (length - 1);

        // The ramping filter's cache takes the final frame's g, h and g + r2, ready for the runs
        // after the ramp.
        if (moves)
            cache->coefficients = { gs[last], hs[last], gs[last] + r2 };
    }

    return { highPassCoefficients.coefficients, lowPassCoefficients.coefficients, gs, hs, r2 };
}

bool ChainControls::CutoffCoefficients::nextRun (LinearSmoother& cutoffSmoother, int length, double sampleRate, float* g) noexcept
{
    // The coefficients are remade only when the settled cutoff differs from the last one seen, so
    // a steady cutoff costs one comparison per run.
    if (! cutoffSmoother.isSmoothing())
    {
        const auto newCutoff = cutoffSmoother.getNextValue();

        if (newCutoff != cutoff)
        {
            cutoff = newCutoff;
            coefficients = StateVariableCoefficients::forCutoff (cutoff, sampleRate, movableResonance);
        }

        return false;
    }

    // A new cutoff at every frame, and its tangent.
    float cutoffs[FrameRun<float>::maxLength];
    cutoffSmoother.next (cutoffs, length);

#if defined(__GNUC__)
#pragma GCC unroll 8
#endif
    // Computes only g, at the caller's stride; h comes later in lanes for both filters together.
    for (int i = 0; i < length; ++i)
        g[2 * i] = StateVariableCoefficients::gFor (cutoffs[i], sampleRate);

    // The caller stores this last frame's coefficients, so when the ramp settles on this value the
    // settled branch remakes nothing.
    cutoff = cutoffs[length - 1];
    return true;
}
