/*
 * Tests AAX_CParameter<float> against a fixture host. A parameter without an automation delegate
 * stores each value at once. With a delegate it only asks the host (touch, set, release) and
 * stores what the host then confirms through UpdateNormalizedValue, echoing it as the current
 * value. The tests also cover range limits, refusal of non-finite input, steps, shortened names,
 * identifiers, text conversion, taper and display changes, and registration. Each test installs a
 * RecordingHostServices to count assertion reports, and takeEvents empties the recorded automation
 * events so each check sees only what its own calls caused.
 */
#include "AAX_CParameter.h"

#include "AAX_CLinearTaperDelegate.h"
#include "AAX_CNumberDisplayDelegate.h"
#include "AAX_VAutomationDelegate.h"
#include "FakeHostFixture.h"
#include "RecordingHostServices.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace
{
using Event = FakeAutomationDelegate::Event;
using Parameter = AAX_CParameter<float>;

constexpr auto infinity = std::numeric_limits<double>::infinity();
constexpr auto notANumber = std::numeric_limits<double>::quiet_NaN();

std::unique_ptr<Parameter> makeParameter (AAX_CParamID identifier = "gain", float defaultValue = 0.5f, float minValue = 0.0f, float maxValue = 1.0f)
{
    return std::make_unique<Parameter> (identifier, AAX_CString ("Gain Amount!"), defaultValue,
                                        AAX_CLinearTaperDelegate<float, 0> (minValue, maxValue),
                                        AAX_CNumberDisplayDelegate<float, 3>(), true);
}

/** A parameter on a fake host's automation, reached through the real automation wrapper, and
    the host-services object that receives its assertion reports. */
class AAX_CParameterTest : public FakeHostFixture
{
protected:
    // The parameter is deleted before the delegate so its unregistration still reaches the host,
    // and both go before the host fixture is torn down.
    void TearDown() override
    {
        parameter.reset();
        automation.reset();
        FakeHostFixture::TearDown();
    }

    std::vector<Event> takeEvents()
    {
        // std::exchange returns the recorded events and leaves the list empty in the same step.
        return std::exchange (host.automation.events, {});
    }

    RecordingHostServices hostServices;
    // Declared after hostServices, so it is built after it and destroyed before it, as members are
    // destroyed in reverse order.
    ScopedHostServices installed { hostServices };
    std::unique_ptr<AAX_VAutomationDelegate> automation = std::make_unique<AAX_VAutomationDelegate> (host.unknown());
    std::unique_ptr<Parameter> parameter = makeParameter();
};

std::string textOf (const AAX_CString& text)
{
    // Copies into a std::string so gtest compares the contents rather than the pointers.
    return text.Get();
}
} // namespace

TEST_F (AAX_CParameterTest, StartsAtItsDefaultWith128StepsAndTellsTheHostNothingUntilItHasADelegate)
{
    EXPECT_EQ (parameter->GetNumberOfSteps(), 128u);
    EXPECT_EQ (parameter->GetType(), 1);
    EXPECT_EQ (parameter->GetOrientation(), 0);
    // On the 0-to-1 taper the default 0.5 is also the normalized value and the normalized default.
    EXPECT_EQ (parameter->GetValue(), 0.5f);
    EXPECT_EQ (parameter->GetNormalizedValue(), 0.5);
    EXPECT_EQ (parameter->GetNormalizedDefaultValue(), 0.5);
    EXPECT_STREQ (parameter->Identifier(), "gain");
    EXPECT_EQ (textOf (parameter->Name()), "Gain Amount!");
    EXPECT_TRUE (parameter->Automatable());
    // Without a delegate nothing is registered, and a valid construction raises no assertion
    // report.
    EXPECT_TRUE (host.automation.events.empty());
    EXPECT_TRUE (hostServices.assertReports.empty());

    // The notice of the construction is spent: the default confirmed again is no change.
    parameter->SetAutomationDelegate (automation.get());
    parameter->UpdateNormalizedValue (0.5);
    EXPECT_EQ (takeEvents(), (std::vector<Event> { { "register", "gain", 0.0 } }));
}

