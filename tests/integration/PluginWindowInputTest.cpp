#include "PlayingPluginWindow.h"
#include "WindowCapture.h"

namespace
{
// Where a user finds things in the window.
const juce::Point<int> logo { 80, 32 }, plus { 479, 32 }, drive { 200, 152 }, level { 312, 152 };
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
