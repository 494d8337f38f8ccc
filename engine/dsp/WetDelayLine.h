#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <vector>

/** The short delay of the wet path: a fractional delay with linear interpolation per channel.
    Each channel computes exactly what juce::dsp::DelayLine<float, Linear> computes for
    pushSample followed by popSample with the delay, but inline: JUCE's is compiled out of line
    and spends two integer divisions and a floor on every call.

    Each channel keeps its samples in a ring of its own, oldest first, and every sample once more
    one length further on, so that a read never wraps: while a run's delay stands still, a
    register of lanes of frames goes in and comes out at once.
*/
class WetDelayLine
{
public:
    WetDelayLine() = default;

    /** Allocates: call from prepareToPlay only. */
    void prepare (int maximumDelaySamples)
    {
        // JUCE's buffer length for that maximum.
        size = std::max (4, maximumDelaySamples + 1);

        for (auto& ring : rings)
            ring.assign (2 * (size_t) size, 0.0f);

        reset();
    }

    void reset() noexcept
    {
        for (auto& ring : rings)
            std::fill (ring.begin(), ring.end(), 0.0f);

        positions = {};
    }

    /** One channel of the line for one run, in the lanes of a lane type; its place is written back
        by store. */
    template<typename Lanes>
    class Channel
    {
    public:
        Channel (WetDelayLine& lineToUse, int channelToUse) noexcept
            : line (lineToUse), channel ((size_t) channelToUse), ring (line.rings[channel].data()), position (line.positions[channel])
        {
        }

        void store() noexcept { line.positions[channel] = position; }

        /** The delay of the following frames in samples, 0 up to the maximum. */
        void setDelay (float delaySamples) noexcept
        {
            // JUCE floors the delay; for a delay that is never negative, truncating is the same.
            whole = (int) delaySamples;
            fraction = delaySamples - (float) whole;
            fractionLanes = Lanes::broadcast (fraction);
        }

        /** True when the next Lanes::size frames fit before the ring's end, for processLanes. */
        bool fitsLanes() const noexcept { return position + Lanes::size <= line.size; }

        /** Pushes one frame and returns the delayed one. */
        float process (float input) noexcept
        {
            ring[position] = ring[position + line.size] = input;
            const auto* newest = ring + position + line.size - whole;
            position = position + 1 == line.size ? 0 : position + 1;
            return newest[0] + fraction * (newest[-1] - newest[0]);
        }

        /** Pushes Lanes::size frames and returns them delayed. */
        Lanes processLanes (Lanes input) noexcept
        {
            input.store (ring + position);
            input.store (ring + position + line.size);
            const auto* newest = ring + position + line.size - whole;
            position += Lanes::size;

            if (position == line.size)
                position = 0;

            const auto first = Lanes::load (newest), second = Lanes::load (newest - 1);
            return first + fractionLanes * (second - first);
        }

    private:
        WetDelayLine& line;
        const size_t channel;
        float* const ring;
        int position, whole = 0;
        float fraction = 0.0f;
        Lanes fractionLanes;
    };

private:
    std::array<std::vector<float>, 2> rings;
    std::array<int, 2> positions {};
    int size = 4;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WetDelayLine)
};
