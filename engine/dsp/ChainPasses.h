#pragma once

#include "ChainKernel.h"
#include "LaneBiquad.h"
#include "lanes/LaneLayout.h"
#include "lanes/LaneMath.h"

#include <type_traits>

/** The chain over one run of frames, in the lanes of one instruction set, for one or two channels
    (see SignalChain for the order of the stages, LaneLayout for the lanes). A run takes four
    passes through its buffers:

    1. the input: the dry and gained signal, for many frames at once; then the movable filters
       when they stand before the pedal, the input high-pass and Bite, as a pipeline: each stage
       a frame behind the one it follows, four in the slots of one step;
    2. the compressor, frame by frame, and the clipper, for many frames at once;
    3. the pedal's filters after the clipper up to the output low-pass and Level, twelve stages in
       three steps of four slots;
    4. the tail, frame by frame: the movable filters when they stand after the pedal, the output
       gain, the limiter, the delay with its polarity, and the dry/wet mix.

    Every lane computes exactly what the scalar chain computes for its frame and channel.
*/
template<typename Set, int numChannels>
class ChainPasses
{
public:
    using Layout = LaneLayout<Set, numChannels>;
    using Frame = typename Layout::Frame;
    using Slots = typename Layout::Slots;
    using Wide = typename Layout::Wide;

    static void process (const ChainRun& run) noexcept
    {
        if (run.pedalFilters.runsInDoublePrecision())
            processWithPedalFiltersIn<double> (run);
        else
            processWithPedalFiltersIn<float> (run);
    }

private:
    /** The run with the pedal's fixed filters in the precision of Value (PedalFilterBank). */
    template<typename Value>
    static void processWithPedalFiltersIn (const ChainRun& run) noexcept
    {
        dispatch (run, [] (auto amountsMove, auto cutoffsMove, const ChainRun& r) {
            runInput<Value, amountsMove, cutoffsMove> (r);
            runClipper (r);
            runPedalOutput<Value, amountsMove> (r);
            runTail<amountsMove, cutoffsMove> (r);
        });
    }

    // The movable filters are not run on a side of the pedal whose share of the crossfade is below this.
    static constexpr float activeAmount = 0.000001f;

    // Far above any real signal (+120 dBFS), low enough that no filter state in front of the
    // clipper can overflow to infinity when a host sends absurd (finite) sample values.
    static constexpr float wetInputLimit = 1.0e6f;

    static constexpr int framesPerWide = Wide::size / numChannels;
    static constexpr size_t rightChannel = numChannels - 1; // the left one again with one channel

    template<typename Body>
    static void dispatch (const ChainRun& run, Body&& body) noexcept
    {
        const auto& values = run.values;

        if (values.amountsMove)
        {
            if (values.cutoffsMove)
                body (std::true_type(), std::true_type(), run);
            else
                body (std::true_type(), std::false_type(), run);
        }
        else
        {
            if (values.cutoffsMove)
                body (std::false_type(), std::true_type(), run);
            else
                body (std::false_type(), std::false_type(), run);
        }
    }

    //==============================================================================
    /** A run of values read frame by frame in lanes, in a pass for moving values (in which every
        run of them moves), else once: the value's lanes are made ahead of the loop. Frames a
        little outside the run (FrameRun::margin) read some value. */
    template<bool moving, typename Lanes = Frame>
    class Values
    {
    public:
        explicit Values (const FrameRun<float>& run) noexcept : values (&run[0]), settled (Lanes::broadcast (values[0])) {}

        float value (int frame) const noexcept { return values[moving ? frame : 0]; }

        Lanes operator[] (int frame) const noexcept
        {
            if constexpr (moving)
                return Lanes::broadcast (values[frame]);
            else
                return settled;
        }

        /** The values of Lanes::size frames from the given one, a frame per lane. */
        Lanes from (int frame) const noexcept
        {
            if constexpr (moving)
                return Lanes::load (values + frame);
            else
                return settled;
        }

