/*
 * Drives the built module's single effect through its host-facing calls and checks what comes
 * back. The checks cover the parameters it describes, the touch, set and release sequence followed
 * by the host's confirmation, and the bypass value reaching its algorithm port. They also cover
 * cleanup when the last reference is released without Uninitialize. Each test gets a fresh
 * instance from the fixture, which loads and registers the module beforehand and checks afterwards
 * that it can unload. Small helpers read the change count, a normalized value and the bypass
 * port's float with non-fatal checks, so a failed call shows as a sentinel while the test goes on.
 */
#include "AAX_CEffectParameters.h"
#include "AaxModuleFixture.h"
#include "AlgorithmRunner.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

// The plug-in's effect in the built module, run as a host runs it: initialised first, then set
// through its parameters, its audio processed block by block.

namespace
{
using Event = FakeAutomationDelegate::Event;

// JUCE's context puts the bypass port fourth.
constexpr AAX_CFieldIndex bypassPort = 3;

using AaxModuleEffectTest = AaxModuleEffectFixture;

int32_t numberOfChanges (EffectInstance& instance)
{
    // Starts at -1, which a call that fails without writing leaves in place, so the caller's
    // comparison fails too.
    int32_t changes = -1;
    EXPECT_EQ (instance.effect().GetNumberOfChanges (&changes), AAX_SUCCESS);
    return changes;
}

double normalizedValue (EffectInstance& instance, AAX_CParamID identifier)
{
    // -1.0 lies outside the normalized range, so an untouched result cannot pass for a real value.
    double value = -1.0;
    EXPECT_EQ (instance.effect().GetParameterNormalizedValue (identifier, &value), AAX_SUCCESS);
    return value;
}

float portValue (const AlgorithmRunner& runner)
{
    float value = -1.0f;
    // The port's bytes are copied into a float rather than read through a cast pointer, which
    // keeps the read valid whatever the buffer's alignment.
    std::memcpy (&value, runner.portData (bypassPort).data(), sizeof (value));
    return value;
}
} // namespace

TEST_F (AaxModuleEffectTest, DescribesFifteenParametersAndJucesMasterBypass)
{
    const auto instance = makeInstance();
    const auto parameters = instance->describeParameters();

    // One row per parameter in the order the effect describes them: fifteen of the plug-in's, then
    // the master bypass sixteenth.
    struct Expected
    {
        const char* identifier;
        const char* name;
        int32_t numberOfSteps;
        int32_t type;
    };

    // The counts JUCE's own step answer would give (its count, at most 2048): its wrapper spells
    // that slot differently, so the library's base answers from the parameters.
    const Expected expected[] = {
        { "bypassOn", "Bypass", 2, AAX_eParameterType_Discrete },
        { "inputGain", "Input", 2048, AAX_eParameterType_Continuous },
        { "outputGain", "Output", 2048, AAX_eParameterType_Continuous },
        { "ts9DriveKnob", "Drive", 2048, AAX_eParameterType_Continuous },
        { "ts9ToneKnob", "Tone", 2048, AAX_eParameterType_Continuous },
        { "ts9BiteKnob", "Bite", 2048, AAX_eParameterType_Continuous },
        { "ts9LevelKnob", "Level", 2048, AAX_eParameterType_Continuous },
        { "limiterButton", "Limiter Mode", 3, AAX_eParameterType_Discrete },
        { "channelMode", "Channel Mode (ignored in mono)", 2, AAX_eParameterType_Discrete },
        { "hpfHz", "HPF", 2048, AAX_eParameterType_Continuous },
        { "lpfHz", "LPF", 2048, AAX_eParameterType_Continuous },
        { "filterButton", "Filters Placement", 2, AAX_eParameterType_Discrete },
        { "wetPolarity", "Phase Flip", 2, AAX_eParameterType_Discrete },
        { "msDelayForPhase", "Delay (ms)", 2048, AAX_eParameterType_Continuous },
        { "globalMix", "Global Mix", 2048, AAX_eParameterType_Continuous },
        { "MasterBypassID", "Master Bypass", 2, AAX_eParameterType_Discrete },
    };

    // A count mismatch stops the test here, before the loop below indexes expected past its end.
    ASSERT_EQ (parameters.size(), std::size (expected));

    for (size_t i = 0; i < parameters.size(); ++i)
    {
        SCOPED_TRACE (expected[i].identifier);
        EXPECT_EQ (parameters[i].identifier, expected[i].identifier);
        EXPECT_EQ (parameters[i].name, expected[i].name);
        EXPECT_EQ (parameters[i].numberOfSteps, expected[i].numberOfSteps);
        EXPECT_EQ (parameters[i].type, expected[i].type);
        EXPECT_TRUE (parameters[i].automatable);
    }

    // Spot checks of the range and default texts: index 1 is inputGain, 7 is limiterButton and 10
    // is lpfHz, per the table above.
    EXPECT_EQ (parameters[1].minimumText, "-30.00");
    EXPECT_EQ (parameters[7].maximumText, "Aggro");
    EXPECT_EQ (parameters[10].defaultText, "20000.0000000");

    // 7 is a marker: an unknown identifier gives the invalid-ID error and must leave the output as
    // it was.
    int32_t numberOfSteps = 7;
    EXPECT_EQ (instance->effect().GetParameterNumberOfSteps ("noSuchParameter", &numberOfSteps), AAX_ERROR_INVALID_PARAMETER_ID);
    EXPECT_EQ (numberOfSteps, 7);

    // The master bypass stays out of the parameter chunk.
    AAX_CString bypass;
    EXPECT_EQ (instance->effect().GetMasterBypassParameter (&bypass), AAX_SUCCESS);
    EXPECT_STREQ (bypass.Get(), "MasterBypassID");
}

