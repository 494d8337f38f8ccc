#include "PlayingPluginWindow.h"

#include <fstream>
#include <malloc.h>

namespace
{
const juce::File resources { PORVISCO_RESOURCES_DIR };

// The compare slots' buttons, and rows of their menus, which drop from the button and are pushed
// left by the window's edge.
const juce::Point<int> slotA { 399, 32 }, slotB { 439, 32 };
const juce::Point<int> copyStateOfA { 399, 85 }, pasteStateOfB { 432, 117 };

/** One plug-in instance in the host, playing, whose window a user opens and works. */
struct Instance : public PlayingPluginWindow
{
    /** A right click on the slot's button, then a click on the row of its menu. */
    void chooseFromMenu (juce::Point<int> slotButton, juce::Point<int> row)
    {
        click (slotButton, juce::ModifierKeys::rightButtonModifier);
        click (row);
    }
};

std::vector<float> parameterValues (PluginTestHost& host, std::initializer_list<const char*> ids)
{
    std::vector<float> values;

    for (const auto* id : ids)
        values.push_back (host.findParameter (id)->getValue());

    return values;
}

// What the process holds: resident pages in kB, and the heap's bytes in use.
std::ptrdiff_t residentKb()
{
    std::ifstream statm ("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return (std::ptrdiff_t) resident * (std::ptrdiff_t) (sysconf (_SC_PAGESIZE) / 1024);
}

std::ptrdiff_t heapInUse() { return (std::ptrdiff_t) mallinfo2().uordblks; }
} // namespace

TEST (PluginWindowABMenuTest, CopyStateInOneInstanceAndPasteStateInAnotherCarriesTheSlotWhole)
{
    Instance first, second;

    // The first instance's slot A: a preset, then Drive moved off it, so A is dirty.
    ASSERT_TRUE (first.host.applyPresetFile (resources.getChildFile ("Crunchy Vox.kam")));
    ASSERT_TRUE (first.host.nameActiveSlot ("Factory/Crunchy Vox"));
    ASSERT_TRUE (first.host.setParameter ("ts9DriveKnob", 8.2f));
    MessageLoop::pumpFor (100);
    ASSERT_EQ (first.savedAttribute ("slotDirtyA"), "1");

    // Both windows open side by side; the second one, opened last, has the keyboard and the pointer.
    first.openWindow();
    first.chooseFromMenu (slotA, copyStateOfA);
    second.openWindow();
    second.chooseFromMenu (slotB, pasteStateOfB);

    // The second instance's slot B is the first one's A: name, dirty flag and baseline in its
    // saved state, and its parameters once switched to.
    EXPECT_EQ (second.savedAttribute ("slotPresetB"), "Factory/Crunchy Vox");
    EXPECT_EQ (second.savedAttribute ("slotDirtyB"), "1");
    EXPECT_EQ (second.savedAttribute ("slotHasBaselineB"), first.savedAttribute ("slotHasBaselineA"));
    EXPECT_EQ (second.savedAttribute ("slotBaselineB01"), first.savedAttribute ("slotBaselineA01"));
    EXPECT_EQ (second.savedAttribute ("slotPresetA"), "Factory/Default");

    second.click (slotB);
    const auto ids = { "inputGain", "outputGain", "ts9DriveKnob", "ts9ToneKnob", "ts9BiteKnob", "ts9LevelKnob", "limiterButton", "hpfHz", "lpfHz", "globalMix" };
    EXPECT_EQ (parameterValues (second.host, ids), parameterValues (first.host, ids));
    EXPECT_EQ (second.savedAttribute ("isStateA"), "0");
}

TEST (PluginWindowABMenuTest, OpeningSwitchingLoadingPastingAndClosingOverAndOverNeitherCrashesNorGrows)
{
    Instance instance;

    const auto round = [&] (int i) {
        instance.openWindow();
        instance.click (slotB);
        instance.click (slotA);

        // A preset loaded from the window: Shift+Right steps the shown slot to the next one.
        const auto before = instance.savedAttribute ("slotPresetA");
        instance.press (juce::KeyPress (juce::KeyPress::rightKey, juce::ModifierKeys::shiftModifier, 0));
        const auto loaded = instance.savedAttribute ("slotPresetA");
        EXPECT_NE (loaded, before) << "round " << i;

        instance.chooseFromMenu (slotA, copyStateOfA);
        instance.chooseFromMenu (slotB, pasteStateOfB);
        EXPECT_EQ (instance.savedAttribute ("slotPresetB"), loaded) << "round " << i;
        instance.closeWindow();
        MessageLoop::pumpFor (50);
    };

    // The first rounds fill what stays for the process: typefaces, images, caches, the X connection.
    for (int i = 0; i < 3; ++i)
        round (i);

    const auto residentBefore = residentKb();
    const auto heapBefore = heapInUse();
    constexpr int rounds = 12;

    for (int i = 0; i < rounds; ++i)
        round (i);

    const auto residentGrowth = residentKb() - residentBefore;
    const auto heapGrowth = heapInUse() - heapBefore;
    std::cout << rounds << " rounds: resident memory grew by " << residentGrowth << " kB, the heap by " << heapGrowth / 1024 << " kB\n";

    // A window left behind holds about 60 kB of heap and more of resident images each time.
    EXPECT_LT (heapGrowth, 256 * 1024);
    EXPECT_LT (residentGrowth, 2048);
    EXPECT_GT (instance.playback->getBlocksPlayed(), (int) (10 * Instance::sampleRate / Instance::blockSize));
}

TEST (PluginWindowStressTest, TheTestHostPutsTheWindowThroughWhatTheConformanceToolsDo)
{
    juce::ChildProcess testHost;
    ASSERT_TRUE (testHost.start (juce::StringArray { PORVISCO_TEST_HOST, "stress", PORVISCO_VST3_BUNDLE, "--rounds", "3" }));
    const auto output = testHost.readAllProcessOutput();
    std::cout << output;

    EXPECT_EQ (testHost.getExitCode(), 0u);
    EXPECT_TRUE (output.contains ("passed"));
    EXPECT_TRUE (output.contains ("96000 Hz, blocks of 32"));
}