    private:
        const float* const values;
        const Lanes settled;
    };

    /** The movable filters' coefficients for a step: the high-pass at one frame, the low-pass at the
        frame before it (in a pass for moving cutoffs both of them move). */
    template<bool moving>
    class PairCoefficients
    {
    public:
        using Coefficients = typename MovableFilterPair::Lanes<Layout>::Coefficients;

        explicit PairCoefficients (const ChainControls::FrameValues& values) noexcept
            : movable (values.movable), settled (movable.highPass, movable.lowPass), r2 (Frame::broadcast (movable.r2))
        {
        }

        /** The settled coefficients are read where they are kept: held in registers across a
            pipeline's steps, they were stored again at every step. */
        std::conditional_t<moving, Coefficients, const Coefficients&> at (int highPassFrame) const noexcept
        {
            if constexpr (moving)
            {
                const auto g = Layout::twoSlotsFrom (movable.g + 2 * highPassFrame);
                return { g, Layout::twoSlotsFrom (movable.h + 2 * highPassFrame), g + r2 };
            }
            else
            {
                return settled;
            }
        }

    private:
        const ChainControls::MovableCoefficients& movable;
        const Coefficients settled;
        const Frame r2;
    };

    /** Steps 0 .. length + depth - 1 of a pipeline whose last stage is depth frames behind its
        first: steps in which every stage holds a frame of the run plainly, the others as edges,
        in which only the stages holding a frame of the run may move. */
    template<int depth, typename Step>
    static void runPipeline (int length, Step&& step) noexcept
    {
        int n = 0;

        for (; n < depth; ++n)
            step (n, std::true_type());

        for (; n < length; ++n)
            step (n, std::false_type());

        for (; n < length + depth; ++n)
            step (n, std::true_type());
    }

    /** Calls body (begin, end, active) for each stretch of frames in which active (frame) stays
        the same. A run's values ramp one way or stand still, so when the first and the last frame
        agree, the whole run is one stretch. */
    template<bool moving, typename Active, typename Body>
    static void forEachStretch (int length, Active&& active, Body&& body) noexcept
    {
        if (! moving || active (0) == active (length - 1))
        {
            body (0, length, active (0));
            return;
        }

        for (int begin = 0; begin < length;)
        {
            const auto isActive = active (begin);
            auto end = begin + 1;

            while (end < length && active (end) == isActive)
                ++end;

            body (begin, end, isActive);
            begin = end;
        }
    }

    /** Bit i set where frame - lags[i] lies in the run. */
    template<size_t numLags>
    static int validBits (int frame, int length, const int (&lags)[numLags]) noexcept
    {
        auto bits = 0;

        for (size_t i = 0; i < numLags; ++i)
            bits |= (frame - lags[i] >= 0 && frame - lags[i] < length ? 1 : 0) << i;

        return bits;
    }

    static float largestLane (Wide lanes) noexcept
    {
        auto largest = 0.0f;

        for (int i = 0; i < Wide::size; ++i)
            largest = std::max (largest, lanes.lane (i));

        return largest;
    }

    static Frame crossfade (Frame from, Frame to, Frame amount) noexcept { return from + (to - from) * amount; }

