/*
 * Loads the built module through AaxModule and checks it where a host meets it: the names it
 * exports, the plug-in it describes to the fake host, how it refuses a host without a component
 * factory or a null out-pointer, that exceptions thrown by the library or by the host come back as
 * result codes, and that its live-object count follows what its create functions make. Each test
 * that registers calls Startup first and Shutdown last. host.profile is changed between those
 * calls to shape what the host offers, and module.exceptionsCrossed is expected empty at the end
 * of each test that drives a failure.
 */
#include "AAX_CEffectParameters.h"
#include "AAX_Errors.h"
#include "AAX_IEffectGUI.h"
#include "AAX_IHostServices.h"
#include "AaxModule.h"
#include "AaxModuleFixture.h"
#include "CACFUnknown.h"
#include "ModuleDescription.h"

#include <set>

// The built AAX module, loaded as a host loads it. This executable exports its own copies of the
// library's globals: a module that let its symbols be bound to them would show it here.

namespace
{
// Result expected from each entry point given a null out-pointer; the host's collections stay
// empty when it is returned.
constexpr acfResult pointerError = static_cast<acfResult> (0x80000005);
// Result an entry point returns when an exception is thrown beneath it, whether the library or the
// host throws it.
constexpr acfResult unexpected = static_cast<acfResult> (0x8000FFFF);

using AaxModuleTest = AaxModuleFixture;

// Packs four characters with the first in the top byte and the last in the bottom byte; the
// terminating NUL is not read.
uint32_t fourCharacters (const char (&code)[5])
{
    // The uint8_t cast keeps a char with its high bit set from sign-extending into the upper
    // bytes.
    return (uint32_t (uint8_t (code[0])) << 24) | (uint32_t (uint8_t (code[1])) << 16) | (uint32_t (uint8_t (code[2])) << 8) | uint8_t (code[3]);
}
} // namespace

// Any export beyond the expected entry points makes the two lists differ, including a library
// global left visible.
TEST (AaxModule, ExportsTheSevenEntryPointsAndNothingElse)
{
    EXPECT_EQ (ModuleLibrary::exportedNames (modulePath), AaxModule::entryPointNames());
}

TEST_F (AaxModuleTest, DescribesThePluginAsTheHostExpectsIt)
{
    // Runs the module's registration against the fake host and collects everything it described.
    const auto description = ModuleDescription::of (modulePath, host);

    EXPECT_TRUE (description.cleanRegistration());
    EXPECT_EQ (description.sdkVersion, 0x0000020901345D68u);
    EXPECT_EQ (description.manufacturer, "kamVOX");
    EXPECT_EQ (description.packageNames, (std::vector<std::string> { "PORVISCO", "PORVISCO" }));
    EXPECT_EQ (description.packageVersion, 0x10200u);
    EXPECT_TRUE (description.traceLines.empty());

    ASSERT_EQ (description.effects.size(), 1u);
    const auto& effect = description.effects[0];
    EXPECT_EQ (effect.identifier, "com.kamvox.PORVISCO");
    EXPECT_EQ (effect.names, std::vector<std::string> { "PORVISCO" });
    EXPECT_EQ (effect.categories, std::vector<uint32_t> { 64 });

    // The create functions with ids 0 and 1 are later called as the data model's and the GUI's.
    ASSERT_EQ (effect.createFunctions.size(), 2u);

    for (const auto& [id, procedure] : effect.createFunctions)
    {
        EXPECT_TRUE (id == 0 || id == 1) << id;
        // Each procedure must point into the module's own code, not into this executable's copies.
        EXPECT_TRUE (procedure.inModule) << id;
    }

    // One component per channel layout, each with its own native id.
    ASSERT_EQ (effect.components.size(), 2u);
    // Collects the ids over both components; a size of two at the end means they differ.
    std::set<AAX_CPropertyValue> nativeIDs;

    // Pairs each component with the stem format it must declare: index 0 mono, index 1 stereo.
    for (const auto& [component, stemFormat] : { std::pair { &effect.components[0], AAX_eStemFormat_Mono }, std::pair { &effect.components[1], AAX_eStemFormat_Stereo } })
    {
        SCOPED_TRACE (stemFormat);
        ASSERT_EQ (component->processProcs.size(), 1u);
        const auto& proc = component->processProcs[0];
        EXPECT_EQ (proc.kind, "native");
        EXPECT_TRUE (proc.procedure.inModule);

        const auto& properties = proc.properties;
        // The property holds an int32_t, so the packed code is cast before the comparison.
        EXPECT_EQ (properties.at (AAX_eProperty_ManufacturerID), static_cast<int32_t> (fourCharacters ("KMVX")));
        EXPECT_EQ (properties.at (AAX_eProperty_ProductID), static_cast<int32_t> (fourCharacters ("QDX2")));
        EXPECT_EQ (properties.at (AAX_eProperty_InputStemFormat), stemFormat);
        EXPECT_EQ (properties.at (AAX_eProperty_OutputStemFormat), stemFormat);
        nativeIDs.insert (properties.at (AAX_eProperty_PlugInID_Native));

        // The fields of the context structure, numbered without gaps from 0.
        ASSERT_FALSE (component->fields.empty());

        // Each field's index must equal its position in the list.
        for (size_t i = 0; i < component->fields.size(); ++i)
            EXPECT_EQ (component->fields[i].index, i);

        EXPECT_EQ (component->fields[0].kind, "audio in");
        EXPECT_EQ (component->fields[1].kind, "audio out");
        EXPECT_EQ (component->fields[2].kind, "buffer length");
        EXPECT_EQ (component->fields[3].kind, "data in port");
        EXPECT_EQ (component->fields[3].size, 4u);
    }

    EXPECT_EQ (nativeIDs.size(), 2u);
}

