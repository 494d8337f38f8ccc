/*
 * Loads the built VST3 bundle through PluginTestHost and checks what a host sees of it: its
 * description, its parameters, bus layouts, saved state, rendered audio, bypass, the factory
 * presets it installs and what its shared libraries export. Most tests use the fixture's freshly
 * loaded instance. The render test loads a new instance for every rate and block pattern, because
 * a prepare at an unchanged rate is skipped. The preset tests work on files under the test
 * process's home folder and run the test host as a separate process, once under a zero file-size
 * limit.
 */
#include "BusLayoutCases.h"
#include "ChainTestSignals.h"
#include "FileSizeLimit.h"
#include "PluginTestHost.h"
#include "SignalLevels.h"
#include "ToolRuns.h"

#include <gtest/gtest.h>

namespace
{
const juce::File bundle { PORVISCO_VST3_BUNDLE };

// The plug-in's own fifteen parameter ids; with the host bypass that JUCE adds, the instance
// publishes sixteen.
const char* const parameterIds[] = { "bypassOn", "inputGain", "outputGain", "ts9DriveKnob", "ts9ToneKnob",
                                     "ts9BiteKnob", "ts9LevelKnob", "limiterButton", "channelMode", "hpfHz",
                                     "lpfHz", "filterButton", "wetPolarity", "msDelayForPhase", "globalMix" };

// SetUp stops each test at once with the host's error text when the bundle did not load, so no
// later step runs on an empty instance.
class PluginBundleTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE (host.isLoaded()) << host.getError(); }

    PluginTestHost host { bundle };
};
} // namespace

TEST_F (PluginBundleTest, ReportsItsIdentity)
{
    const auto description = host.getInstance().getPluginDescription();
    EXPECT_EQ (description.name, "PORVISCO");
    EXPECT_EQ (description.manufacturerName, "kamVOX");
    EXPECT_EQ (description.version, "1.2.0");
    EXPECT_EQ (description.category, "Fx|Distortion");
    EXPECT_FALSE (description.isInstrument);
    EXPECT_EQ (description.numInputChannels, 2);
    EXPECT_EQ (description.numOutputChannels, 2);
}

TEST_F (PluginBundleTest, PublishesFifteenParametersAndTheHostBypass)
{
    auto& plugin = host.getInstance();
    EXPECT_EQ (plugin.getParameters().size(), 16);

    for (auto* id : parameterIds)
        EXPECT_NE (host.findParameter (id), nullptr) << id;

    auto* hostBypass = plugin.getBypassParameter();
    ASSERT_NE (hostBypass, nullptr);
    EXPECT_EQ (hostBypass->getName (64), "Bypass");
    // The host bypass is named "Bypass" but must be a parameter distinct from the plug-in's own
    // bypassOn.
    EXPECT_NE (hostBypass, host.findParameter ("bypassOn"));
}

TEST_F (PluginBundleTest, SetsParametersByTheirPlainValues)
{
    struct Case
    {
        const char* id;
        float value;
        const char* text;
    };

    // Numbers travel normalised through the VST3 interface, so they come back within a rounding step.
    const Case cases[] = {
        { "ts9DriveKnob", 7.25f, nullptr },
        { "hpfHz", 1000.0f, nullptr },
        { "inputGain", -12.5f, nullptr },
        { "limiterButton", 2.0f, "Aggro" },
        { "channelMode", 1.0f, "Dual Mono" },
        { "wetPolarity", 1.0f, "On" },
    };

    // Choice and toggle parameters are checked by their display text, numeric ones by parsing that
    // text back to a float, e.g. hpfHz 1000 must read within 0.01 of 1000.
    for (const auto& c : cases)
    {
        ASSERT_TRUE (host.setParameter (c.id, c.value)) << c.id;

        if (c.text != nullptr)
            EXPECT_EQ (host.getParameterText (c.id), c.text) << c.id;
        else
            EXPECT_NEAR (host.getParameterText (c.id).getFloatValue(), c.value, 0.01f) << c.id;
    }

    // An unknown id is reported as a failure rather than ignored.
    EXPECT_FALSE (host.setParameter ("noSuchParameter", 1.0f));
}

TEST_F (PluginBundleTest, AcceptsMonoAndStereoOnly)
{
    // VST3 switches a bus off by deactivating it, not through its arrangement: that case is the processor test's.
    for (const auto& c : busLayoutCases)
    {
        // Cases with a disabled input are skipped, since that state is never reached through a
        // layout here.
        if (! c.input.isDisabled())
        {
            EXPECT_EQ (host.getInstance().checkBusesLayoutSupported (c.layout()), c.accepted) << c.describe();
        }
    }
}