TEST_F (AaxModuleEffectTest, AutomationThroughTheHostReadsTouchSetReleaseAndThenTheConfirmation)
{
    const auto instance = makeInstance();
    auto& automation = instance->hostSide.automation;
    automation.events.clear();

    // The text 7.5 becomes a normalized request of about 0.75, sent between touch and release,
    // whose events carry 0; the stored value is checked only after the host confirms it.
    ASSERT_TRUE (instance->setParameter ("ts9DriveKnob", "7.5"));
    ASSERT_EQ (automation.events.size(), 3u);
    const auto requested = automation.events[1].value;
    EXPECT_EQ (automation.events, (std::vector<Event> { { "touch", "ts9DriveKnob", 0.0 }, { "set", "ts9DriveKnob", requested }, { "release", "ts9DriveKnob", 0.0 } }));
    EXPECT_NEAR (requested, 0.75, 1.0e-6);

    // One pending request is confirmed, and the effect reports it back with a current event of the
    // same value.
    EXPECT_EQ (instance->confirmValueRequests(), 1u);
    EXPECT_EQ (automation.events.back(), (Event { "current", "ts9DriveKnob", requested }));

    double confirmed = 0.0;
    EXPECT_EQ (instance->effect().GetParameterNormalizedValue ("ts9DriveKnob", &confirmed), AAX_SUCCESS);
    // Exact equality: the confirmed value reads back as it was requested, with no rounding.
    EXPECT_EQ (confirmed, requested);

    int32_t changes = 0;
    EXPECT_EQ (instance->effect().GetNumberOfChanges (&changes), AAX_SUCCESS);
    EXPECT_GE (changes, 1);

    // setParameter fails both for an unknown identifier and for text the limiter parameter cannot
    // parse.
    EXPECT_FALSE (instance->setParameter ("noSuchParameter", "1"));
    EXPECT_FALSE (instance->setParameter ("limiterButton", "loud"));
}

