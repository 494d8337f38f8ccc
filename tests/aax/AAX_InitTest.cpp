/*
 * Drives the library's exported entry points against a fake host. The fixture starts the library
 * in SetUp and shuts it down in TearDown. Each test may replace the global describe, which
 * GetEffectDescriptions forwards to during registration, to control what registration sees.
 * Failures are checked both as returned results and as the trace lines the fake host services
 * record, so a change in how errors are caught or traced shows up here.
 */
#include "AAX_Init.h"

#include "AAX_Assert.h"
#include "AAX_Errors.h"
#include "AAX_Exception.h"
#include "AAX_ICollection.h"
#include "AAX_IEffectDescriptor.h"
#include "AAX_Version.h"
#include "FakeHostFixture.h"
#include "TestHostFacingObject.h"

#include <functional>
#include <stdexcept>

namespace
{
/** What the library's tests describe at registration; JUCE's AAX client stands here in the module. */
std::function<AAX_Result (AAX_ICollection&)> describe;

/** Started up with the fake host for the test, and shut down before the ledger is checked. */
class AAX_InitTest : public FakeHostFixture
{
protected:
    void SetUp() override
    {
        // The default description gives one descriptor with one name, one effect and a
        // manufacturer, and returns success. Tests that need a refusal or a throw reassign
        // describe after this runs.
        describe = [] (AAX_ICollection& collection) {
            auto* descriptor = collection.NewDescriptor();
            descriptor->AddName ("PORVISCO");
            collection.AddEffect ("com.example.effect", descriptor);
            collection.SetManufacturerName ("maker");
            return AAX_SUCCESS;
        };

        // Fatal here, so a failed start-up skips the test body instead of registering against an
        // unstarted library.
        ASSERT_EQ (AAXStartup (host.unknown()), ACF_OK);
    }

    void TearDown() override
    {
        // Shuts down before the base TearDown runs, so the library's references on the host
        // services are already gone (0 after shut-down, as a later test shows) when the base
        // fixture checks.
        EXPECT_EQ (AAXShutdown (nullptr), ACF_OK);
        FakeHostFixture::TearDown();
    }

    /** Registers, and gives back the plug-in definition the host got, if any. */
    AAX_Result registerPlugin()
    {
        IACFUnknown* definition = nullptr;
        const auto result = AAXRegisterPlugin (host.unknown(), &definition);

        // A definition that does come back is released here, so tests using this helper leave no
        // reference behind; the result is returned either way.
        if (definition != nullptr)
            definition->Release();

        return result;
    }

    // Keeps only the text of each trace line and drops its priority, so a test can compare a whole
    // sequence with one vector equality.
    std::vector<std::string> traceTexts() const
    {
        std::vector<std::string> texts;

        for (const auto& line : host.hostServices.traceLines)
            texts.push_back (line.text);

        return texts;
    }

    // A null object failure traces twice, the throw first and the catch second. -20004 is the
    // number AAX_ResultToString's tests name as AAX_ERROR_NULL_OBJECT.
    static constexpr const char* nullObjectThrown = "AAX_CheckedResult - throwing AAX_ERROR_NULL_OBJECT (-20004)";
    static constexpr const char* nullObjectCaught = "AAXRegisterPlugin exception caught: AAX_ERROR_NULL_OBJECT (-20004)";
};
} // namespace

// Defined at global scope, outside the anonymous namespace, so registration reaches it. It only
// forwards to describe, which SetUp always sets first.
AAX_Result GetEffectDescriptions (AAX_ICollection* collection)
{
    return describe (*collection);
}

TEST_F (AAX_InitTest, RegistrationDescribesIntoTheHostsCollectionAndHandsOverThePluginDefinition)
{
    IACFUnknown* definition = nullptr;
    ASSERT_EQ (AAXRegisterPlugin (host.unknown(), &definition), AAX_SUCCESS);

    ASSERT_EQ (host.collections.size(), 1u);
    auto& collection = *host.collections[0];
    // The out pointer receives the host collection's own unknown.
    EXPECT_EQ (definition, collection.asUnknown());
    ASSERT_EQ (collection.effects.size(), 1u);
    EXPECT_EQ (collection.effects[0].first, "com.example.effect");
    EXPECT_EQ (collection.manufacturerName, "maker");
    EXPECT_EQ (host.effectDescriptors[0]->names, std::vector<std::string> { "PORVISCO" });

    // The wrappers are gone: the only reference left is the host's own.
    EXPECT_EQ (collection.references, 1);
    definition->Release();
}

