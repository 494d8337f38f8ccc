/*
 * Turns a polled level into a smoothed bar. tick reads the sources, gates out leftover level while
 * the host is inactive, eases shownLevel toward the result with one-pole smoothing, and repaints
 * only on a visible change. paint draws shownLevel alone. setSources and clearSources reset the
 * gate and the repaint state that tick shares.
 */
#include "SimpleVUMeter.h"

#include "AnimationClock.h"
#include "lookandfeel/Palette.h"

namespace
{
constexpr float cornerSize = 3.0f;

// Steps smaller than this fraction of the height are not worth a repaint.
constexpr float repaintStep = 0.002f;
} // namespace

SimpleVUMeter::SimpleVUMeter()
    : lastTickMs (AnimationClock::now())
{
    // A pure display: see-through, and it never takes clicks or focus.
    setOpaque (false);
    setInterceptsMouseClicks (false, false);
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
}

void SimpleVUMeter::setSources (std::function<float()> level, std::function<bool()> active)
{
    levelSource = std::move (level);
    activeSource = std::move (active);
    lastTickMs = AnimationClock::now();
    // A full silence count closes the gate at once, so an inactive, quiet source shows zero from
    // the first tick.
    silenceCount = silentTicksBeforeZero;
    rawLevel = 0.0f;
    shownLevel = 0.0f;
    // -1 is below any level, so the next tick always repaints.
    lastPaintedLevel = -1.0f;
    repaintOnMessageThread();
}

void SimpleVUMeter::clearSources()
{
    levelSource = nullptr;
    activeSource = nullptr;
    rawLevel = 0.0f;
    // shownLevel is kept, so the bar stays frozen where it was.
    lastPaintedLevel = -1.0f;
    lastTickMs = 0;
    silenceCount = silentTicksBeforeZero;
    repaintOnMessageThread();
}

void SimpleVUMeter::repaintOnMessageThread()
{
    // From any other thread the repaint is skipped.
    if (juce::MessageManager::existsAndIsCurrentThread())
        repaint();
}

//==============================================================================
void SimpleVUMeter::tick()
{
    if (levelSource == nullptr)
        return;

    const auto now = AnimationClock::now();

    // A hidden meter keeps only its time stamp current, so its first tick once shown is short.
    if (! isVisible())
    {
        lastTickMs = now;
        return;
    }

    // A stamp of 0 counts as no previous tick and gives one 30 Hz frame. Example: a dt of 1/30 s
    // gives k of about 0.49 when rising (50 ms) and 0.15 when falling (200 ms).
    const auto dt = juce::jlimit (0.0f, maxTickSeconds, lastTickMs != 0 ? (float) (now - lastTickMs) * 0.001f : 1.0f / 30.0f);
    lastTickMs = now;

    const auto level = readGatedLevel();
    rawLevel = level;

    const auto timeConstant = level > shownLevel ? attackSeconds : releaseSeconds;
    const auto k = 1.0f - std::exp (-dt / timeConstant);
    const auto step = std::isfinite (k) ? juce::jlimit (0.0f, 1.0f, k) : 1.0f;
    const auto smoothed = shownLevel + (level - shownLevel) * step;
    shownLevel = std::isfinite (smoothed) ? juce::jlimit (0.0f, 1.0f, smoothed) : 0.0f;

    // paint draws nothing at or below the floor, so crossing it forces a repaint however small the
    // step.
    const auto crossedFloor = (shownLevel > silenceFloor) != (lastPaintedLevel > silenceFloor);

    if (crossedFloor || std::abs (shownLevel - lastPaintedLevel) >= repaintStep)
    {
        lastPaintedLevel = shownLevel;
        repaint();
    }
}

float SimpleVUMeter::readGatedLevel()
{
    auto level = levelSource();

    if (! std::isfinite (level) || level < 0.0f)
        level = 0.0f;

    level = juce::jmin (level, 1.0f);

    if (activeSource == nullptr)
    {
        silenceCount = 0;
        return level;
    }

    // A stopped host may leave a last trace of level behind: after a few quiet ticks it is silence.
    if (! activeSource() && level <= silenceFloor)
    {
        // Once the count has been reset to 0, the first two quiet inactive ticks still pass the
        // level and the third returns 0.
        silenceCount = juce::jmin (silentTicksBeforeZero, silenceCount + 1);
        return silenceCount >= silentTicksBeforeZero ? 0.0f : level;
    }

    silenceCount = 0;
    return level;
}

//==============================================================================
void SimpleVUMeter::paint (juce::Graphics& g)
{
    const auto width = (float) getWidth();
    const auto height = (float) getHeight();

    g.setColour (colourCharcoal());
    g.fillRoundedRectangle (0.0f, 0.0f, width, height, cornerSize);

    const auto barHeight = height * shownLevel;

    if (shownLevel <= silenceFloor || barHeight <= 0.5f)
        return;

    const juce::Rectangle<float> barArea (0.0f, height - barHeight, width, barHeight);
    juce::Path bar;
    bar.addRoundedRectangle (barArea, cornerSize);

    // Example: a height of 100 and a level of 0.9 put the top at y 10, inside the 16-pixel red
    // zone, so the split path below is drawn.
    if (barArea.getY() >= redZoneHeight)
    {
        g.setColour (juce::Colours::white);
        g.fillPath (bar);
        return;
    }

    // The whole rounded path is filled twice under different clips, so both colours keep the bar's
    // rounded ends.
    const auto redRows = (int) redZoneHeight;
    {
        const juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (barArea.getSmallestIntegerContainer());
        g.reduceClipRegion (0, 0, getWidth(), redRows);
        g.setColour (colourMeterRed());
        g.fillPath (bar);
    }
    {
        const juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (0, redRows, getWidth(), juce::jmax (0, getHeight() - redRows));
        g.setColour (juce::Colours::white);
        g.fillPath (bar);
    }
}