TEST_F (AaxModuleEffectTest, TheBypassPacketReachesItsPortWhenItChangesAndThenPassesTheAudio)
{
    const auto instance = makeInstance();
    const auto* component = effect().componentFor (AAX_eStemFormat_Stereo);
    ASSERT_NE (component, nullptr);
    AlgorithmRunner runner (*instance, *component, 2);
    auto& packets = instance->hostSide.controller.packets;

    // The first block sends the new packet once: bypass off.
    auto audio = makeStereoSignal (256);
    const auto input = audio;
    runner.process (audio, 256);
    EXPECT_EQ (portValue (runner), 0.0f);
    // Bypass is off, so the processed block must differ from the untouched copy in input.
    EXPECT_NE (audio, input);

    // The change waits for the host's confirmation before the next block.
    ASSERT_TRUE (instance->setParameter ("MasterBypassID", "1"));
    // Nothing is posted when the request is made; the port sees the new value only on the next
    // processed block.
    EXPECT_TRUE (packets.empty());
    // The buffer is reset so the bypassed block can be compared with the original signal; only 100
    // samples are processed, and the rest of the buffer stays as copied.
    audio = input;
    runner.process (audio, 100);
    EXPECT_EQ (portValue (runner), 1.0f);
    EXPECT_EQ (audio, input);

    ASSERT_TRUE (instance->setParameter ("MasterBypassID", "0"));
    // audio still equals input here, since the bypassed block left it unchanged, so the final
    // inequality shows processing has resumed.
    runner.process (audio, 256);
    EXPECT_EQ (portValue (runner), 0.0f);
    EXPECT_NE (audio, input);
}

TEST_F (AaxModuleEffectTest, AnInstanceReleasedWithoutUninitializeLeavesNothingBehind)
{
    // As a host that skips Uninitialize: the last release alone cleans up, parameters first.
    const auto create = reinterpret_cast<AAX_CEffectParameters* (*) ()> (const_cast<void*> (effect().createFunctions.at (0).address));
    IACFUnknown* const made = create();
    void* parameters = nullptr;
    ASSERT_EQ (made->QueryInterface (IID_IAAXEffectParametersV4, &parameters), ACF_OK);
    auto* const effectParameters = static_cast<AAX_IACFEffectParameters_V4*> (parameters);

    auto& hostSide = host.newInstance();
    ASSERT_EQ (effectParameters->Initialize (hostSide.unknown()), AAX_SUCCESS);
    EXPECT_EQ (module->CanUnloadNow (nullptr), 1);

    // Release returning 0 means this was the last reference; dropping it both destroys the
    // instance and changes the module's CanUnloadNow answer from 1 to 0.
    EXPECT_EQ (effectParameters->Release(), 0u);
    EXPECT_EQ (module->CanUnloadNow (nullptr), 0);

    const auto& events = hostSide.automation.events;
    const auto registered = std::count_if (events.begin(), events.end(), [] (const Event& e) { return e.kind == "register"; });
    const auto unregistered = std::count_if (events.begin(), events.end(), [] (const Event& e) { return e.kind == "unregister"; });
    // Sixteen registrations match the sixteen described parameters, and the release alone undoes
    // each one.
    EXPECT_EQ (registered, 16);
    EXPECT_EQ (unregistered, 16);

    // The controller, automation and transport host objects must each end with no references left
    // from the dropped instance.
    for (const FakeHostObject* object : { static_cast<FakeHostObject*> (&hostSide.controller), static_cast<FakeHostObject*> (&hostSide.automation), static_cast<FakeHostObject*> (&hostSide.transport) })
        EXPECT_EQ (object->references, 0) << object->name;
}

TEST_F (AaxModuleEffectTest, APageTableTheHostHandsTheInstanceComesBackUntouched)
{
    // The plug-in fills no page table of its own: the library's base answers, and gives the
    // table's interfaces back.
    const auto instance = makeInstance();
    auto& table = instance->hostSide.newPageTable();
    EXPECT_EQ (table.name, instance->hostSide.name + " page table 1");

    // The base implementation returns unimplemented, yet the table must end with no references
    // held and two releases counted.
    EXPECT_EQ (instance->effect().UpdatePageTable (1, 8, instance->hostSide.unknown(), table.asUnknown()), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (table.references, 0);
    EXPECT_EQ (table.releases, 2);
}

TEST_F (AaxModuleEffectTest, AConfirmedValueIsEchoedAsReceivedAndCountsOnlyWhenItMovesTheParameter)
{
    const auto instance = makeInstance();
    auto& automation = instance->hostSide.automation;
    automation.events.clear();
    const auto before = numberOfChanges (*instance);

    // 0.3 has no float of its own: echoed as the stored float, or counted against it, the host
    // would hear a change of the plug-in's at each confirmation.
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ (instance->effect().UpdateParameterNormalizedValue ("ts9DriveKnob", 0.3, AAX_eUpdateSource_Parameter), AAX_SUCCESS);
        // Only the first confirmation moves the parameter, so the count rises by one and then
        // stays there across the next two.
        EXPECT_EQ (numberOfChanges (*instance), before + 1) << "confirmation " << i + 1;
    }

    // A single current event in total, carrying 0.3 exactly as the host sent it rather than the
    // nearest float.
    EXPECT_EQ (automation.events, (std::vector<Event> { { "current", "ts9DriveKnob", 0.3 } }));
}