    //==============================================================================
    template<typename Value, bool amountsMove, bool cutoffsMove>
    static void runInput (const ChainRun& run) noexcept
    {
        // Channel by channel, many frames at once: the dry input, the input gain and the peak.
        const auto low = Wide::broadcast (-wetInputLimit), high = Wide::broadcast (wetInputLimit);
        const Values<amountsMove, Wide> inputGain (run.values.inputGain);
        Wide peak;

        for (int i = 0; i < run.length; i += Wide::size)
        {
            std::array<Wide, 2> gained;

            for (size_t ch = 0; ch < numChannels; ++ch)
            {
                const auto dry = loadInput (run.input[ch] + i, run.length - i).finiteOrZero();
                dry.store (run.buffers.dry[ch].data() + i);
                gained[ch] = inputGain.from (i) * dry;
                peak = Wide::max (peak, gained[ch].abs().finiteOrZero());
                gained[ch] = Wide::clamp (gained[ch], low, high);
            }

            Layout::storeInterleaved (gained[0], gained[rightChannel], run.buffers.wet.data() + numChannels * i);
        }

        run.inputPeak = std::max (run.inputPeak, largestLane (peak));

        MovableFilterPair::Lanes<Layout> filters (run.preFilters);
        auto& stored = run.pedalFilters.template groups<Value>().beforeClipper;
        LaneBiquad<Layout, Value> stages (stored);
        const Values<amountsMove> placement (run.values.placement);

        forEachStretch<amountsMove> (
            run.length, [&] (int frame) { return 1.0f - placement.value (frame) > activeAmount; },
            [&] (int begin, int end, bool filtersActive) {
                if (filtersActive)
                    runInputFilters<true, amountsMove, cutoffsMove> (run, begin, end, filters, stages);
                else
                    runInputFilters<false, amountsMove, cutoffsMove> (run, begin, end, filters, stages);
            });

        filters.store (run.preFilters);
        stages.store (stored);
    }

    /** Wide::size samples of a host channel, zeros past the given count. */
    static Wide loadInput (const float* samples, int count) noexcept
    {
        if (count >= Wide::size)
            return Wide::load (samples);

        std::array<float, (size_t) Wide::size> padded {};
        std::copy (samples, samples + count, padded.begin());
        return Wide::load (padded.data());
    }

    /** The movable filters (when active), the input high-pass, then Bite's blend of its flat and
        boosted branches (PedalFilterBank's order: Bite's flat and boosted branches, then the input
        high-pass a frame ahead of them); the pedal's input replaces the gained signal frame by
        frame. */
    template<bool withFilters, bool amountsMove, bool cutoffsMove, typename Stages>
    static void runInputFilters (const ChainRun& run, int begin, int end, MovableFilterPair::Lanes<Layout>& filters, Stages& stages) noexcept
    {
        // The pair steps the high-pass at frame n and the low-pass at n - 1; the stages then take
        // the input high-pass at the pair's output frame and Bite's branches a frame later.
        constexpr int lag = withFilters ? 1 : 0;
        auto* wet = run.buffers.wet.data() + numChannels * begin;
        const auto length = end - begin;
        const Values<amountsMove> preAmount (run.values.placement), biteAmount (run.values.biteAmount);
        const PairCoefficients<cutoffsMove> coefficients (run.values);
        Frame previousInput;
        Slots stagesOutput;

        // The first step masks the low-pass's slot: it starts from the first frame rather than
        // from zeros only so that no step pairs a frame with a constant, which compiles to an
        // instruction form that valgrind 3.19 cannot run.
        auto pairOutput = Layout::loadFrame (wet);

        runPipeline<1 + lag> (length, [&] (int n, auto isEdge) {
            const auto input = n < length ? Layout::loadFrame (wet + numChannels * n) : Frame();
            auto pedalInput = input;

            if constexpr (withFilters)
            {
                const auto pairInput = Layout::twoSlots (input, pairOutput);
                const auto& c = coefficients.at (begin + n);
                pairOutput = isEdge ? filters.process (pairInput, c, Layout::twoSlotMask (validBits (n, length, { 0, 1 })))
                                    : filters.process (pairInput, c);

                const auto amount = Frame::broadcast (1.0f) - preAmount[begin + n - 1];
                pedalInput = crossfade (previousInput, Layout::upperSlot (pairOutput), amount);
                previousInput = input;
            }

            // Bite's branches take the input high-pass's output of the step before.
            const auto stagesInput = Layout::template gather<2, 2, 4, -1> (stagesOutput, Layout::inSlots (pedalInput));
            stagesOutput = isEdge ? stages.process (stagesInput, Layout::slotMask (validBits (n, length, { lag + 1, lag + 1, lag })))
                                  : stages.process (stagesInput);

            const auto frame = n - lag - 1;

            if (! isEdge || (frame >= 0 && frame < length))
                Layout::storeFrame (crossfade (Layout::template slot<0> (stagesOutput), Layout::template slot<1> (stagesOutput), biteAmount[begin + frame]),
                                    wet + numChannels * frame);
        });
    }