TEST_F (AAX_CParameterTest, WithoutADelegateAValueIsStoredAtOnceWithinTheRange)
{
    // Without a delegate the taper limits the request before it is stored: 1.7 becomes the upper
    // bound 1.0 and -0.2 the lower bound 0.0.
    for (const auto& [requested, stored] : { std::pair { 0.25, 0.25f }, { 1.7, 1.0f }, { -0.2, 0.0f } })
    {
        parameter->SetNormalizedValue (requested);
        EXPECT_EQ (parameter->GetValue(), stored) << requested;
    }
}

TEST_F (AAX_CParameterTest, WithADelegateAValueIsRequestedThenStoredWhenTheHostConfirmsIt)
{
    parameter->SetAutomationDelegate (automation.get());
    // Discard the registration event so only the set sequence is compared.
    takeEvents();

    parameter->SetNormalizedValue (0.25);
    // Still the old value: with a delegate, SetNormalizedValue only asks the host, wrapping the
    // set in touch and release.
    EXPECT_EQ (parameter->GetValue(), 0.5f);
    EXPECT_EQ (takeEvents(), (std::vector<Event> { { "touch", "gain", 0.0 }, { "set", "gain", 0.25 }, { "release", "gain", 0.0 } }));

    // The host's confirmation is what stores the value, and it is reported back as current.
    parameter->UpdateNormalizedValue (0.25);
    EXPECT_EQ (parameter->GetValue(), 0.25f);
    EXPECT_EQ (takeEvents(), (std::vector<Event> { { "current", "gain", 0.25 } }));

    // A second confirmation of the same value is no change and sends nothing.
    parameter->UpdateNormalizedValue (0.25);
    EXPECT_TRUE (takeEvents().empty());
}

TEST_F (AAX_CParameterTest, AValueIsEchoedToTheHostAsReceivedUnlessItWasLimitedOnTheWayIn)
{
    parameter->SetAutomationDelegate (automation.get());
    takeEvents();

    // 0.7 is stored as the float 0.69999998807907104; the host must not hear that as a change.
    parameter->UpdateNormalizedValue (0.7);
    EXPECT_EQ (parameter->GetValue(), 0.7f);
    EXPECT_EQ (takeEvents(), (std::vector<Event> { { "current", "gain", 0.7 } }));

    // 1.7 is limited on the way in, so the echo carries the limited 1.0 rather than what was
    // received.
    parameter->UpdateNormalizedValue (1.7);
    EXPECT_EQ (parameter->GetValue(), 1.0f);
    EXPECT_EQ (takeEvents(), (std::vector<Event> { { "current", "gain", 1.0 } }));

    parameter->UpdateNormalizedValue (-3.0);
    EXPECT_EQ (takeEvents(), (std::vector<Event> { { "current", "gain", 0.0 } }));

    // On a taper of another range the limited value is the bound's normalized form.
    AAX_CLinearTaperDelegate<float, 0> wide (-2.0f, 2.0f);
    // The real value 0.5 is kept on the new range; the events that the change causes are dropped.
    parameter->SetTaperDelegate (wide, true);
    takeEvents();
    // Normalized 1.25 lies beyond the range, so the real value is limited to 2.0, and its
    // normalized form on -2 to 2, 1.0, is echoed.
    parameter->UpdateNormalizedValue (1.25);
    EXPECT_EQ (parameter->GetValue(), 2.0f);
    EXPECT_EQ (takeEvents(), (std::vector<Event> { { "current", "gain", 1.0 } }));
}

TEST_F (AAX_CParameterTest, ValuesThatAreNotFiniteAreIgnoredWhereverTheyComeIn)
{
    parameter->SetAutomationDelegate (automation.get());
    takeEvents();

    for (const auto value : { notANumber, infinity, -infinity })
    {
        // Each entry point is tried with each value: the real-value setters, the host confirmation
        // and the default setter.
        parameter->SetValue (static_cast<float> (value));
        parameter->SetValueWithFloat (static_cast<float> (value));
        parameter->UpdateNormalizedValue (value);
        parameter->SetNormalizedDefaultValue (value);

        // None of them changed the value or the default, and none sent an event.
        EXPECT_EQ (parameter->GetValue(), 0.5f) << value;
        EXPECT_EQ (parameter->GetNormalizedDefaultValue(), 0.5) << value;
        EXPECT_TRUE (takeEvents().empty()) << value;
    }
}