TEST_F (AaxModuleTest, HostWithoutAComponentFactoryIsRefusedWithTheTraces)
{
    AaxModule module (modulePath);
    ASSERT_EQ (module.Startup (host.unknown()), ACF_OK);

    // The host services were made at start-up; registration finds no factory.
    host.profile = host.profile.without (IID_IACFComponentFactory);
    // Seeded with a non-null pointer, so that the refusal must be seen to clear it.
    IACFUnknown* definition = host.unknown();

    EXPECT_EQ (module.RegisterPlugin (host.unknown(), &definition), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (definition, nullptr);
    // One line for the library's throw and one for the entry point's catch, both naming the same
    // error.
    EXPECT_EQ (traceTexts(), (std::vector<std::string> { "AAX_CheckedResult - throwing AAX_ERROR_NULL_OBJECT (-20004)",
                                                         "AAXRegisterPlugin exception caught: AAX_ERROR_NULL_OBJECT (-20004)" }));

    // A host that never had a factory is refused the same way, in silence.
    EXPECT_EQ (module.Shutdown (nullptr), ACF_OK);
    // Cleared so that the second registration's silence can be checked on its own.
    host.hostServices.traceLines.clear();
    // The factory is already gone from the profile when this start-up runs, which gives a host
    // that never had one.
    EXPECT_EQ (module.Startup (host.unknown()), ACF_OK);
    EXPECT_EQ (module.RegisterPlugin (host.unknown(), &definition), AAX_ERROR_NULL_OBJECT);
    EXPECT_TRUE (host.hostServices.traceLines.empty());

    EXPECT_EQ (module.Shutdown (nullptr), ACF_OK);
    // CanUnloadNow reports the module's live objects, and none were made here.
    EXPECT_EQ (module.CanUnloadNow (nullptr), 0);
    EXPECT_TRUE (module.exceptionsCrossed.empty());
}

TEST_F (AaxModuleTest, NullOutPointersAreRefusedAtEveryEntryPoint)
{
    AaxModule module (modulePath);

    // Each entry point that has an out-pointer gets null for it.
    EXPECT_EQ (module.RegisterPlugin (host.unknown(), nullptr), pointerError);
    EXPECT_EQ (module.RegisterComponent (host.unknown(), 0, nullptr), pointerError);
    EXPECT_EQ (module.GetClassFactory (host.unknown(), IID_IACFUnknown, IID_IACFUnknown, nullptr), pointerError);
    EXPECT_EQ (module.GetSDKVersion (nullptr), pointerError);
    EXPECT_TRUE (host.collections.empty());
    EXPECT_TRUE (module.exceptionsCrossed.empty());
}

TEST_F (AaxModuleTest, NoExceptionCrossesAnEntryPoint)
{
    AaxModule module (modulePath);

    // The library throws: a factory that claims to exist but is not there.
    host.profile.factoryDeliversNothing = true;
    // Start-up reports the library's throw as this result instead of letting it escape.
    EXPECT_EQ (module.Startup (host.unknown()), unexpected);

    // The host throws, from the trace a failed registration sends.
    host.profile.factoryDeliversNothing = false;
    ASSERT_EQ (module.Startup (host.unknown()), ACF_OK);
    // The trace that a failed registration sends now throws inside the entry point.
    host.hostServices.tracesThrow = true;
    host.profile = host.profile.without (IID_IACFComponentFactory);
    IACFUnknown* definition = nullptr;
    EXPECT_EQ (module.RegisterPlugin (host.unknown(), &definition), unexpected);

    EXPECT_EQ (module.Shutdown (nullptr), ACF_OK);
    EXPECT_TRUE (module.exceptionsCrossed.empty());
}

TEST_F (AaxModuleTest, CountsTheObjectsItsCreateFunctionsMakeUntilTheirLastRelease)
{
    AaxModule module (modulePath);
    ASSERT_EQ (module.Startup (host.unknown()), ACF_OK);
    IACFUnknown* definition = nullptr;
    ASSERT_EQ (module.RegisterPlugin (host.unknown(), &definition), AAX_SUCCESS);
    // Released at once, so that only objects made by the create functions are counted below.
    definition->Release();

    // JUCE's create functions return these types; the host calls them as such.
    const auto& createFunctions = host.effectDescriptors[0]->procPtrs;
    const auto createDataModel = reinterpret_cast<AAX_CEffectParameters* (*) ()> (createFunctions.at (0));
    const auto createGUI = reinterpret_cast<AAX_IEffectGUI* (*) ()> (createFunctions.at (1));
    // Registration alone leaves no object counted.
    EXPECT_EQ (module.CanUnloadNow (nullptr), 0);

    IACFUnknown* const dataModel = createDataModel();
    IACFUnknown* const gui = createGUI();
    // One count for each object the create functions made.
    EXPECT_EQ (module.CanUnloadNow (nullptr), 2);

    // Each answers its own interfaces with its host interface pointer, IACFUnknown with another
    // one, and the other object's not at all; every answer carries a reference.
    struct Object
    {
        // The object under test.
        IACFUnknown* object;
        // Interfaces it must answer with its own pointer.
        std::vector<acfIID> own;
        // Interface of the other object, which it must refuse.
        acfIID foreign;
    };

    // Every reference a successful query took, released together after both objects are checked.
    std::vector<IACFUnknown*> references;

    for (const auto& [object, own, foreign] : { Object { dataModel, { IID_IAAXEffectParametersV1, IID_IAAXEffectParametersV2, IID_IAAXEffectParametersV3, IID_IAAXEffectParametersV4 }, IID_IAAXEffectGUIV1 },
                                                Object { gui, { IID_IAAXEffectGUIV1, IID_IAAXEffectGUIV2 }, IID_IAAXEffectParametersV1 } })
    {
        for (const auto& iid : own)
        {
            void* found = nullptr;
            ASSERT_EQ (object->QueryInterface (iid, &found), ACF_OK);
            // The answer is the object itself, not a separate interface object.
            EXPECT_EQ (found, object);
            references.push_back (static_cast<IACFUnknown*> (found));
        }

        void* unknown = nullptr;
        ASSERT_EQ (object->QueryInterface (IID_IACFUnknown, &unknown), ACF_OK);
        // IACFUnknown gives a different pointer from the one the object's interfaces share.
        EXPECT_NE (unknown, object);
        references.push_back (static_cast<IACFUnknown*> (unknown));

        // Seeded non-null so that the refusal must be seen to clear it.
        void* refused = object;
        EXPECT_EQ (object->QueryInterface (foreign, &refused), static_cast<acfResult> (0x80000004));
        EXPECT_EQ (refused, nullptr);
    }

    // Releasing every reference the queries took brings the module's count back to zero, as the
    // check below requires.
    for (auto* reference : references)
        reference->Release();

    EXPECT_EQ (module.CanUnloadNow (nullptr), 0);
    EXPECT_EQ (module.Shutdown (nullptr), ACF_OK);
}

TEST_F (AaxModuleTest, KeepsItsGlobalsToItself)
{
    // This executable's copies stay untouched while the module starts and makes objects.
    const auto liveObjectsHere = gActiveObjectCount.load();

    {
        AaxModule module (modulePath);
        ASSERT_EQ (module.Startup (host.unknown()), ACF_OK);
        // The module's start-up set the module's own host services; this executable's copy stays
        // null.
        EXPECT_EQ (gHostServices, nullptr);

        host.profile = host.profile.without (IID_IACFComponentFactory);
        IACFUnknown* definition = nullptr;
        // The failed registration is there to make the module trace through its host services.
        module.RegisterPlugin (host.unknown(), &definition);
        // Both traces reached the host, so the module used its own copy of the host services.
        EXPECT_EQ (host.hostServices.traceLines.size(), 2u);
        EXPECT_EQ (module.Shutdown (nullptr), ACF_OK);
    }

    // The module's objects were counted in its own copy of the count, never in this one.
    EXPECT_EQ (gActiveObjectCount.load(), liveObjectsHere);
}
