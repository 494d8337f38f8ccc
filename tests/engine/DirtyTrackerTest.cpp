/*
 * Exercises DirtyTracker against a real processor's parameter state: per slot it holds a baseline
 * of the tracked normalised values and a dirty flag. The tests move Drive directly, then ask the
 * tracker through parameterChanged, update or setSlot whether the active slot now differs from its
 * baseline. A suppression window and the active slot decide whether a change is judged at all. The
 * last test races a checking thread against baseline writes to show that a check overtaken by a
 * write never sets the flag.
 */
#include "BravikPorviscoAudioProcessor.h"
#include "DirtyTracker.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
// Members initialise in declaration order, so the processor exists before drive and tracker bind
// to its parameter state.
class DirtyTrackerTest : public ::testing::Test
{
protected:
    void setDrive (float normalised) { drive.setValue (normalised); }

    // Copies slot 0's current baseline and overwrites only Drive, so every other tracked value
    // stays as captured.
    DirtyTracker::Baseline baselineWithDrive (float normalised)
    {
        auto baseline = tracker.getBaseline (0);
        baseline[2] = normalised; // Drive is the third tracked parameter
        return baseline;
    }

    BravikPorviscoAudioProcessor processor;
    juce::RangedAudioParameter& drive = *processor.parameterState.getParameter ("ts9DriveKnob");
    DirtyTracker tracker { processor.parameterState };
};
} // namespace

TEST_F (DirtyTrackerTest, ABaselineMakesTheSlotCleanUntilAValueReadsDifferently)
{
    EXPECT_FALSE (tracker.update (0)); // no baseline yet: never dirty
    EXPECT_FALSE (tracker.isDirty (0));

    tracker.captureBaseline (0, 1000);
    EXPECT_TRUE (tracker.hasBaseline (0));
    EXPECT_FALSE (tracker.hasBaseline (1));
    // The captured baseline holds Drive's default normalised value, 0.5.
    EXPECT_FLOAT_EQ (tracker.getBaseline (0)[2], 0.5f);

    setDrive (0.6f);
    // parameterChanged returns true only when the flag flips; judging the same value again returns
    // false.
    EXPECT_TRUE (tracker.parameterChanged ("ts9DriveKnob", 2000));
    EXPECT_TRUE (tracker.isDirty (0));
    EXPECT_FALSE (tracker.parameterChanged ("ts9DriveKnob", 2000)); // no change of the flag

    setDrive (0.5f);
    // Back at the baseline value, update re-judges the slot and reports that the flag went from
    // dirty to clean.
    EXPECT_TRUE (tracker.update (0));
    EXPECT_FALSE (tracker.isDirty (0));

    // Values are compared at the parameter's displayed resolution: 0.5004 still reads like 0.5,
    // while 0.5006 does not.
    EXPECT_TRUE (tracker.paramValuesEquivalent ("ts9DriveKnob", 0.5f, 0.5004f));
    EXPECT_FALSE (tracker.paramValuesEquivalent ("ts9DriveKnob", 0.5f, 0.5006f));
}

TEST_F (DirtyTrackerTest, ChangesInsideTheSuppressionWindowAreNotJudged)
{
    tracker.captureBaseline (0, 1000);
    setDrive (0.9f);

    // Per the expectations, a change at 5100 falls inside the window and one at 5200 lies past it.
    tracker.dirtyCheckSuppressedUntil.open (5000);
    EXPECT_FALSE (tracker.parameterChanged ("ts9DriveKnob", 5100));
    EXPECT_FALSE (tracker.isDirty (0));

    EXPECT_TRUE (tracker.parameterChanged ("ts9DriveKnob", 5200)); // the window has ended
    EXPECT_TRUE (tracker.isDirty (0));
}

TEST_F (DirtyTrackerTest, OnlyTrackedChangesOfTheActiveSlotAreJudged)
{
    tracker.captureBaseline (0, 1000);
    tracker.captureBaseline (1, 1000);
    setDrive (0.9f);

    // bypassOn is not tracked, so its change is not judged even though Drive already differs from
    // the baseline.
    EXPECT_FALSE (tracker.parameterChanged ("bypassOn", 2000));
    EXPECT_FALSE (tracker.isDirty (0));

    // Once slot 1 is active, changes are judged against slot 1's baseline and only its flag moves.
    tracker.setActiveSlot (1);
    EXPECT_EQ (tracker.getActiveSlot(), 1);
    EXPECT_TRUE (tracker.parameterChanged ("ts9DriveKnob", 2000));
    EXPECT_TRUE (tracker.isDirty (1));
    EXPECT_FALSE (tracker.isDirty (0));
}

TEST_F (DirtyTrackerTest, SetSlotTakesFlagsAsGivenAndClampsTheBaseline)
{
    DirtyTracker::Baseline baseline {};
    baseline.fill (0.25f);
    baseline[0] = 3.0f;
    baseline[1] = -1.0f;
    baseline[3] = std::numeric_limits<float>::quiet_NaN();

    // setSlot takes the dirty and has-baseline flags as given, here dirty without a baseline; the
    // values are clamped to 0..1, and NaN becomes 0.
    tracker.setSlot (1, true, false, baseline);
    EXPECT_TRUE (tracker.isDirty (1));
    EXPECT_FALSE (tracker.hasBaseline (1));

    const auto stored = tracker.getBaseline (1);
    EXPECT_EQ (stored[0], 1.0f);
    EXPECT_EQ (stored[1], 0.0f);
    EXPECT_EQ (stored[2], 0.25f);
    EXPECT_EQ (stored[3], 0.0f);
}

TEST_F (DirtyTrackerTest, ACheckThatAWriteOvertakesNeverReachesTheFlag)
{
    // The "audio thread" judges the same, unchanged Drive over and over. The "message thread"
    // moves Drive and then gives the slot a baseline that matches it: right after that the slot
    // must read clean, whatever a check that began before the new baseline concluded.
    tracker.captureBaseline (0, 1000);
    // Tells the checking thread to stop before join, so the loop below ends first.
    std::atomic<bool> finished { false };

    std::thread checks ([&] {
        while (! finished)
            tracker.parameterChanged ("ts9DriveKnob", 2000);
    });

    int staleFlags = 0;

    for (int i = 0; i < 20000; ++i)
    {
        // Drive alternates between two values so every round really moves it.
        const auto value = (i % 2) == 0 ? 0.2f : 0.8f;
        setDrive (value);
        // The new baseline matches the Drive just written, so the slot must read clean right
        // after, whatever the other thread's check computed from older values.
        tracker.setSlot (0, false, true, baselineWithDrive (value));
        staleFlags += tracker.isDirty (0) ? 1 : 0;
    }

    finished = true;
    checks.join();
    // Any stale flag means a check finished after setSlot and overwrote the clean result.
    EXPECT_EQ (staleFlags, 0);
}