TEST_F (AAX_CParameterTest, ADefaultIsKeptWithinTheRangeAndLeavesTheValueAlone)
{
    // 1.4 is limited to 1.0, and changing the default does not move the current value.
    parameter->SetNormalizedDefaultValue (1.4);
    EXPECT_EQ (parameter->GetNormalizedDefaultValue(), 1.0);
    EXPECT_EQ (parameter->GetValue(), 0.5f);

    // Only SetToDefaultValue applies the default.
    parameter->SetToDefaultValue();
    EXPECT_EQ (parameter->GetValue(), 1.0f);
}

TEST_F (AAX_CParameterTest, AZeroStepCountIsRefusedWithAReportNamingTheHeader)
{
    // The refused count keeps the previous 128, and exactly one assertion report goes to the
    // installed host services.
    parameter->SetNumberOfSteps (0);

    EXPECT_EQ (parameter->GetNumberOfSteps(), 128u);
    ASSERT_EQ (hostServices.assertReports.size(), 1u);
    const auto& report = hostServices.assertReports[0];
    // The report's file, line and expression are pinned, so moving or rewording the check in the
    // header fails this test.
    EXPECT_EQ (report.file, AAX_CParameterHeaderPath);
    EXPECT_NE (report.file.find ("aax/Interfaces/AAX_CParameter.h"), std::string::npos);
    EXPECT_EQ (report.line, 901);
    EXPECT_EQ (report.expression, "0 < numSteps");
    EXPECT_EQ (report.flags, 1);
}

TEST_F (AAX_CParameterTest, StepsAndNormalizedValuesConvertAsTheHostRoundsThem)
{
    struct Case
    {
        uint32_t numSteps;
        uint32_t step;
        double normalizedFromStep;
    };

    // The cases expect step divided by (steps - 1), limited to 1: with 5 steps, step 3 gives 3/4 =
    // 0.75; with 2 steps, step 5 is limited to 1.0; with a single step every step gives 0.0.
    for (const auto& c : { Case { 1, 1, 0.0 }, Case { 2, 1, 1.0 }, Case { 2, 5, 1.0 }, Case { 3, 1, 0.5 }, Case { 5, 3, 0.75 } })
    {
        parameter->SetNumberOfSteps (c.numSteps);
        EXPECT_EQ (parameter->GetNormalizedValueFromStep (c.step), c.normalizedFromStep) << c.numSteps << " steps, step " << c.step;
    }

    struct StepCase
    {
        uint32_t numSteps;
        double normalized;
        uint32_t step;
    };

    // NaN would be undefined behaviour as an unsigned number: it reads as the first step.
    for (const auto& c : { StepCase { 128, 0.5, 64 }, StepCase { 128, 0.496, 63 }, StepCase { 2048, 1.0, 2047 }, StepCase { 128, 3.0, 127 },
                           StepCase { 128, -1.0, 0 }, StepCase { 128, infinity, 127 }, StepCase { 128, -infinity, 0 }, StepCase { 128, notANumber, 0 },
                           StepCase { 1, 0.7, 0 } })
    {
        // The cases expect normalized × (steps - 1), rounded to nearest and kept within 0 to steps
        // - 1: 0.5 × 127 = 63.5 gives 64, 0.496 × 127 ≈ 62.99 gives 63, and 3.0 or +infinity gives
        // 127.
        parameter->SetNumberOfSteps (c.numSteps);
        EXPECT_EQ (parameter->GetStepValueFromNormalizedValue (c.normalized), c.step) << c.numSteps << " steps, " << c.normalized;
    }

    parameter->SetNumberOfSteps (5);
    // Step 1 of 5 is normalized 0.25, which is the value 0.25 on this taper.
    parameter->SetStepValue (1);
    EXPECT_EQ (parameter->GetValue(), 0.25f);
    EXPECT_EQ (parameter->GetStepValue(), 1u);

    parameter->SetNumberOfSteps (1);
    // With a single step, step 0 is expected to leave the value at 0.25 rather than move it.
    parameter->SetStepValue (0);
    EXPECT_EQ (parameter->GetValue(), 0.25f);
}

