#include "PlayingPluginWindow.h"
#include "RawNamedFiles.h"

namespace
{
// Where a user finds things in the window.
const juce::Point<int> logo { 80, 32 }, plus { 479, 32 }, drive { 200, 152 }, level { 312, 152 }, nextPreset { 360, 32 };
const juce::Point<int> shortcutsButton { 8 + 120, 72 + 248 }, delayField { 256 + 154, 72 + 120 };

// Parts of the pedal the two panels cover when open, clear of the meters and the sliders.
const juce::Rectangle<int> underMixingPanel { 264, 80, 140, 330 }, underInfoPanel { 110, 80, 130, 270 };

/** How many of the area's pixels differ clearly between the two screenshots. */
int pixelsChanged (const juce::Image& before, const juce::Image& after, juce::Rectangle<int> area)
{
    int changed = 0;

    for (int y = area.getY(); y < area.getBottom(); y += 2)
        for (int x = area.getX(); x < area.getRight(); x += 2)
        {
            const auto a = before.getPixelAt (x, y), b = after.getPixelAt (x, y);
            changed += std::abs (a.getBrightness() - b.getBrightness()) > 0.08f ? 1 : 0;
        }

    return changed;
}

// The title of an in-window dialog, white where the window shows no white, neither with the
// preset browser open nor without it.
const juce::Rectangle<int> dialogTitle { 30, 184, 60, 16 };

// A user at the bundle's window in a host with audio playing: real X input from the pointer and
// the keyboard, and what the host sees of it (parameters, gestures, the saved state).
class PluginWindowInputTest : public ::testing::Test,
                              protected PlayingPluginWindow
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (host.isLoaded()) << host.getError();
        openWindow();
    }

    /** Waits until the area of the screen differs clearly from the picture (a panel or the
        browser open over it), or, with `differs` false, shows it again. */
    bool waitForScreen (const juce::Image& picture, juce::Rectangle<int> area, bool differs)
    {
        return waitUntil ([&] { return differs ? pixelsChanged (picture, screenshot(), area) > 1000 : pixelsChanged (picture, screenshot(), area) < 20; });
    }

    bool dialogShows()
    {
        const auto image = screenshot();
        auto white = 0;

        for (int y = dialogTitle.getY(); y < dialogTitle.getBottom(); ++y)
            for (int x = dialogTitle.getX(); x < dialogTitle.getRight(); ++x)
                white += image.getPixelAt (x, y).getBrightness() > 0.7f ? 1 : 0;

        return white * 10 > dialogTitle.getWidth() * dialogTitle.getHeight();
    }

    bool isOn (const juce::String& id) { return host.findParameter (id)->getValue() > 0.5f; }
    float valueOf (const juce::String& id) { return host.findParameter (id)->getValue(); }

    int activeSlotInSavedState()
    {
        const auto chunk = host.savedChunk();
        EXPECT_NE (chunk, nullptr);
        return chunk == nullptr || chunk->getBoolAttribute ("isStateA", true) ? 0 : 1;
    }
};

// The gestures a parameter reports to the host.
struct GestureCount : private juce::AudioProcessorParameter::Listener
{
    explicit GestureCount (juce::AudioProcessorParameter& p) : parameter (p) { parameter.addListener (this); }
    ~GestureCount() override { parameter.removeListener (this); }

    std::atomic<int> begun { 0 }, ended { 0 };

private:
    void parameterValueChanged (int, float) override {}
    void parameterGestureChanged (int, bool starting) override { ++(starting ? begun : ended); }

    juce::AudioProcessorParameter& parameter;
};
} // namespace

TEST_F (PluginWindowInputTest, BTogglesBypassAndAPassesToTheOtherSlot)
{
    ASSERT_FALSE (isOn ("bypassOn"));
    press (juce::KeyPress ('b'));
    EXPECT_TRUE (waitUntil ([this] { return isOn ("bypassOn"); }));
    press (juce::KeyPress ('b'));
    EXPECT_TRUE (waitUntil ([this] { return ! isOn ("bypassOn"); }));

    ASSERT_EQ (activeSlotInSavedState(), 0);
    press (juce::KeyPress ('a'));
    EXPECT_TRUE (waitUntil ([this] { return activeSlotInSavedState() == 1; }));
    press (juce::KeyPress ('a'));
    EXPECT_TRUE (waitUntil ([this] { return activeSlotInSavedState() == 0; }));
}