TEST_F (AaxModuleEffectTest, AValueOrChangeThatIsNotFiniteLeavesTheParameterWhereItWas)
{
    // Every call through which a host sets or confirms a value, the ones JUCE's processor
    // overrides included: the value read back is JUCE's own parameter.
    const std::pair<const char*, std::function<AAX_Result (AAX_IACFEffectParameters_V4&, double)>> calls[] = {
        { "SetParameterNormalizedValue", [] (auto& effect, double value) { return effect.SetParameterNormalizedValue ("ts9DriveKnob", value); } },
        { "SetParameterNormalizedRelative", [] (auto& effect, double delta) { return effect.SetParameterNormalizedRelative ("ts9DriveKnob", delta); } },
        { "UpdateParameterNormalizedValue", [] (auto& effect, double value) { return effect.UpdateParameterNormalizedValue ("ts9DriveKnob", value, AAX_eUpdateSource_Unspecified); } },
        { "UpdateParameterNormalizedRelative", [] (auto& effect, double delta) { return effect.UpdateParameterNormalizedRelative ("ts9DriveKnob", delta); } },
    };

    const auto instance = makeInstance();
    auto& automation = instance->hostSide.automation;
    automation.events.clear();
    const auto start = normalizedValue (*instance, "ts9DriveKnob");
    const auto changes = numberOfChanges (*instance);
    ASSERT_LT (start, 0.9);

    for (const auto& [name, call] : calls)
    {
        // NaN and both infinities are each sent through all four calls; each call still reports
        // success but must change nothing: value, change count and host events stay as they were.
        for (const auto value : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity() })
        {
            EXPECT_EQ (call (instance->effect(), value), AAX_SUCCESS) << name << " " << value;
            // EXPECT_EQ works despite the NaN because the value read back is the finite start,
            // never the NaN sent.
            EXPECT_EQ (normalizedValue (*instance, "ts9DriveKnob"), start) << name << " " << value;
            EXPECT_EQ (numberOfChanges (*instance), changes) << name << " " << value;
            EXPECT_TRUE (automation.events.empty()) << name << " " << value;
        }
    }

    // A finite change moves it, limited to the range.
    EXPECT_EQ (instance->effect().UpdateParameterNormalizedRelative ("ts9DriveKnob", 5.0), AAX_SUCCESS);
    // A relative change of +5 from a start below 0.9 is clamped to the top of the normalized
    // range, 1.0, so a finite change is seen to move the value.
    EXPECT_EQ (normalizedValue (*instance, "ts9DriveKnob"), 1.0);
}

TEST_F (AaxModuleEffectTest, ASecondInitializeIsRefusedAndTheFirstKeepsWorking)
{
    // The fixture then finds every host reference given back and the module free to unload; the
    // sanitizer build finds nothing leaked.
    const auto instance = makeInstance();
    auto& automation = instance->hostSide.automation;
    automation.events.clear();

    // A second Initialize with the same host is refused before it reaches the automation: no
    // events appear, and the instance keeps its sixteen parameters.
    EXPECT_EQ (instance->effect().Initialize (instance->hostSide.unknown()), AAX_ERROR_ALREADY_INITIALIZED);
    EXPECT_TRUE (automation.events.empty());

    int32_t numParameters = 0;
    EXPECT_EQ (instance->effect().GetNumberOfParameters (&numParameters), AAX_SUCCESS);
    EXPECT_EQ (numParameters, 16);

    // Setting a value and confirming it still ends in a current event, so the first
    // initialization's automation link survives the refused one.
    ASSERT_TRUE (instance->setParameter ("ts9DriveKnob", "2.5"));
    EXPECT_EQ (instance->confirmValueRequests(), 1u);
    EXPECT_EQ (automation.events.back().kind, "current");
}
