#include "PlayingPluginWindow.h"
#include "RawNamedFiles.h"
#include "WindowCapture.h"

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

    juce::Image screenshot()
    {
        settle();
        return WindowCapture::capture (frame);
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
    EXPECT_TRUE (isOn ("bypassOn"));
    press (juce::KeyPress ('b'));
    EXPECT_FALSE (isOn ("bypassOn"));

    ASSERT_EQ (activeSlotInSavedState(), 0);
    press (juce::KeyPress ('a'));
    EXPECT_EQ (activeSlotInSavedState(), 1);
    press (juce::KeyPress ('a'));
    EXPECT_EQ (activeSlotInSavedState(), 0);
}

TEST_F (PluginWindowInputTest, WithTheShortcutsSwitchedOffTheKeysDoNothing)
{
    click (logo);
    click (shortcutsButton);
    click (logo);

    press (juce::KeyPress ('b'));
    press (juce::KeyPress ('a'));
    EXPECT_FALSE (isOn ("bypassOn"));
    EXPECT_EQ (activeSlotInSavedState(), 0);

    // The switch is saved with the host's state.
    const auto chunk = host.savedChunk();
    ASSERT_NE (chunk, nullptr);
    EXPECT_EQ (chunk->getIntAttribute ("uiShortcutsEnabled", 1), 0);
}

TEST_F (PluginWindowInputTest, IOpensAndClosesTheMixingPanel)
{
    const auto closed = screenshot();

    press (juce::KeyPress ('i'));
    const auto open = screenshot();
    EXPECT_GT (pixelsChanged (closed, open, underMixingPanel), 1000);

    press (juce::KeyPress ('i'));
    MessageLoop::pumpFor (300);
    EXPECT_LT (pixelsChanged (closed, screenshot(), underMixingPanel), 20);
}

TEST_F (PluginWindowInputTest, TheLogoOpensTheInfoPanelAndAClickOutsideClosesIt)
{
    const auto closed = screenshot();

    click (logo);
    EXPECT_GT (pixelsChanged (closed, screenshot(), underInfoPanel), 1000);

    click (level);
    MessageLoop::pumpFor (300);
    EXPECT_LT (pixelsChanged (closed, screenshot(), underInfoPanel), 20);
}

TEST_F (PluginWindowInputTest, ADragOnDriveTurnsTheDrive)
{
    const auto before = valueOf ("ts9DriveKnob");

    window->pressMouse (drive);
    window->pressMouse (drive - juce::Point<int> (0, 60));
    window->releaseMouse (drive - juce::Point<int> (0, 60));
    settle();

    EXPECT_GT (valueOf ("ts9DriveKnob"), before + 0.05f);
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
        settle();
        ASSERT_EQ (gestures.begun, round + 1);

        closeWindow();
        MessageLoop::pumpFor (200);
        EXPECT_EQ (gestures.ended, round + 1);

        openWindow();
        press (juce::KeyPress ('b'));
        EXPECT_EQ (isOn ("bypassOn"), round % 2 == 0);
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
    EXPECT_GT (pixelsChanged (closed, screenshot(), underBrowser), 1000);

    press (juce::KeyPress (juce::KeyPress::rightKey, juce::ModifierKeys::shiftModifier, 0));
    const auto next = "Factory/" + factory[(factory.indexOf ("Default") + 1) % factory.size()];
    EXPECT_EQ (slotName(), next);
    EXPECT_LT (pixelsChanged (closed, screenshot(), underBrowser), 20);

    // The factory header, its presets, the separator, "Save Preset" and "Delete Current Preset":
    // all in view while there is no user preset.
    const auto saveRow = factory.size() + 2;
    ASSERT_LE (saveRow + 2, 14);
    host.findParameter ("ts9DriveKnob")->setValueNotifyingHost (0.75f);
    press (juce::KeyPress ('p'));
    click (browserRow (saveRow));

    // The name prompt offers "My Preset" selected: typing replaces it.
    for (const auto* key : { "m", "y", " ", "c", "r", "u", "n", "c", "h" })
        window->pressKey (juce::KeyPress (juce::String (key)[0], {}, juce::String (key)[0]));

    press (juce::KeyPress (juce::KeyPress::returnKey));

    const auto saved = presetsFolder().getChildFile ("User/my crunch.kam");
    ASSERT_TRUE (saved.existsAsFile());
    const auto xml = juce::parseXML (saved);
    ASSERT_NE (xml, nullptr);
    const auto* drive = xml->getChildByAttribute ("id", "ts9DriveKnob");
    ASSERT_NE (drive, nullptr);
    EXPECT_NEAR (drive->getDoubleAttribute ("value"), 7.5, 0.001); // Drive runs from 0 to 10
    EXPECT_EQ (slotName(), "User/my crunch");

    // Now the user group follows: the list opens scrolled to the end, where the current preset
    // shows just below the row above it.
    const auto rows = factory.size() + 1 + 2 + 3;
    const auto deleteRowInView = 14 - 1;
    ASSERT_GT (rows, 14);
    press (juce::KeyPress ('p'));
    click (browserRow (deleteRowInView));
    press (juce::KeyPress (juce::KeyPress::returnKey));

    EXPECT_FALSE (saved.exists());
    EXPECT_EQ (slotName(), "Factory/Default");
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

    click (nextPreset);
    EXPECT_EQ (savedAttribute ("slotPresetA"), "Factory/" + factory[(factory.indexOf ("Default") + 1) % factory.size()]);

    // Opening the browser reads the list again; Shift+Left steps back through it.
    press (juce::KeyPress ('p'));
    press (juce::KeyPress (juce::KeyPress::leftKey, juce::ModifierKeys::shiftModifier, 0));
    EXPECT_EQ (savedAttribute ("slotPresetA"), "Factory/Default");
}
#endif
