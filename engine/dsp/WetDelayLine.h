#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <vector>

/** The short delay of the wet path: a fractional delay with linear interpolation per channel.
    Each channel computes exactly what juce::dsp::DelayLine<float, Linear> computes for
    pushSample followed by popSample with the delay, but inline: JUCE's is compiled out of line
    and spends two integer divisions and a floor on every call.

    The channels' samples lie side by side, so that while both channels move together (always,
    unless a one-channel block came between) a frame is written and read in lanes at once.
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

        // Every frame is also kept one length further on, so a read never wraps.
        frames.assign (2 * 2 * (size_t) size, 0.0f);
        reset();
    }

    void reset() noexcept
    {
        std::fill (frames.begin(), frames.end(), 0.0f);
        positions = {};
    }

    /** True when both channels stand at the same place, so that a stereo frame can take
        Lanes::processInStep. Only a block of one channel sets them apart. */
    bool areChannelsInStep() const noexcept { return positions[0] == positions[1]; }

    /** The line in the frames of a lane layout, for one run; its places are written back by store. */
    template<typename Layout>
    class Lanes
    {
    public:
        using Frame = typename Layout::Frame;

        explicit Lanes (WetDelayLine& lineToUse) noexcept : line (lineToUse), positions (line.positions) {}

        void store() noexcept { line.positions = positions; }

        /** The delay of the following frames in samples, 0 up to the maximum. */
        void setDelay (float delaySamples) noexcept
        {
            // JUCE floors the delay; for a delay that is never negative, truncating is the same.
            whole = (int) delaySamples;
            fraction = delaySamples - (float) whole;
            fractionLanes = Frame::broadcast (fraction);
        }

        /** Pushes one frame of two channels in step and returns the delayed frame. */
        Frame processInStep (Frame input) noexcept
        {
            auto* frame = line.frames.data() + 2 * positions[0];
            Layout::storeFrame (input, frame);
            Layout::storeFrame (input, frame + 2 * line.size);
            positions[0] = positions[1] = previous (positions[0]);

            const auto* read = frame + 2 * whole;
            const auto first = Layout::loadFrame (read), second = Layout::loadFrame (read + 2);
            return first + fractionLanes * (second - first);
        }

        /** Pushes one frame, each channel at its own place, and returns the delayed frame. */
        Frame process (Frame input) noexcept
        {
            float delayed[2] {};

            for (int channel = 0; channel < Layout::channels; ++channel)
            {
                auto& position = positions[(size_t) channel];
                auto* sample = line.frames.data() + 2 * position + channel;
                sample[0] = sample[2 * line.size] = input.lane (channel);
                position = previous (position);

                const auto* read = sample + 2 * whole;
                delayed[channel] = read[0] + fraction * (read[2] - read[0]);
            }

            return Layout::loadFrame (delayed);
        }

    private:
        int previous (int position) const noexcept { return (position == 0 ? line.size : position) - 1; }

        WetDelayLine& line;
        std::array<int, 2> positions;
        int whole = 0;
        float fraction = 0.0f;
        Frame fractionLanes;
    };

private:
    std::vector<float> frames;
    std::array<int, 2> positions {};
    int size = 4;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WetDelayLine)
};