    //==============================================================================
    static void runClipper (const ChainRun& run) noexcept
    {
        auto* wet = run.buffers.wet.data();
        auto* targets = run.buffers.targets.data();
        const auto& gains = run.compressor.gains;
        const auto anyAbove = run.compressor.template findTargets<Layout> (wet, targets, run.length, run.linked);
        const auto atUnity = run.linked ? gains.linked == 1.0f : gains.left == 1.0f && (numChannels == 1 || gains.right == 1.0f);

        // Below the threshold from a gain of 1, the gain stays 1 and each frame's factor is the
        // make-up: all frames take it with the drive.
        if (! anyAbove && atUnity)
        {
            const auto makeUp = Wide::broadcast (run.compressor.getMakeUp());
            clipDriven (run, [makeUp] (int) { return makeUp; });
            return;
        }

        // Else each frame's factor, the gain with the make-up, in place of its targets.
        PreClipCompressor::Lanes<Layout> follower (run.compressor, run.linked);

        if (anyAbove)
        {
            for (int i = 0; i < numChannels * run.length; i += numChannels)
                Layout::storeFrame (follower.follow (Layout::loadFrame (targets + i)), targets + i);
        }
        else
        {
            for (int i = 0; i < numChannels * run.length; i += numChannels)
                Layout::storeFrame (follower.recover(), targets + i);
        }

        follower.store();
        clipDriven (run, [targets] (int i) { return Wide::load (targets + i); });
    }

    /** The clipper over the run, the wet signal taken times each frame's factor (for the wet
        sample at i: factorAt (i)), then the drive. No frame of it depends on another: all at
        once. Its input is never NaN: the dry input's non-finite samples are zeroed, and nothing
        in front of it can overflow. */
    template<typename FactorAt>
    static void clipDriven (const ChainRun& run, FactorAt&& factorAt) noexcept
    {
        auto* wet = run.buffers.wet.data();
        const auto& drive = run.values.drive;

        if (drive.isMoving())
        {
            for (int i = 0; i < numChannels * run.length; i += Wide::size)
                LaneMath::tanhOfNumber (Wide::load (wet + i) * factorAt (i) * Layout::loadFrameValues (&drive[i / numChannels])).store (wet + i);
        }
        else
        {
            const auto driveLanes = Wide::broadcast (drive[0]);

            for (int i = 0; i < numChannels * run.length; i += Wide::size)
                LaneMath::tanhOfNumber (Wide::load (wet + i) * factorAt (i) * driveLanes).store (wet + i);
        }
    }

