#include "HostToolRuns.h"
#include "WindowsTools.h"

// A project saved on one system opens on the other: the plug-in's state chunk is the same bytes
// on Linux and on Windows, and each system restores the other's.

using namespace HostToolRuns;
using namespace WindowsTools;

namespace
{
const juce::File linuxTestHost { PORVISCO_TEST_HOST };
const juce::File linuxBundle { PORVISCO_VST3_BUNDLE };

class WindowsStateTest : public RenderTest
{
protected:
    /** Renders the input on Linux with the given options. */
    ::testing::AssertionResult onLinux (const juce::String& output, const juce::StringArray& options) const
    {
        juce::StringArray command { linuxTestHost.getFullPathName(), "render", linuxBundle.getFullPathName(), input.getFullPathName(), folder.getChildFile (output).getFullPathName() };
        command.addArray (options);
        return runs (command);
    }

    /** Renders the input on Windows with the given options (paths in them already Windows'). */
    ::testing::AssertionResult onWindows (const juce::String& output, const juce::StringArray& options) const
    {
        juce::StringArray arguments { "render", windowsPath (vst3Library), windowsPath (input), windowsPath (folder.getChildFile (output)) };
        arguments.addArray (options);
        return runs (underWine (testHost, arguments));
    }

    juce::MemoryBlock bytesOf (const juce::String& file) const
    {
        juce::MemoryBlock bytes;
        EXPECT_TRUE (folder.getChildFile (file).loadFileAsData (bytes)) << file;
        return bytes;
    }

    juce::String onWindowsPath (const juce::String& file) const { return windowsPath (folder.getChildFile (file)); }
    juce::String onLinuxPath (const juce::String& file) const { return folder.getChildFile (file).getFullPathName(); }
};
} // namespace

TEST_F (WindowsStateTest, EachSystemSavesTheSameStateAndRestoresTheOthers)
{
    // A factory preset with changes on top, as a session holds it.
    const auto preset = resources.getChildFile ("Crunchy Vox.kam");
    const juce::StringArray changes { "--set", "ts9DriveKnob=7.25", "--set", "msDelayForPhase=1.5", "--set", "limiterButton=2" };

    auto linuxOptions = juce::StringArray { "--preset", preset.getFullPathName(), "--state-out", onLinuxPath ("linux.state") };
    auto windowsOptions = juce::StringArray { "--preset", windowsPath (preset), "--state-out", onWindowsPath ("windows.state") };
    linuxOptions.addArray (changes);
    windowsOptions.addArray (changes);
    ASSERT_TRUE (onLinux ("linux.wav", linuxOptions));
    ASSERT_TRUE (onWindows ("windows.wav", windowsOptions));
    EXPECT_EQ (bytesOf ("linux.state"), bytesOf ("windows.state"));

    // Each restores the other's state, renders as it did with the preset and the changes, and
    // saves the state it was given.
    ASSERT_TRUE (onWindows ("windows-restored.wav", { "--state-in", onWindowsPath ("linux.state"), "--state-out", onWindowsPath ("windows-restored.state") }));
    ASSERT_TRUE (onLinux ("linux-restored.wav", { "--state-in", onLinuxPath ("windows.state"), "--state-out", onLinuxPath ("linux-restored.state") }));

    EXPECT_EQ (largestDifference (read (folder.getChildFile ("windows-restored.wav")), read (folder.getChildFile ("windows.wav"))), 0.0f);
    EXPECT_EQ (largestDifference (read (folder.getChildFile ("linux-restored.wav")), read (folder.getChildFile ("linux.wav"))), 0.0f);
    EXPECT_EQ (bytesOf ("windows-restored.state"), bytesOf ("linux.state"));
    EXPECT_EQ (bytesOf ("linux-restored.state"), bytesOf ("windows.state"));

    // And the state is not the default one.
    ASSERT_TRUE (onLinux ("default.wav", {}));
    EXPECT_GT (largestDifference (read (folder.getChildFile ("linux.wav")), read (folder.getChildFile ("default.wav"))), 0.0f);
}