TEST_F (PluginBundleTest, StateSurvivesAFreshInstance)
{
    // Every parameter away from its default, so a value that is not carried over shows.
    const std::pair<const char*, float> settings[] = { { "inputGain", -6.5f }, { "outputGain", 3.0f }, { "ts9DriveKnob", 3.5f }, { "ts9ToneKnob", 7.25f }, { "ts9BiteKnob", 4.0f }, { "ts9LevelKnob", -2.0f }, { "limiterButton", 2.0f }, { "channelMode", 1.0f }, { "hpfHz", 120.0f }, { "lpfHz", 5000.0f }, { "filterButton", 1.0f }, { "wetPolarity", 1.0f }, { "msDelayForPhase", 2.5f }, { "globalMix", 40.0f } };
    // bypassOn is not in the settings, so it is saved and restored at its default.
    for (const auto& [id, value] : settings)
        ASSERT_TRUE (host.setParameter (id, value)) << id;

    host.prepare (48000.0, 256); // a host that has been playing, not only a fresh instance
    const auto state = host.saveState();
    ASSERT_GT (state.getSize(), 0u);

    PluginTestHost fresh (bundle);
    ASSERT_TRUE (fresh.isLoaded());
    fresh.restoreState (state);

    // Comparing display texts of both instances means the same rounding through normalised values
    // applies on each side.
    for (const auto& [id, value] : settings)
        EXPECT_EQ (fresh.getParameterText (id), host.getParameterText (id)) << id;
}

TEST (PluginBundleRenderTest, RendersFiniteLimitedAudioAtEveryRateAndBlockSize)
{
    // A single sample per block, two fixed sizes, and a sequence whose size changes on every
    // block, including a block of one.
    const std::vector<int> blockPatterns[] { { 1 }, { 64 }, { 1000 }, { 37, 512, 1, 1000, 64, 250 } };

    for (const auto rate : { 44100.0, 96000.0 })
    {
        for (const auto& blockSizes : blockPatterns)
        {
            SCOPED_TRACE (testing::Message() << rate << " Hz, blocks of " << blockSizes.front() << (blockSizes.size() > 1 ? " and more" : ""));

            // A fresh instance each time: JUCE's hosting skips a second prepare at an unchanged rate.
            PluginTestHost host (bundle);
            ASSERT_TRUE (host.isLoaded()) << host.getError();
            ASSERT_TRUE (host.setParameter ("ts9DriveKnob", 10.0f));
            ASSERT_TRUE (host.setParameter ("outputGain", 12.0f));
            ASSERT_TRUE (host.setParameter ("limiterButton", 1.0f));
            // The maximum block size given to prepare must cover every block rendered, so the
            // largest in the pattern is used, e.g. 1000 for the mixed one.
            host.prepare (rate, *std::max_element (blockSizes.begin(), blockSizes.end()));

            // Half a second of full-scale sweep: rate / 2 samples, e.g. 22050 at 44.1 kHz.
            auto buffer = ChainTestSignals::makeSweep (2, (int) rate / 2, rate, 1.0f);
            const auto input = buffer;
            host.render (buffer, blockSizes);

            const auto levels = SignalLevels::of (buffer);
            EXPECT_TRUE (ChainTestSignals::isAllFinite (buffer));
            // Drive at 10 must change the signal; identical output would mean the chain never
            // processed it.
            EXPECT_FALSE (ChainTestSignals::isBitIdentical (buffer, input));
            // The peak may exceed the clip level of -0.003 dB by no more than 1e-4 dB.
            EXPECT_LE (levels.peakDb, -0.003f + 1.0e-4f); // the limiter's clip level
            EXPECT_GT (levels.rmsDb, -20.0f);
        }
    }
}

TEST_F (PluginBundleTest, BypassGivesBackTheInput)
{
    ASSERT_TRUE (host.setParameter ("ts9DriveKnob", 10.0f));
    ASSERT_TRUE (host.setParameter ("bypassOn", 1.0f));
    // 1000 is the largest of the block sizes rendered below.
    host.prepare (96000.0, 1000);

    // 24000 samples at 96 kHz is a quarter of a second.
    auto buffer = ChainTestSignals::makeSweep (2, 24000, 96000.0, 0.8f);
    const auto input = buffer;
    host.render (buffer, { 1000, 64, 1, 333 });

    EXPECT_TRUE (ChainTestSignals::isBitIdentical (buffer, input));
}

TEST_F (PluginBundleTest, InstallsTheFactoryPresetsWhenLoaded)
{
    // The test process's home folder is a temporary one, and the plug-in finds its presets through it.
    const auto factory = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (".config/kamVOX/PORVISCO/Presets/Factory");
    const auto shipped = juce::File (PORVISCO_RESOURCES_DIR).findChildFiles (juce::File::findFiles, false, "*.kam");
    // Exactly ten presets ship, so a missing or extra resource file fails here before the folder
    // is compared.
    ASSERT_EQ (shipped.size(), 10);

    for (const auto& preset : shipped)
        EXPECT_TRUE (factory.getChildFile (preset.getFileName()).hasIdenticalContentTo (preset)) << preset.getFileName();
}

