#pragma once

#include "ChannelGains.h"

/** The output limiter: holds peaks under -0.01 dBFS with an instant attack and a release of
    150 ms ("Safe") or 10 ms ("Aggro"), then clips at -0.003 dBFS so nothing above can pass.
    Mode 0 ("Off") passes samples untouched. Call reset from prepareToPlay, setMode once per
    block, then process for every sample frame.
*/
class OutputLimiter
{
public:
    static constexpr int off = 0, safe = 1, aggro = 2;

    void reset (double sampleRate, int mode) noexcept
    {
        gains.reset();
        applyMode (sampleRate, mode);
    }

    /** Recomputes the release only when the mode differs from the one it belongs to. */
    void setMode (double sampleRate, int mode) noexcept
    {
        if (mode != limiterMode)
            applyMode (sampleRate, mode);
    }

    bool isOn() const noexcept { return limiterMode != off; }

    /** The limiter in the frames of a lane layout, for one run: the gains and the coefficients in
        lanes; the gains are written back by store. */
    template<typename Layout>
    class Lanes
    {
    public:
        using Frame = typename Layout::Frame;

        Lanes (OutputLimiter& limiterToUse, bool isLinked) noexcept
            : limiter (limiterToUse),
              linked (isLinked),
              gains (limiter.gains.template lanes<Layout> (linked)),
              ceilingLanes (Frame::broadcast (ceiling)),
              clipLanes (Frame::broadcast (clipLevel)),
              minusClipLanes (Frame::broadcast (-clipLevel)),
              one (Frame::broadcast (1.0f)),
              release (Frame::broadcast (limiter.limiterRelease)),
              complement (Frame::broadcast (1.0f - limiter.limiterRelease))
        {
        }

        void store() noexcept { limiter.gains.template keep<Layout> (gains, linked); }

        /** One frame through the limiter. Linked, both channels follow the louder one. */
        Frame process (Frame frame) noexcept
        {
            const auto magnitudes = frame.abs();
            const auto peaks = linked ? Frame::max (magnitudes.template shuffled<0, 0, 0, 0>(), magnitudes.template shuffled<1, 1, 1, 1>()) : magnitudes;
            const auto targets = Frame::select (Frame::greater (peaks, ceilingLanes), ceilingLanes / peaks, one);

            // Down at once, back up with the release.
            gains = Frame::select (Frame::greater (gains, targets), targets, release * gains + complement * targets);

            return Frame::clamp (frame * gains, minusClipLanes, clipLanes);
        }

    private:
        OutputLimiter& limiter;
        const bool linked;
        Frame gains;
        const Frame ceilingLanes, clipLanes, minusClipLanes, one, release, complement;
    };

    // Defined out of line, so that every lane build reads the one pair computed at start-up.
    static const float ceiling, clipLevel;

    ChannelGains gains;
    float limiterRelease = 0.0f;
    int limiterMode = -1;

private:
    void applyMode (double sampleRate, int mode) noexcept
    {
        const auto seconds = mode == aggro ? 0.01f : 0.15f;
        limiterRelease = std::exp (-1.0f / ((float) sampleRate * seconds));
        limiterMode = mode;
    }
};
