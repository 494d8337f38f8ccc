#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** A level meter: a rounded white bar rising from the bottom of a dark slot, red where it reaches
    into the top 16 pixels, smoothed with a 50 ms attack and a 200 ms release.

    It shows what its level source returns (0..1) and runs no timer: the owner calls tick, which
    reads the kit's clock (AnimationClock) and the sources. While an activity source says no audio
    is running, a level of at most 0.0005 counts as silence from the third such tick on. The
    sources are called on the message thread only; they must read their values without locks
    (atomics), and the owner clears them before what they read goes away.
*/
class SimpleVUMeter : public juce::Component
{
public:
    static constexpr float attackSeconds = 0.05f;
    static constexpr float releaseSeconds = 0.2f;
    static constexpr float maxTickSeconds = 0.25f;
    static constexpr float silenceFloor = 0.0005f;
    static constexpr int silentTicksBeforeZero = 3;
    static constexpr float redZoneHeight = 16.0f;

    SimpleVUMeter();

    /** Starts showing the level source (and, when given, gating by the activity source) from zero. */
    void setSources (std::function<float()> level, std::function<bool()> active);

    /** Drops both sources; the meter then stands still until setSources. */
    void clearSources();

    /** One smoothing step over the time since the last tick (at most 0.25 s). */
    void tick();

    /** The level read at the last tick, after the silence gate. */
    float getGatedLevel() const noexcept { return rawLevel; }

    /** The smoothed level that is drawn, 0..1. */
    float getShownLevel() const noexcept { return shownLevel; }

    void paint (juce::Graphics& g) override;

private:
    void repaintOnMessageThread();
    float readGatedLevel();

    std::function<float()> levelSource;
    std::function<bool()> activeSource;
    juce::uint32 lastTickMs = 0;
    int silenceCount = silentTicksBeforeZero;
    float rawLevel = 0.0f;
    float shownLevel = 0.0f;
    float lastPaintedLevel = -1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SimpleVUMeter)
};