TEST_F (PluginBundleTest, AStartOnAFullDiskLeavesTheFactoryPresetsAsTheyWere)
{
    const auto factory = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (".config/kamVOX/PORVISCO/Presets/Factory");
    const auto edited = factory.getChildFile ("Clicky Kick.kam");
    ASSERT_TRUE (edited.replaceWithText ("edited by the user"));

    // Dated long ago, so that a file written since shows by its time.
    const juce::Time longAgo (2001, 0, 1, 12, 0);
    // Times are compared in milliseconds, the resolution set by setLastModificationTime above.
    const auto isDatedLongAgo = [&] (const juce::File& file) { return file.getLastModificationTime().toMilliseconds() == longAgo.toMilliseconds(); };

    for (const auto& file : factory.findChildFiles (juce::File::findFiles, false))
        ASSERT_TRUE (file.setLastModificationTime (longAgo));

    // Another host process starts the plug-in on a full disk: no file of its may grow at all.
    {
        // The zero limit holds only inside these braces and is inherited by the child process
        // started below, so any write it attempts fails.
        const FileSizeLimit fullDisk (0);
        ASSERT_TRUE (fullDisk.isActive());
        EXPECT_TRUE (runs ({ PORVISCO_TEST_HOST, "info", bundle.getFullPathName() }));
    }

    const auto shipped = juce::File (PORVISCO_RESOURCES_DIR).findChildFiles (juce::File::findFiles, false, "*.kam");
    ASSERT_EQ (shipped.size(), 10);
    // Still ten files and the user's edit intact: the failed start neither removed, added nor
    // truncated anything.
    EXPECT_EQ (factory.findChildFiles (juce::File::findFiles, false).size(), 10);
    EXPECT_EQ (edited.loadFileAsString(), "edited by the user");

    for (const auto& preset : shipped)
    {
        const auto installed = factory.getChildFile (preset.getFileName());
        EXPECT_TRUE (isDatedLongAgo (installed)) << preset.getFileName();
        // Every preset other than the edited one must still match the shipped copy while keeping
        // its old date, so none was rewritten.
        EXPECT_TRUE (installed == edited || installed.hasIdenticalContentTo (preset)) << preset.getFileName();
    }

    // The next start with room on the disk writes only the preset that differs.
    EXPECT_TRUE (runs ({ PORVISCO_TEST_HOST, "info", bundle.getFullPathName() }));

    for (const auto& preset : shipped)
    {
        const auto installed = factory.getChildFile (preset.getFileName());
        EXPECT_TRUE (installed.hasIdenticalContentTo (preset)) << preset.getFileName();
        // Only the edited preset may carry a new date; each identical one must be left untouched.
        EXPECT_EQ (isDatedLongAgo (installed), installed != edited) << preset.getFileName();
    }
}

TEST (PluginBundleLinkTest, SharedLibraryHasNoUndefinedSymbols)
{
    // The path follows the VST3 bundle layout for 64-bit Linux.
    const auto library = bundle.getChildFile ("Contents/x86_64-linux/PORVISCO.so");
    ASSERT_TRUE (library.existsAsFile());

    juce::ChildProcess ldd;
    // With -r, ldd also resolves the library's relocations and reports each symbol it cannot bind
    // as undefined.
    ASSERT_TRUE (ldd.start (juce::StringArray { "ldd", "-r", library.getFullPathName() }));
    const auto output = ldd.readAllProcessOutput();
    EXPECT_EQ (ldd.getExitCode(), 0u) << output;
    EXPECT_FALSE (output.containsIgnoreCase ("undefined")) << output;
    EXPECT_FALSE (output.contains ("not found")) << output;
}

TEST (PluginBundleLinkTest, NeitherDeliverableSharesItsStateClipboardWithTheOther)
{
    // Each keeps its clipboard to itself: a symbol of it exported by both could be bound to one
    // copy when a host loads the VST3 and the AAX build into one process.
    for (const auto& library : { bundle.getChildFile ("Contents/x86_64-linux/PORVISCO.so"), juce::File (PORVISCO_AAX_MODULE) })
    {
        juce::ChildProcess nm;
        ASSERT_TRUE (nm.start (juce::StringArray { "nm", "-D", "-C", "--defined-only", library.getFullPathName() }));
        const auto output = nm.readAllProcessOutput();
        EXPECT_EQ (nm.getExitCode(), 0u) << output;
        // The factory entry point must appear in the listing, so an empty or unreadable listing
        // cannot pass the check that follows.
        EXPECT_TRUE (output.contains ("GetPluginFactory") || output.contains ("ACFRegisterPlugin")) << library.getFullPathName();
        // -C demangles the names, so a class name shows in any exported symbol of that class.
        EXPECT_FALSE (output.contains ("StateClipboard")) << library.getFullPathName();
    }
}