TEST_F (PluginWindowInputTest, WithTheShortcutsSwitchedOffTheKeysDoNothing)
{
    const auto closed = screenshot();

    // The switch sits in the information panel; it is saved with the host's state.
    click (logo);
    click (shortcutsButton);
    EXPECT_TRUE (waitForSaved ("uiShortcutsEnabled", "0"));
    click (logo);
    ASSERT_TRUE (waitForScreen (closed, underInfoPanel, false));

    // The keys, then a click that shows once they have been handled.
    press (juce::KeyPress ('b'));
    press (juce::KeyPress ('a'));
    click (logo);
    ASSERT_TRUE (waitForScreen (closed, underInfoPanel, true));

    EXPECT_FALSE (isOn ("bypassOn"));
    EXPECT_EQ (activeSlotInSavedState(), 0);
}

TEST_F (PluginWindowInputTest, IOpensAndClosesTheMixingPanel)
{
    const auto closed = screenshot();

    press (juce::KeyPress ('i'));
    EXPECT_TRUE (waitForScreen (closed, underMixingPanel, true));

    press (juce::KeyPress ('i'));
    EXPECT_TRUE (waitForScreen (closed, underMixingPanel, false));
}

TEST_F (PluginWindowInputTest, TheLogoOpensTheInfoPanelAndAClickOutsideClosesIt)
{
    const auto closed = screenshot();

    click (logo);
    EXPECT_TRUE (waitForScreen (closed, underInfoPanel, true));

    click (level);
    EXPECT_TRUE (waitForScreen (closed, underInfoPanel, false));
}

TEST_F (PluginWindowInputTest, ADragOnDriveTurnsTheDrive)
{
    const auto before = valueOf ("ts9DriveKnob");

    window->pressMouse (drive);
    window->pressMouse (drive - juce::Point<int> (0, 60));
    window->releaseMouse (drive - juce::Point<int> (0, 60));

    EXPECT_TRUE (waitUntil ([&] { return valueOf ("ts9DriveKnob") > before + 0.05f; })) << valueOf ("ts9DriveKnob");
}

TEST_F (PluginWindowInputTest, ClosingInTheMiddleOfThingsEndsTheDelayDragAndReopensClean)
{
    GestureCount gestures (*host.findParameter ("msDelayForPhase"));

    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE (round);

        // The information panel open, the mixing panel open with a drag held on the delay field.
        click (logo);
        click (plus);
        window->pressMouse (delayField);
        window->pressMouse (delayField - juce::Point<int> (0, 40));
        ASSERT_TRUE (waitUntil ([&] { return gestures.begun == round + 1; })) << gestures.begun;

        closeWindow();
        EXPECT_TRUE (waitUntil ([&] { return gestures.ended == round + 1; })) << gestures.ended;

        ASSERT_NO_FATAL_FAILURE (openWindow());
        press (juce::KeyPress ('b'));
        EXPECT_TRUE (waitUntil ([&] { return isOn ("bypassOn") == (round % 2 == 0); }));
    }
}

//==============================================================================
namespace
{
// The preset browser drops under the preset display: its top-left corner at (56, 55), a 4-pixel
// edge, rows of 28 pixels, at most 14 of them in view.
juce::Point<int> browserRow (int rowInView) { return { 56 + 203, 55 + 4 + 28 * rowInView + 14 }; }
// A band of the pedal the open browser covers, between the top bar and the knobs, which no preset changes.
const juce::Rectangle<int> underBrowser { 100, 66, 300, 42 };

juce::File presetsFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("kamVOX/PORVISCO/Presets");
}

/** The factory presets on disk, by name, in the browser's order. */
juce::StringArray factoryPresetNames()
{
    juce::StringArray names;

    for (const auto& file : presetsFolder().getChildFile ("Factory").findChildFiles (juce::File::findFiles, false, "*.kam"))
        names.add (file.getFileNameWithoutExtension());

    names.sortNatural();
    return names;
}
} // namespace

