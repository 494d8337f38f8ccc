#pragma once

#include "ChannelGains.h"
#include "lanes/LaneMath.h"

/** The compressor in front of the pedal's clipper: 3:1 above a threshold that the Drive knob
    lowers from -3 to -8 dBFS, 5 ms attack, 200 ms release, and a make-up gain of 0..+5 dB.
    It detects the instantaneous sample level. Call reset from prepareToPlay and setDrive once
    per block. A frame's two channels run in the first two lanes, with the gains of
    ChannelGains::lanes: targetGains, then follow.
*/
class PreClipCompressor
{
public:
    void reset (double sampleRate) noexcept
    {
        gains.reset();
        compAttack = (float) std::exp (-1.0 / (sampleRate * 0.005));
        compRelease = (float) std::exp (-1.0 / (sampleRate * 0.2));
    }

    /** v is the Drive knob scaled to 0..1. */
    void setDrive (float v) noexcept
    {
        threshold = std::pow (10.0f, (-3.0f - 5.0f * v) * 0.05f);
        inverseThreshold = 1.0f / std::max (levelFloor, threshold);
        makeUp = std::pow (10.0f, 5.0f * v * 0.05f);
    }

    /** The gain each channel's level asks for: 1 up to the threshold, (level / threshold)^(-2/3)
        above it. Linked, both lanes take the louder channel's level; without a right channel
        the right lane asks for 1. */
    FloatLanes targetGains (FloatLanes frame, bool rightPresent, bool linked) const noexcept
    {
        const auto magnitudes = frame.abs();
        const auto thresholdLanes = FloatLanes::broadcast (threshold);
        const auto channelLanes = rightPresent ? 3 : 1;

        // A level is the louder channel or the floor, so none is above the threshold unless a
        // channel is: most frames end here.
        if ((FloatLanes::greaterLanes (magnitudes, thresholdLanes) & channelLanes) == 0)
            return FloatLanes::broadcast (1.0f);

        const auto louder = linked ? FloatLanes::max (magnitudes.firstEverywhere(), magnitudes.secondEverywhere()) : magnitudes;
        const auto levels = FloatLanes::max (louder, FloatLanes::broadcast (levelFloor));
        const auto above = FloatLanes::greaterLanes (levels, thresholdLanes) & (linked ? 1 : channelLanes);
        const auto left = (above & 1) != 0 ? targetAbove (levels.first()) : 1.0f;

        return linked ? FloatLanes::broadcast (left)
                      : FloatLanes::pair (left, (above & 2) != 0 ? targetAbove (levels.second()) : 1.0f);
    }

    /** Moves the gains one frame towards their targets (fast down, slowly up) and returns the
        frame's factor: the gain with the make-up. */
    FloatLanes follow (FloatLanes& gainLanes, FloatLanes targets) const noexcept
    {
        const auto coefficient = FloatLanes::selectGreater (gainLanes, targets, FloatLanes::broadcast (compAttack), FloatLanes::broadcast (compRelease));
        gainLanes = gainLanes * coefficient + (FloatLanes::broadcast (1.0f) - coefficient) * targets;
        return gainLanes * FloatLanes::broadcast (makeUp);
    }

    ChannelGains gains;
    float compAttack = 0.0f, compRelease = 0.0f;

private:
    static constexpr float levelFloor = 1.0e-12f;

    float threshold = 1.0f, inverseThreshold = 1.0f, makeUp = 1.0f;

    float targetAbove (float level) const noexcept
    {
        const auto relative = level * inverseThreshold;
        return std::clamp (1.0f / LaneMath::cbrt (relative * relative), 0.0f, 1.0f);
    }
};
