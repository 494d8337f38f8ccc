/*
 * Tests ParameterWrites, which writes plain values to the processor's parameters inside host
 * gestures and ties the millisecond delay field to its parameter. A HostRecord lists the begin,
 * value and end notifications a parameter sends, and plainValue reads back what the processor
 * holds. The manual clock lets a test drive the field's polling step by step.
 */
#include "ParameterWrites.h"

#include "AnimationClock.h"
#include "EditorTestSupport.h"
#include "MsDelayForPhaseControl.h"
#include "SyntheticMouse.h"

#include <gtest/gtest.h>

using EditorTestSupport::HostRecord;
using EditorTestSupport::plainValue;

namespace
{
class ParameterWritesTest : public ::testing::Test
{
protected:
    juce::RangedAudioParameter& parameter (const char* id) { return *processor.parameterState.getParameter (id); }

    /** The clock moves past the field's poll interval, then the field's owner ticks it. */
    void pollAfter (MsDelayForPhaseControl& field)
    {
        // The field reads its parameter again only when it is ticked with a time past its
        // interval, so both steps are needed before its text can change.
        clock.advance (33);
        field.tick (AnimationClock::now());
    }

    AnimationClock::Manual clock { 1000 };
    BravikPorviscoAudioProcessor processor;
};
} // namespace

TEST_F (ParameterWritesTest, ACompleteGestureSetsThePlainValueInsideOneGesture)
{
    const std::tuple<const char*, float, float> cases[] = {
        { "bypassOn", 1.0f, 1.0f },
        { "limiterButton", 2.0f, 2.0f },
        { "hpfHz", 250.0f, 250.0f },
        { "msDelayForPhase", 9.0f, 6.0f }, // held to the parameter's range
    };

    for (const auto& [id, value, expected] : cases)
    {
        SCOPED_TRACE (id);
        // A fresh record for each case means the expected log is exactly one begin, one value and
        // one end for this write alone.
        HostRecord host (parameter (id));
        ParameterWrites::setAsCompleteGesture (&parameter (id), value);

        EXPECT_EQ (host.entries.joinIntoString (" "), "begin value end");
        EXPECT_NEAR (plainValue (processor, id), expected, 1.0e-3f);
    }
}

TEST_F (ParameterWritesTest, TheDelayFieldWritesItsParameterInMillisecondsAndFollowsIt)
{
    auto& delay = parameter ("msDelayForPhase");
    MsDelayForPhaseControl field;
    field.setSize (60, 32);
    ParameterWrites::connectDelayControl (field, &delay);

    // 75 pixels up from 0: 0.6 ms, one gesture from press to release.
    HostRecord host (delay);
    SyntheticMouse mouse (field);
    mouse.press ({ 30.0f, 16.0f });
    // From y 16 to y -59 is 75 pixels, and 0.6 ms over 75 pixels is 0.008 ms a pixel.
    mouse.drag ({ 30.0f, -59.0f });
    mouse.release ({ 30.0f, -59.0f });

    EXPECT_NEAR (plainValue (processor, "msDelayForPhase"), 0.6f, 1.0e-4f);
    EXPECT_EQ (host.count ("begin"), 1);
    EXPECT_EQ (host.count ("end"), 1);
    // However many value writes the drag sends, they must all fall between the single begin and
    // the single end.
    EXPECT_EQ (host.entries[0], "begin");
    EXPECT_EQ (host.entries[host.entries.size() - 1], "end");

    // A value set from outside the field shows in its text only after the next poll.
    EditorTestSupport::setPlain (processor, "msDelayForPhase", 4.25f);
    pollAfter (field);
    EXPECT_EQ (field.getValueText(), "4.25ms");
}

TEST_F (ParameterWritesTest, WithoutItsParameterTheDelayFieldReadsZeroAndNothingIsWritten)
{
    MsDelayForPhaseControl field;
    // With no parameter the field shows zero, and it still shows zero after its own edit and a
    // poll.
    ParameterWrites::connectDelayControl (field, nullptr);
    EXPECT_EQ (field.getValueText(), "0.00ms");

    field.setValueMs (2.5f);
    pollAfter (field);
    EXPECT_EQ (field.getValueText(), "0.00ms");

    // Passes only if a null parameter is ignored: there is nothing to check afterwards.
    ParameterWrites::setAsCompleteGesture (nullptr, 1.0f);
}
