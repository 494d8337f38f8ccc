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

// Where either menu's dark rows cover the pedal's light enclosure, clear of the knobs: about 90%
// of it is dark with a menu open, 3% (a screw) without.
const juce::Rectangle<int> underBothMenus { 356, 84, 32, 46 };

float darkShare (const juce::Image& image, juce::Rectangle<int> area)
{
    auto dark = 0, all = 0;

    for (int y = area.getY(); y < area.getBottom(); y += 2)
        for (int x = area.getX(); x < area.getRight(); x += 2, ++all)
            dark += image.getPixelAt (x, y).getBrightness() < 0.35f ? 1 : 0;

    return (float) dark / (float) all;
}

/** One plug-in instance in the host, playing, whose window a user opens and works. */
struct Instance : public PlayingPluginWindow
{
    /** A right click on the slot's button; once the menu shows, a click on its row; then the menu goes. */
    void chooseFromMenu (juce::Point<int> slotButton, juce::Point<int> row)
    {
        ASSERT_TRUE (hasTheKeyboard()) << "a menu of a window without the keyboard closes at once";
        click (slotButton, juce::ModifierKeys::rightButtonModifier);
        ASSERT_TRUE (waitUntil ([this] { return darkShare (screenshot(), underBothMenus) > 0.5f; })) << "the menu never showed";
        click (row);
        ASSERT_TRUE (waitUntil ([this] { return darkShare (screenshot(), underBothMenus) < 0.1f; })) << "the menu never went";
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
    ASSERT_TRUE (first.waitForSaved ("slotDirtyA", "1"));

    // Both windows open side by side; the second one, opened last, has the keyboard and the pointer.
    ASSERT_NO_FATAL_FAILURE (first.openWindow());
    ASSERT_NO_FATAL_FAILURE (first.chooseFromMenu (slotA, copyStateOfA));
    ASSERT_NO_FATAL_FAILURE (second.openWindow());
    ASSERT_NO_FATAL_FAILURE (second.chooseFromMenu (slotB, pasteStateOfB));

    // The second instance's slot B is the first one's A: name, dirty flag and baseline in its
    // saved state, and its parameters once switched to.
    EXPECT_TRUE (second.waitForSaved ("slotPresetB", "Factory/Crunchy Vox")) << second.savedAttribute ("slotPresetB");
    EXPECT_EQ (second.savedAttribute ("slotDirtyB"), "1");
    EXPECT_EQ (second.savedAttribute ("slotHasBaselineB"), first.savedAttribute ("slotHasBaselineA"));
    EXPECT_EQ (second.savedAttribute ("slotBaselineB01"), first.savedAttribute ("slotBaselineA01"));
    EXPECT_EQ (second.savedAttribute ("slotPresetA"), "Factory/Default");

    second.click (slotB);
    EXPECT_TRUE (second.waitForSaved ("isStateA", "0"));
    const auto ids = { "inputGain", "outputGain", "ts9DriveKnob", "ts9ToneKnob", "ts9BiteKnob", "ts9LevelKnob", "limiterButton", "hpfHz", "lpfHz", "globalMix" };
    second.waitUntil ([&] { return parameterValues (second.host, ids) == parameterValues (first.host, ids); });
    EXPECT_EQ (parameterValues (second.host, ids), parameterValues (first.host, ids));
}

TEST (PluginWindowABMenuTest, OpeningSwitchingLoadingPastingAndClosingOverAndOverNeitherCrashesNorGrows)
{
    Instance instance;

    const auto round = [&] (int i) {
        SCOPED_TRACE ("round " + std::to_string (i));
        const auto blocksBefore = instance.playback->getBlocksPlayed();
        ASSERT_NO_FATAL_FAILURE (instance.openWindow());
        instance.click (slotB);
        ASSERT_TRUE (instance.waitForSaved ("isStateA", "0"));
        instance.click (slotA);
        ASSERT_TRUE (instance.waitForSaved ("isStateA", "1"));

        // A preset loaded from the window: Shift+Right steps the shown slot to the next one.
        const auto before = instance.savedAttribute ("slotPresetA");
        instance.press (juce::KeyPress (juce::KeyPress::rightKey, juce::ModifierKeys::shiftModifier, 0));
        ASSERT_TRUE (instance.waitUntil ([&] { return instance.savedAttribute ("slotPresetA") != before; })) << "still " << before;
        const auto loaded = instance.savedAttribute ("slotPresetA");

        ASSERT_NO_FATAL_FAILURE (instance.chooseFromMenu (slotA, copyStateOfA));
        ASSERT_NO_FATAL_FAILURE (instance.chooseFromMenu (slotB, pasteStateOfB));
        ASSERT_TRUE (instance.waitForSaved ("slotPresetB", loaded)) << instance.savedAttribute ("slotPresetB") << " in place of " << loaded;

        // The audio plays on all the while.
        ASSERT_TRUE (instance.waitUntil ([&] { return instance.playback->getBlocksPlayed() > blocksBefore; }));
        instance.closeWindow();
        MessageLoop::pumpFor (50);
    };

    // The first rounds fill what stays for the process: typefaces, images, caches, the X connection.
    for (int i = 0; i < 3; ++i)
        ASSERT_NO_FATAL_FAILURE (round (i));

    const auto residentBefore = residentKb();
    const auto heapBefore = heapInUse();
    constexpr int rounds = 12;

    for (int i = 0; i < rounds; ++i)
        ASSERT_NO_FATAL_FAILURE (round (i));

    const auto residentGrowth = residentKb() - residentBefore;
    const auto heapGrowth = heapInUse() - heapBefore;
    std::cout << rounds << " rounds: resident memory grew by " << residentGrowth << " kB, the heap by " << heapGrowth / 1024 << " kB\n";

    // A window left behind holds about 60 kB of heap and more of resident images each time.
    EXPECT_LT (heapGrowth, 256 * 1024);
    EXPECT_LT (residentGrowth, 2048);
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
