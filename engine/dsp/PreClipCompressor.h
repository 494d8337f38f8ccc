#pragma once

#include "ChannelGains.h"
#include "lanes/LaneMath.h"
#include "lanes/LaneMathPow.h"

/** The compressor in front of the pedal's clipper: 3:1 above a threshold that the Drive knob
    lowers from -3 to -8 dBFS, 5 ms attack, 200 ms release, and a make-up gain of 0..+5 dB.
    It detects the instantaneous sample level. Call reset from prepareToPlay and setDrive once
    per block.

    It runs a run of frames in two steps in the lanes of a layout: the targets of all frames at
    once (they depend on the frames alone), then the gains frame by frame (follow).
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
        threshold = LaneMath::pow (10.0f, (-3.0f - 5.0f * v) * 0.05f);
        inverseThreshold = 1.0f / std::max (levelFloor, threshold);
        makeUp = LaneMath::pow (10.0f, 5.0f * v * 0.05f);
    }

    /** The gain each sample's level asks for, for numFrames frames of the layout's channels: 1 up
        to the threshold, (level / threshold)^(-2/3) above it. Linked, both channels take the louder
        one's level (worked out once per frame). The arrays hold whole registers of the layout's
        widest lanes. Returns false when every target is 1. */
    template<typename Layout>
    bool findTargets (const float* frames, float* targets, int numFrames, bool linked) const noexcept
    {
        using Wide = typename Layout::Wide;
        auto anyAbove = false;

        if constexpr (Layout::channels == 2)
        {
            if (linked)
            {
                for (int i = 0; i < 2 * numFrames; i += 2 * Wide::size)
                {
                    const auto first = Wide::load (frames + i).abs(), second = Wide::load (frames + i + Wide::size).abs();
                    const auto louder = Layout::firstOfEachFrame (Wide::max (first, first.swappedAdjacent()), Wide::max (second, second.swappedAdjacent()));
                    Wide firstTargets, secondTargets;
                    Layout::toEachFrame (targetsFor (louder, anyAbove), firstTargets, secondTargets);
                    firstTargets.store (targets + i);
                    secondTargets.store (targets + i + Wide::size);
                }

                return anyAbove;
            }
        }

        for (int i = 0; i < numFrames * Layout::channels; i += Wide::size)
            targetsFor (Wide::load (frames + i).abs(), anyAbove).store (targets + i);

        return anyAbove;
    }

    /** The gains' recursion in the frames of a lane layout, for one run: the gains and the
        coefficients in lanes; the gains are written back by store. */
    template<typename Layout>
    class Lanes
    {
    public:
        using Frame = typename Layout::Frame;

        Lanes (PreClipCompressor& compressorToUse, bool isLinked) noexcept
            : compressor (compressorToUse),
              linked (isLinked),
              gains (compressor.gains.template lanes<Layout> (linked)),
              attack (Frame::broadcast (compressor.compAttack)),
              release (Frame::broadcast (compressor.compRelease)),
              one (Frame::broadcast (1.0f)),
              releaseComplement (one - release),
              makeUp (Frame::broadcast (compressor.makeUp))
        {
        }

        void store() noexcept { compressor.gains.template keep<Layout> (gains, linked); }

        /** Moves the gains one frame towards their targets (fast down, slowly up) and returns the
            frame's factor: the gain with the make-up. */
        Frame follow (Frame targets) noexcept
        {
            const auto coefficient = Frame::select (Frame::greater (gains, targets), attack, release);
            gains = gains * coefficient + (one - coefficient) * targets;
            return gains * makeUp;
        }

        /** follow for targets of 1, when no level is above the threshold. As a gain is never above
            1, it always takes the release then, and (1 - release) x 1 is 1 - release. */
        Frame recover() noexcept
        {
            gains = gains * release + releaseComplement;
            return gains * makeUp;
        }

    private:
        PreClipCompressor& compressor;
        const bool linked;
        Frame gains;
        const Frame attack, release, one, releaseComplement, makeUp;
    };

    float getMakeUp() const noexcept { return makeUp; }

    ChannelGains gains;
    float compAttack = 0.0f, compRelease = 0.0f;

private:
    static constexpr float levelFloor = 1.0e-12f;

    /** The targets of the levels in some lanes; sets anyAbove where one is below 1. */
    template<typename Wide>
    PORVISCO_LANE_INLINE Wide targetsFor (Wide levels, bool& anyAbove) const noexcept
    {
        const auto one = Wide::broadcast (1.0f);
        const auto floored = Wide::max (levels, Wide::broadcast (levelFloor));
        const auto above = Wide::greater (floored, Wide::broadcast (threshold));

        if (Wide::maskBits (above) == 0)
            return one;

        // Above the threshold the level over it is at least 1, however its two roundings fall,
        // and so is its square.
        anyAbove = true;
        const auto relative = floored * Wide::broadcast (inverseThreshold);
        const auto curve = Wide::clamp (one / LaneMath::cbrtOfAtLeastOne (relative * relative), Wide::broadcast (0.0f), one);
        return Wide::select (above, curve, one);
    }

    float threshold = 1.0f, inverseThreshold = 1.0f, makeUp = 1.0f;
};