TEST_F (AAX_CParameterTest, AShortenedNameIsTheLongestThatFitsOrElseTheShortest)
{
    auto named = std::make_unique<Parameter> ("drive", AAX_CString ("Drive Amount"), 0.5f, AAX_CLinearTaperDelegate<float, 0>(), AAX_CNumberDisplayDelegate<float, 3>(), true);
    // With no shortened names, any limit gives the full name, even one shorter than the name.
    EXPECT_EQ (textOf (named->ShortenedName (3)), "Drive Amount");

    named->AddShortenedName ("Drv!");
    named->AddShortenedName (AAX_CString ("Drive Am"));

    // The longest name that fits wins: limit 9 or 8 takes "Drive Am" (8 bytes), 6 or 3 takes
    // "Drv!" (4), and 12, 40 or -1 gives the full name of 12.
    for (const auto& [limit, expected] : { std::pair { 12, "Drive Amount" }, { 40, "Drive Amount" }, { 9, "Drive Am" }, { 8, "Drive Am" }, { 6, "Drv!" }, { 3, "Drv!" }, { -1, "Drive Amount" } })
        EXPECT_EQ (textOf (named->ShortenedName (limit)), expected) << limit;

    // Three names: a limit below them all still finds the shortest.
    named->AddShortenedName ("Drive!");

    // "Drive!" (6 bytes) now sits between "Drv!" (4) and "Drive Am" (8), so limits 6 and 7 pick
    // it, while 5 and anything lower fall back to "Drv!".
    for (const auto& [limit, expected] : { std::pair { 3, "Drv!" }, { 0, "Drv!" }, { 5, "Drv!" }, { 6, "Drive!" }, { 7, "Drive!" }, { 8, "Drive Am" } })
        EXPECT_EQ (textOf (named->ShortenedName (limit)), expected) << limit;

    // A name of the same length replaces the one before.
    named->AddShortenedName ("Driv");
    // Both are four bytes, so limit 5 now finds "Driv" where it found "Drv!".
    EXPECT_EQ (textOf (named->ShortenedName (5)), "Driv");

    named->ClearShortenedNames();
    // With the shortened names cleared, the full name comes back.
    EXPECT_EQ (textOf (named->ShortenedName (5)), "Drive Amount");
}

TEST_F (AAX_CParameterTest, IdentifiersKeepAtMost31CharactersAndANullOneIsEmpty)
{
    struct Case
    {
        const char* identifier;
        std::string stored;
        size_t reports;
    };

    // 31 characters is the most kept; the second identifier has 40 and is expected cut to its
    // first 31.
    const std::string longest (31, 'a');
    const std::string tooLong = std::string (31, 'b') + "123456789";

    for (const auto& c : { Case { longest.c_str(), longest, 0 }, Case { tooLong.c_str(), std::string (31, 'b'), 1 }, Case { nullptr, "", 0 } })
    {
        // Reports are cleared for each case so the count covers only this construction.
        hostServices.assertReports.clear();
        const auto made = makeParameter (c.identifier);

        EXPECT_EQ (made->Identifier(), c.stored);
        // The unique_ptr takes the clone that CloneValue returns; the clone has to carry the same
        // stored identifier, including a cut one.
        EXPECT_EQ (std::unique_ptr<AAX_IParameterValue> (made->CloneValue())->Identifier(), c.stored);
        ASSERT_EQ (hostServices.assertReports.size(), c.reports) << c.stored;

        // Only the cut identifier raises a report, and it is pinned the same way as the step-count
        // report.
        if (c.reports > 0)
        {
            EXPECT_EQ (hostServices.assertReports[0].file, AAX_CParameterHeaderPath);
            EXPECT_EQ (hostServices.assertReports[0].line, 204);
            EXPECT_EQ (hostServices.assertReports[0].expression, "len < eParameterDefaultMaxIdentifierSize");
        }
    }
}

