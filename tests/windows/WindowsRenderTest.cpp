#include "HostToolRuns.h"
#include "SignalLevels.h"
#include "WindowsTools.h"

// The Windows VST3 bundle renders every factory preset as the Linux bundle does, bit for bit: the
// chain's own maths gives the same bits on both, and so, today, does what JUCE computes on the way
// with each system's maths library (parameter conversions, filter coefficients); the AAX module in
// the Windows AAX host renders exactly as the Windows bundle.

using namespace HostToolRuns;
using namespace WindowsTools;

namespace
{
const juce::File linuxTestHost { PORVISCO_TEST_HOST };
const juce::File linuxBundle { PORVISCO_VST3_BUNDLE };

/** Leaves one line per preset in the report folder, which scripts/test prints after the run. */
void report (const juce::String& preset, float differenceDb)
{
    const juce::File folder { PORVISCO_WINDOWS_REPORT_DIR };
    folder.createDirectory();
    folder.getChildFile (preset + ".txt").replaceWithText (preset.upToLastOccurrenceOf (".kam", false, false) + ": " + (std::isfinite (differenceDb) ? juce::String (differenceDb, 1) + " dBFS" : juce::String ("bit-exact")) + "\n");
}

class WindowsRender : public RenderTest,
                      public ::testing::WithParamInterface<juce::String>
{
protected:
    juce::StringArray windowsVst3Render (const juce::File& output, const juce::StringArray& options) const
    {
        juce::StringArray arguments { "render", windowsPath (vst3Library), windowsPath (input), windowsPath (output) };
        arguments.addArray (options);
        return underWine (testHost, arguments);
    }

    juce::StringArray windowsAaxRender (const juce::File& output, const juce::StringArray& options) const
    {
        juce::StringArray arguments { "render", windowsPath (aaxModule), windowsPath (input), windowsPath (output) };
        arguments.addArray (options);
        return underWine (aaxHost, arguments);
    }
};
} // namespace

TEST_P (WindowsRender, AFactoryPresetRendersOnWindowsAsOnLinux)
{
    const auto preset = resources.getChildFile (GetParam());
    const auto onLinux = folder.getChildFile ("linux.wav");
    const auto onWindows = folder.getChildFile ("windows.wav");

    ASSERT_TRUE (runs ({ linuxTestHost.getFullPathName(), "render", linuxBundle.getFullPathName(), input.getFullPathName(), onLinux.getFullPathName(), "--preset", preset.getFullPathName() }));
    ASSERT_TRUE (runs (windowsVst3Render (onWindows, { "--preset", windowsPath (preset) })));

    const auto linuxOutput = read (onLinux);
    const auto windowsOutput = read (onWindows);
    const auto difference = largestDifference (linuxOutput, windowsOutput);
    report (GetParam(), SignalLevels::toDb (difference));

    // No threshold short of the same bits tells a last-bit difference from a real one here: the
    // pedal's 12 Hz high-pass keeps its state in single precision and turns a difference in the
    // last bit anywhere before it into low-frequency rounding noise that lasts. One sample of this
    // input changed by one ulp moves most presets' output by -51 to -62 dBFS, and on longer input
    // such a difference stays near -60 dBFS for many seconds.
    EXPECT_TRUE (ChainTestSignals::isBitIdentical (linuxOutput, windowsOutput))
        << GetParam() << ": the renders differ by up to " << difference << " (" << SignalLevels::toDb (difference) << " dBFS)";
    EXPECT_GT (largestDifference (linuxOutput, read (input)), 0.0f);
}

TEST_P (WindowsRender, TheAaxModuleRendersAFactoryPresetAsTheWindowsBundle)
{
    // As the Linux build's own parity test: the same settings in both formats, each preset at a
    // block size of its own.
    const auto names = factoryPresetNames();
    const auto index = std::find (names.begin(), names.end(), GetParam()) - names.begin();
    const int blockSizes[] = { 512, 1024, 64, 100, 1 };
    auto options = settingsOf (resources.getChildFile (GetParam()));
    options.addArray ({ "--block", juce::String (blockSizes[(size_t) index % std::size (blockSizes)]) });
    ASSERT_GT (options.size(), 2);

    const auto viaAax = folder.getChildFile ("aax.wav");
    const auto viaVst3 = folder.getChildFile ("vst3.wav");
    ASSERT_TRUE (runs (windowsAaxRender (viaAax, options)));
    options.add ("--after-prepare");
    ASSERT_TRUE (runs (windowsVst3Render (viaVst3, options)));

    const auto aaxOutput = read (viaAax);
    EXPECT_EQ (largestDifference (aaxOutput, read (viaVst3)), 0.0f);
    EXPECT_GT (largestDifference (aaxOutput, read (input)), 0.0f);
}

INSTANTIATE_TEST_SUITE_P (FactoryPresets, WindowsRender, ::testing::ValuesIn (factoryPresetNames()), [] (const auto& preset) { return testNameOf (preset.param); });