TEST_F (AAX_InitTest, RefusedDescriptionIsTracedAndReturnedWithoutTouchingTheOutPointer)
{
    describe = [] (AAX_ICollection&) { return AAX_ERROR_NULL_OBJECT; };
    // Preset to a non-null value so the check below can tell that registration left it alone.
    IACFUnknown* definition = host.unknown();

    EXPECT_EQ (AAXRegisterPlugin (host.unknown(), &definition), AAX_ERROR_NULL_OBJECT);

    EXPECT_EQ (definition, host.unknown());
    ASSERT_EQ (host.hostServices.traceLines.size(), 2u);
    EXPECT_EQ (host.hostServices.traceLines[0].priority, 0x4000000);
    EXPECT_EQ (host.hostServices.traceLines[0].text, nullObjectThrown);
    EXPECT_EQ (host.hostServices.traceLines[1].priority, 0x8000000);
    EXPECT_EQ (host.hostServices.traceLines[1].text, nullObjectCaught);
}

TEST_F (AAX_InitTest, CollectionThatRefusesThePluginDefinitionGivesNullObject)
{
    // Unlike a refused description, a collection without the plug-in definition interface makes
    // registration write null into the out pointer.
    host.profile = host.profile.without (IID_IACFPluginDefinition);
    IACFUnknown* definition = host.unknown();

    EXPECT_EQ (AAXRegisterPlugin (host.unknown(), &definition), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (definition, nullptr);
    EXPECT_EQ (traceTexts(), (std::vector<std::string> { nullObjectThrown, nullObjectCaught }));
}

TEST_F (AAX_InitTest, HostWithoutAComponentFactoryGetsNullObjectAndTheTraces)
{
    // The host services were made at start-up; the registration's host offers no factory.
    host.profile = host.profile.without (IID_IACFComponentFactory);

    // With no factory, no collection is ever listed, yet the same two null object traces appear.
    EXPECT_EQ (registerPlugin(), AAX_ERROR_NULL_OBJECT);
    EXPECT_TRUE (host.collections.empty());
    EXPECT_EQ (traceTexts(), (std::vector<std::string> { nullObjectThrown, nullObjectCaught }));
}

TEST_F (AAX_InitTest, EveryExceptionOfTheDescriptionBecomesAResultAndATrace)
{
    struct Case
    {
        const char* what;
        std::function<void()> raise;
        AAX_Result result;
        std::vector<std::string> traces;
    };

    // clang-format off
    const std::vector<Case> cases{
        {"result error", [] { throw AAX::Exception::ResultError (AAX_ERROR_INVALID_CHUNK_ID); }, AAX_ERROR_INVALID_CHUNK_ID,
         {"AAXRegisterPlugin exception caught: AAX_ERROR_INVALID_CHUNK_ID (-20007)"}},
        {"library exception", [] { throw AAX::Exception::Any ("no descriptor"); }, AAX_ERROR_UNKNOWN_EXCEPTION,
         {"AAXRegisterPlugin exception caught: no descriptor"}},
        {"standard exception", [] { throw std::runtime_error ("out of memory"); }, AAX_ERROR_UNKNOWN_EXCEPTION,
         {"AAXRegisterPlugin exception caught: out of memory"}},
        {"anything else", [] { throw 42; }, AAX_ERROR_UNKNOWN_EXCEPTION,
         {"AAXRegisterPlugin exception caught: unknown"}}};
    // clang-format on

    for (const auto& c : cases)
    {
        // Labels any failure with the case name. Traces are cleared for each case because the fake
        // host keeps every line.
        SCOPED_TRACE (c.what);
        host.hostServices.traceLines.clear();
        // Captures the case by reference, which stays valid because registration runs within this
        // loop pass. A ResultError keeps its own code; every other throw becomes
        // AAX_ERROR_UNKNOWN_EXCEPTION, traced with its message or, for the int 42, the word
        // unknown. Each case traces a single caught line, with no throwing line before it.
        describe = [&c] (AAX_ICollection&) {
            c.raise();
            return AAX_SUCCESS;
        };

        EXPECT_EQ (registerPlugin(), c.result);
        EXPECT_EQ (traceTexts(), c.traces);
    }
}

TEST_F (AAX_InitTest, FactoryThatDeliversNothingEndsTheRegistrationAsAnUnknownException)
{
    // The trace reads unknown, the same text the int throw above produced, so this ending is
    // neither a library exception nor a standard one.
    host.profile.factoryDeliversNothing = true;

    EXPECT_EQ (registerPlugin(), AAX_ERROR_UNKNOWN_EXCEPTION);
    EXPECT_EQ (traceTexts(), std::vector<std::string> { "AAXRegisterPlugin exception caught: unknown" });
}

TEST_F (AAX_InitTest, NullOutPointersAreRefusedAndNothingRuns)
{
    bool described = false;
    describe = [&described] (AAX_ICollection&) {
        described = true;
        return AAX_SUCCESS;
    };

    // The same value that start-up throws as an acfResult in the last test of this file.
    constexpr acfResult pointerError = static_cast<acfResult> (0x80000005);
    EXPECT_EQ (AAXRegisterPlugin (host.unknown(), nullptr), pointerError);
    EXPECT_EQ (AAXRegisterComponent (host.unknown(), 0, nullptr), pointerError);
    EXPECT_EQ (AAXGetClassFactory (host.unknown(), IID_IACFUnknown, IID_IACFUnknown, nullptr), pointerError);
    EXPECT_EQ (AAXGetSDKVersion (nullptr), pointerError);

    EXPECT_FALSE (described);
    EXPECT_TRUE (host.collections.empty());
}

TEST_F (AAX_InitTest, SmallEntryPointsAnswerAsTheHostExpects)
{
    // Out values are preset to non-null, so each check shows that the entry point wrote null.
    void* classFactory = host.unknown();
    EXPECT_EQ (AAXGetClassFactory (host.unknown(), IID_IACFUnknown, IID_IACFUnknown, &classFactory), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (classFactory, nullptr);

    IACFUnknown* component = host.unknown();
    EXPECT_EQ (AAXRegisterComponent (host.unknown(), 3, &component), ACF_OK);
    EXPECT_EQ (component, nullptr);

    uint64_t version = 0;
    EXPECT_EQ (AAXGetSDKVersion (&version), ACF_OK);
    EXPECT_EQ (version, 0x0000020901345D68u);
}

TEST_F (AAX_InitTest, CanUnloadNowCountsTheLiveObjectsWhateverTheirReferences)
{
    // 0 in a process of its own; where all tests share one process (the Windows build's), the
    // parameter chunk's fuzz corpus test keeps its effect alive.
    const auto before = AAXCanUnloadNow (nullptr);

    auto* object = new TestHostFacingObject();
    EXPECT_EQ (AAXCanUnloadNow (nullptr), before + 1);

    // Two extra references still count as one live object.
    object->AddRef();
    object->AddRef();
    EXPECT_EQ (AAXCanUnloadNow (nullptr), before + 1);

    object->Release();
    // Only the last Release, which returns 0, brings the count back to its earlier value.
    EXPECT_EQ (object->Release(), 0u);
    EXPECT_EQ (AAXCanUnloadNow (nullptr), before);
}

TEST_F (AAX_InitTest, StartupMakesOneHostServicesObjectWhichNullOrShutdownDeletes)
{
    // SetUp started once: a second start with a host makes nothing more.
    EXPECT_EQ (AAXStartup (host.unknown()), ACF_OK);
    // Still three creations and three references, the same as after SetUp alone.
    EXPECT_EQ (host.factory.creations.size(), 3u);
    EXPECT_EQ (host.hostServices.references, 3);

    // A null host acts as shut-down: references drop to 0. A second null start, and a shut-down on
    // top of it, still return ACF_OK.
    EXPECT_EQ (AAXStartup (nullptr), ACF_OK);
    EXPECT_EQ (host.hostServices.references, 0);
    EXPECT_EQ (AAXStartup (nullptr), ACF_OK);
    EXPECT_EQ (AAXShutdown (nullptr), ACF_OK);

    EXPECT_EQ (AAXStartup (host.unknown()), ACF_OK);
    // Starting again with a host creates afresh, adding three more for six in total.
    EXPECT_EQ (host.factory.creations.size(), 6u);
}

TEST_F (AAX_InitTest, TracesAndReportsFallSilentOnceShutDown)
{
    // Traced while started, and nothing after shut-down, though the host is still there.
    EXPECT_EQ (AAX_Trace (AAX_eTracePriority_Error, "while started"), AAX_SUCCESS);
    EXPECT_EQ (AAXShutdown (nullptr), ACF_OK);

    // Both calls still report success; only the fake host's empty records show they went nowhere.
    EXPECT_EQ (AAX_Trace (AAX_eTracePriority_Error, "after shut-down"), AAX_SUCCESS);
    EXPECT_EQ (AAX_HandleAssertFailure (__FILE__, __LINE__, "0"), AAX_SUCCESS);

    EXPECT_EQ (traceTexts(), std::vector<std::string> { "while started" });
    EXPECT_TRUE (host.hostServices.assertReports.empty());
    EXPECT_EQ (host.hostServices.references, 0);
}

TEST_F (AAX_InitTest, StartupOverAFactoryThatDeliversNothingThrowsAPointerError)
{
    EXPECT_EQ (AAXShutdown (nullptr), ACF_OK);
    host.profile.factoryDeliversNothing = true;

    try
    {
        // Start-up throws instead of returning a result. FAIL is reached only if nothing is
        // thrown.
        AAXStartup (host.unknown());
        FAIL() << "expected a thrown acfResult";
    }
    catch (acfResult result)
    {
        EXPECT_EQ (result, static_cast<acfResult> (0x80000005));
    }

    EXPECT_EQ (AAX_Trace (AAX_eTracePriority_Error, "nobody hears this"), AAX_SUCCESS);
    EXPECT_TRUE (host.hostServices.traceLines.empty());
}