TEST_F (PluginWindowInputTest, APresetIsSteppedToThenSavedUnderATypedNameAndDeleted)
{
    const auto factory = factoryPresetNames();
    ASSERT_GE (factory.size(), 2);
    ASSERT_TRUE (factory.contains ("Default"));
    ASSERT_TRUE (presetsFolder().getChildFile ("User").findChildFiles (juce::File::findFiles, false).isEmpty());

    const auto slotName = [this] {
        const auto chunk = host.savedChunk();
        return chunk != nullptr ? chunk->getStringAttribute ("slotPresetA") : juce::String ("no chunk");
    };

    ASSERT_EQ (slotName(), "Factory/Default");

    // P drops the browser; Shift+Right loads the preset after the current one and closes it.
    const auto closed = screenshot();
    press (juce::KeyPress ('p'));
    EXPECT_TRUE (waitForScreen (closed, underBrowser, true));

    press (juce::KeyPress (juce::KeyPress::rightKey, juce::ModifierKeys::shiftModifier, 0));
    const auto next = "Factory/" + factory[(factory.indexOf ("Default") + 1) % factory.size()];
    EXPECT_TRUE (waitUntil ([&] { return slotName() == next; })) << slotName();
    EXPECT_TRUE (waitForScreen (closed, underBrowser, false));

    // The factory header, its presets, the separator, "Save Preset" and "Delete Current Preset":
    // all in view while there is no user preset.
    const auto saveRow = factory.size() + 2;
    ASSERT_LE (saveRow + 2, 14);
    host.findParameter ("ts9DriveKnob")->setValueNotifyingHost (0.75f);
    press (juce::KeyPress ('p'));
    ASSERT_TRUE (waitForScreen (closed, underBrowser, true));
    click (browserRow (saveRow));

    // The name prompt offers "My Preset" selected: typing replaces it. Keys typed before it shows
    // would go to the window.
    ASSERT_TRUE (waitUntil ([this] { return dialogShows(); })) << "no name prompt";

    for (const auto* key : { "m", "y", " ", "c", "r", "u", "n", "c", "h" })
        window->pressKey (juce::KeyPress (juce::String (key)[0], {}, juce::String (key)[0]));

    press (juce::KeyPress (juce::KeyPress::returnKey));

    const auto saved = presetsFolder().getChildFile ("User/my crunch.kam");
    ASSERT_TRUE (waitUntil ([&] { return saved.existsAsFile(); }));
    const auto xml = juce::parseXML (saved);
    ASSERT_NE (xml, nullptr);
    const auto* drive = xml->getChildByAttribute ("id", "ts9DriveKnob");
    ASSERT_NE (drive, nullptr);
    EXPECT_NEAR (drive->getDoubleAttribute ("value"), 7.5, 0.001); // Drive runs from 0 to 10
    EXPECT_TRUE (waitUntil ([&] { return slotName() == "User/my crunch"; })) << slotName();

    // Now the user group follows: the list opens scrolled to the end, where the current preset
    // shows just below the row above it. The prompt has gone first, with the keyboard.
    const auto rows = factory.size() + 1 + 2 + 3;
    const auto deleteRowInView = 14 - 1;
    ASSERT_GT (rows, 14);
    ASSERT_TRUE (waitForScreen (closed, underBrowser, false));
    press (juce::KeyPress ('p'));
    ASSERT_TRUE (waitForScreen (closed, underBrowser, true));
    click (browserRow (deleteRowInView));
    ASSERT_TRUE (waitUntil ([this] { return dialogShows(); })) << "no question";
    press (juce::KeyPress (juce::KeyPress::returnKey));

    EXPECT_TRUE (waitUntil ([&] { return ! saved.exists(); }));
    EXPECT_TRUE (waitUntil ([&] { return slotName() == "Factory/Default"; })) << slotName();
    EXPECT_FALSE (isOn ("bypassOn"));
}

#if ! JUCE_WINDOWS // whose names are UTF-16, made of no bytes
TEST_F (PluginWindowInputTest, PresetsStepPastFilesWhoseNamesAreNotUtf8)
{
    // Names from archives of other systems: reading the list with them in the folder once
    // overflowed the host's heap, and ">" brought the host down.
    const auto user = presetsFolder().getChildFile ("User");
    RawNamedFiles raw (user);
    ASSERT_TRUE (raw.addFile ("\x80" + std::string (40, 'A') + ".txt"));
    ASSERT_TRUE (raw.addFile ("\xc0\x80" + std::string (40, 'A') + ".kam"));
    ASSERT_TRUE (raw.addFolder ("Latin\xe9"));
    ASSERT_TRUE (raw.addFile ("Latin\xe9/Inside.kam"));

    const auto factory = factoryPresetNames();
    ASSERT_TRUE (factory.contains ("Default"));
    ASSERT_EQ (savedAttribute ("slotPresetA"), "Factory/Default");

    const auto closed = screenshot();
    click (nextPreset);
    EXPECT_TRUE (waitForSaved ("slotPresetA", "Factory/" + factory[(factory.indexOf ("Default") + 1) % factory.size()])) << savedAttribute ("slotPresetA");

    // Opening the browser reads the list again; Shift+Left steps back through it.
    press (juce::KeyPress ('p'));
    ASSERT_TRUE (waitForScreen (closed, underBrowser, true));
    press (juce::KeyPress (juce::KeyPress::leftKey, juce::ModifierKeys::shiftModifier, 0));
    EXPECT_TRUE (waitForSaved ("slotPresetA", "Factory/Default")) << savedAttribute ("slotPresetA");
}
#endif