TEST_F (AAX_CParameterTest, TextsShowThreeDecimalsAndAreReadBackWithinTheRange)
{
    AAX_CString text;

    // With a length limit of 2 the text drops its decimals to "0"; without a limit the display
    // shows three.
    EXPECT_TRUE (parameter->GetStringFromNormalizedValue (0.5, 2, &text));
    EXPECT_EQ (textOf (text), "0");
    EXPECT_TRUE (parameter->GetStringFromNormalizedValue (0.25, &text));
    EXPECT_EQ (textOf (text), "0.250");

    // The current value's text ignores the length limit.
    EXPECT_TRUE (parameter->GetValueString (2, &text));
    EXPECT_EQ (textOf (text), "0.500");

    double normalized = 0.1;
    // 2.5 is beyond the range and limited to normalized 1.0; leading spaces and a trailing unit
    // are accepted.
    EXPECT_TRUE (parameter->GetNormalizedValueFromString (AAX_CString ("2.5"), &normalized));
    EXPECT_EQ (normalized, 1.0);
    EXPECT_TRUE (parameter->GetNormalizedValueFromString (AAX_CString (" 0.75 dB"), &normalized));
    EXPECT_EQ (normalized, 0.75);

    // When the text cannot be read, the output keeps its previous value.
    normalized = 0.1;
    EXPECT_FALSE (parameter->GetNormalizedValueFromString (AAX_CString ("x"), &normalized));
    EXPECT_EQ (normalized, 0.1);

    // Unreadable text fails and leaves the value; readable text is stored at once, as there is no
    // delegate here.
    EXPECT_FALSE (parameter->SetValueFromString (AAX_CString ("x")));
    EXPECT_EQ (parameter->GetValue(), 0.5f);
    EXPECT_TRUE (parameter->SetValueWithString (AAX_CString ("0.125")));
    EXPECT_EQ (parameter->GetValue(), 0.125f);

    AAX_CString hostText ("untouched");
    // The host's text is overwritten, and a null target returns false.
    EXPECT_TRUE (parameter->GetValueAsString (&hostText));
    EXPECT_EQ (textOf (hostText), "0.125");
    EXPECT_FALSE (parameter->GetValueAsString (nullptr));
}

TEST_F (AAX_CParameterTest, OnlyTheFloatAccessorsAnswer)
{
    bool boolValue = true;
    int32_t int32Value = 7;
    double doubleValue = 7.0;
    float floatValue = 7.0f;

    // The parameter holds a float, so every bool, int32 and double accessor returns false and
    // leaves both its output and the value untouched.
    EXPECT_FALSE (parameter->GetValueAsBool (&boolValue));
    EXPECT_FALSE (parameter->GetValueAsInt32 (&int32Value));
    EXPECT_FALSE (parameter->GetValueAsDouble (&doubleValue));
    EXPECT_FALSE (parameter->GetNormalizedValueFromBool (true, &doubleValue));
    EXPECT_FALSE (parameter->GetNormalizedValueFromInt32 (1, &doubleValue));
    EXPECT_FALSE (parameter->GetNormalizedValueFromDouble (1.0, &doubleValue));
    EXPECT_FALSE (parameter->GetBoolFromNormalizedValue (1.0, &boolValue));
    EXPECT_FALSE (parameter->GetInt32FromNormalizedValue (1.0, &int32Value));
    EXPECT_FALSE (parameter->GetDoubleFromNormalizedValue (1.0, &doubleValue));
    EXPECT_FALSE (parameter->SetValueWithBool (false));
    EXPECT_FALSE (parameter->SetValueWithInt32 (0));
    EXPECT_FALSE (parameter->SetValueWithDouble (0.0));
    EXPECT_TRUE (boolValue);
    EXPECT_EQ (int32Value, 7);
    EXPECT_EQ (doubleValue, 7.0);
    EXPECT_EQ (parameter->GetValue(), 0.5f);

    EXPECT_TRUE (parameter->GetValueAsFloat (&floatValue));
    EXPECT_EQ (floatValue, 0.5f);
    EXPECT_TRUE (parameter->GetFloatFromNormalizedValue (0.75, &floatValue));
    EXPECT_EQ (floatValue, 0.75f);
    EXPECT_TRUE (parameter->GetNormalizedValueFromFloat (0.25f, &doubleValue));
    EXPECT_EQ (doubleValue, 0.25);
    EXPECT_TRUE (parameter->SetValueWithFloat (0.75f));
    EXPECT_EQ (parameter->GetValue(), 0.75f);

    // The clone is a snapshot: changing the parameter afterwards leaves it at 0.75, and it too
    // answers only as a float.
    const std::unique_ptr<AAX_IParameterValue> snapshot (parameter->CloneValue());
    parameter->SetValueWithFloat (0.25f);
    EXPECT_TRUE (snapshot->GetValueAsFloat (&floatValue));
    EXPECT_EQ (floatValue, 0.75f);
    EXPECT_FALSE (snapshot->GetValueAsDouble (&doubleValue));
}