    //==============================================================================
    /** The filters after the clipper, in three groups of four stages (PedalFilterBank's order):
        group A steps the output low-pass at frame n - 5, the clipper's high-pass at n, its low
        shelf at n - 1 and its mid peak at n - 2; group B Bite's flat and boosted branches at n - 2
        and Tone's flat and dark low shelves at n - 3; group C Tone's three high shelves at n - 4
        and its bright low shelf at n - 3. Level follows the output low-pass. */
    template<typename Value, bool amountsMove>
    static void runPedalOutput (const ChainRun& run) noexcept
    {
        auto* wet = run.buffers.wet.data();
        const auto length = run.length;
        auto& groups = run.pedalFilters.template groups<Value>().afterClipper;
        LaneBiquad<Layout, Value> a (groups[0]), b (groups[1]), c (groups[2]);
        const Values<amountsMove> biteAmount (run.values.biteAmount), brightAmount (run.values.brightAmount),
            darkAmount (run.values.darkAmount), levelFactor (run.values.levelFactor);
        Slots outA, outB, outC;
        Frame bite, tone; // Bite's blend of frame n - 3 and Tone's of frame n - 5, from the step before

        runPipeline<5> (length, [&] (int n, auto isEdge) {
            const auto input = n < length ? Layout::loadFrame (wet + numChannels * n) : Frame();

            // A: Tone's blend and the new frame, then the clipper's high-pass and low
            // shelf outputs. C: Tone's flat and dark low shelves' outputs, the bright
            // low shelf's, and Bite's blend.
            const auto toneAndInput = Layout::template gather<0, 4, -1, -1> (Layout::inSlots (tone), Layout::inSlots (input));
            const auto inA = Layout::template gather<4, 5, 1, 2> (outA, toneAndInput);
            const auto brightAndBite = Layout::template gather<3, 3, 4, 4> (outC, Layout::inSlots (bite));
            const auto inC = Layout::template gather<2, 3, 4, 6> (outB, brightAndBite);

            outA = isEdge ? a.process (inA, Layout::slotMask (validBits (n, length, { 5, 0, 1, 2 }))) : a.process (inA);

            // B: the mid peak's output twice, then Bite's blend twice.
            const auto inB = Layout::template gather<3, 3, 4, 4> (outA, Layout::inSlots (bite));
            outB = isEdge ? b.process (inB, Layout::slotMask (validBits (n, length, { 2, 2, 3, 3 }))) : b.process (inB);
            outC = isEdge ? c.process (inC, Layout::slotMask (validBits (n, length, { 4, 4, 4, 3 }))) : c.process (inC);

            if (! isEdge || (n >= 5 && n - 5 < length))
                Layout::storeFrame (Layout::template slot<0> (outA) * levelFactor[n - 5], wet + numChannels * (n - 5));

            bite = crossfade (Layout::template slot<0> (outB), Layout::template slot<1> (outB), biteAmount[n - 2]);

            const auto flat = Layout::template slot<0> (outC), dark = Layout::template slot<1> (outC), bright = Layout::template slot<2> (outC);
            tone = flat + (bright - flat) * brightAmount[n - 4] + (dark - flat) * darkAmount[n - 4];
        });

        a.store (groups[0]);
        b.store (groups[1]);
        c.store (groups[2]);
    }

    //==============================================================================
    template<bool amountsMove, bool cutoffsMove>
    static void runTail (const ChainRun& run) noexcept
    {
        auto* wet = run.buffers.wet.data();
        const Values<amountsMove> placement (run.values.placement);

        // Frame by frame, where they run: the movable filters after the pedal; the output gain
        // and the limiter.
        forEachStretch<amountsMove> (
            run.length, [&] (int frame) { return placement.value (frame) > activeAmount; },
            [&] (int begin, int end, bool filtersActive) {
                if (filtersActive)
                    runOutputFilters<amountsMove, cutoffsMove> (run, begin, end);
            });

        if (run.limiter.isOn())
        {
            const Values<amountsMove> outputGain (run.values.outputGain);
            OutputLimiter::Lanes<Layout> limiter (run.limiter, run.linked);

            for (int i = 0; i < run.length; ++i)
                Layout::storeFrame (limiter.process (Layout::loadFrame (wet + numChannels * i) * outputGain[i]), wet + numChannels * i);

            limiter.store();
            runDelayAndMix<amountsMove, false> (run);
        }
        else
        {
            runDelayAndMix<amountsMove, true> (run);
        }
    }