TEST_F (AAX_CParameterTest, RegistersWithEachDelegateItIsGivenAndUnregistersWhenDeleted)
{
    // Per the event list, the same delegate given again unregisters and then registers anew, null
    // unregisters, and deletion unregisters the last registration.
    parameter->SetAutomationDelegate (automation.get());
    parameter->SetAutomationDelegate (automation.get());
    parameter->SetAutomationDelegate (nullptr);
    parameter->SetAutomationDelegate (automation.get());
    parameter.reset();

    EXPECT_EQ (takeEvents(), (std::vector<Event> { { "register", "gain", 0.0 }, { "unregister", "gain", 0.0 }, { "register", "gain", 0.0 }, { "unregister", "gain", 0.0 }, { "register", "gain", 0.0 }, { "unregister", "gain", 0.0 } }));
}

TEST_F (AAX_CParameterTest, TellsTheHostOfANewNameAndANewDisplay)
{
    parameter->SetAutomationDelegate (automation.get());
    takeEvents();

    parameter->SetName (AAX_CString ("Level"));
    // Setting the current name again still notifies, so two calls give two notifications.
    parameter->SetName (parameter->Name());
    EXPECT_EQ (textOf (parameter->Name()), "Level");
    ASSERT_EQ (host.controller.notifications.size(), 2u);
    EXPECT_EQ (host.controller.notifications[0].type, static_cast<AAX_CTypeID> (AAX_eNotificationEvent_ParameterNameChanged));
    // The payload is the identifier together with its terminating NUL, five bytes.
    EXPECT_EQ (std::string (host.controller.notifications[0].bytes.begin(), host.controller.notifications[0].bytes.end()), std::string ("gain", 5));

    AAX_CNumberDisplayDelegate<float, 3> display;
    // A new display delegate makes the parameter report its current value to the host again.
    parameter->SetDisplayDelegate (display);
    EXPECT_EQ (takeEvents(), (std::vector<Event> { { "current", "gain", 0.5 } }));
}

TEST_F (AAX_CParameterTest, ANewTaperKeepsTheRealValueOrTheNormalizedPosition)
{
    AAX_CLinearTaperDelegate<float, 0> wide (0.0f, 2.0f);

    // Keeping the real value: 0.5 is a quarter of the new range.
    parameter->SetTaperDelegate (wide, true);
    EXPECT_EQ (parameter->GetValue(), 0.5f);
    EXPECT_EQ (parameter->GetNormalizedValue(), 0.25);

    // Keeping the position: a quarter of the old range is 0.25.
    AAX_CLinearTaperDelegate<float, 0> narrow (0.0f, 1.0f);
    parameter->SetTaperDelegate (narrow, false);
    EXPECT_EQ (parameter->GetValue(), 0.25f);

    // A taper of another value type leaves the parameter without one: it then keeps its value.
    struct OtherTaper : AAX_ITaperDelegateBase
    {
    } other;

    parameter->SetTaperDelegate (other, false);
    // Without a taper, the normalized set changes nothing and the normalized value reads 0.0.
    parameter->SetNormalizedValue (0.75);
    EXPECT_EQ (parameter->GetValue(), 0.25f);
    EXPECT_EQ (parameter->GetNormalizedValue(), 0.0);

    AAX_CString text;
    // Text conversion fails as well while there is no taper.
    EXPECT_FALSE (parameter->GetStringFromNormalizedValue (0.5, &text));

    // Given one again, it starts from its default.
    parameter->SetTaperDelegate (narrow, true);
    EXPECT_EQ (parameter->GetValue(), 0.5f);
}