    /** The movable filters after the pedal over a stretch of frames: the pair steps the
        high-pass at frame n and the low-pass at n - 1; the blend replaces the frame. */
    template<bool amountsMove, bool cutoffsMove>
    static void runOutputFilters (const ChainRun& run, int begin, int end) noexcept
    {
        auto* wet = run.buffers.wet.data();
        const Values<amountsMove> placement (run.values.placement);
        const PairCoefficients<cutoffsMove> coefficients (run.values);
        MovableFilterPair::Lanes<Layout> filters (run.postFilters);
        Frame previousInput, pairOutput;

        runPipeline<1> (end - begin, [&] (int n, auto isEdge) {
            const auto frame = begin + n;
            const auto input = frame < end ? Layout::loadFrame (wet + numChannels * frame) : Frame();
            const auto pairInput = Layout::twoSlots (input, pairOutput);
            const auto& c = coefficients.at (frame);
            pairOutput = isEdge ? filters.process (pairInput, c, Layout::twoSlotMask (validBits (n, end - begin, { 0, 1 })))
                                : filters.process (pairInput, c);

            if (n > 0)
                Layout::storeFrame (crossfade (previousInput, Layout::upperSlot (pairOutput), placement[frame - 1]), wet + numChannels * (frame - 1));

            previousInput = input;
        });

        filters.store (run.postFilters);
    }

    /** Channel by channel, many frames at once where the delay stands still: the output gain (when
        the limiter has not applied it), the delay with its polarity, the mix with the dry input,
        and the output peaks. */
    template<bool amountsMove, bool withOutputGain>
    static void runDelayAndMix (const ChainRun& run) noexcept
    {
        const Values<amountsMove, Wide> outputGain (run.values.outputGain), polarity (run.values.polarity), wetFactor (run.values.wetFactor);
        const auto& delay = run.values.delay;
        std::array<WetDelayLine::Channel<Wide>, 2> delayLines { { { run.delayLine, 0 }, { run.delayLine, (int) rightChannel } } };
        std::array<Wide, 2> peaks;

        for (auto& line : delayLines)
            line.setDelay (delay[0]);

        for (int i = 0; i < run.length; i += Wide::size)
        {
            const auto count = std::min (Wide::size, run.length - i);
            std::array<Wide, 2> wet;
            Layout::loadDeinterleaved (run.buffers.wet.data() + numChannels * i, wet[0], wet[1]);

            for (size_t ch = 0; ch < numChannels; ++ch)
            {
                auto& line = delayLines[ch];
                const auto x = withOutputGain ? wet[ch] * outputGain.from (i) : wet[ch];
                Wide delayed;

                if (count == Wide::size && ! delay.isMoving() && line.fitsLanes())
                {
                    delayed = line.processLanes (x);
                }
                else
                {
                    std::array<float, (size_t) Wide::size> frames;
                    x.store (frames.data());

                    for (int j = 0; j < count; ++j)
                    {
                        if (delay.isMoving())
                            line.setDelay (delay[i + j]);

                        frames[(size_t) j] = line.process (frames[(size_t) j]);
                    }

                    delayed = Wide::load (frames.data());
                }

                const auto dry = Wide::load (run.buffers.dry[ch].data() + i);
                const auto output = dry + (delayed * polarity.from (i) - dry) * wetFactor.from (i);
                peaks[ch] = Wide::max (peaks[ch], output.abs().finiteOrZero());
                storeOutput (output, run.output[ch] + i, count);
            }
        }

        for (size_t ch = 0; ch < numChannels; ++ch)
        {
            delayLines[ch].store();
            run.outputPeaks[ch] = std::max (run.outputPeaks[ch], largestLane (peaks[ch]));
        }
    }

    /** The first count lanes to a host channel. */
    static void storeOutput (Wide output, float* samples, int count) noexcept
    {
        if (count == Wide::size)
        {
            output.store (samples);
            return;
        }

        std::array<float, (size_t) Wide::size> lanes;
        output.store (lanes.data());
        std::copy (lanes.begin(), lanes.begin() + count, samples);
    }
};
