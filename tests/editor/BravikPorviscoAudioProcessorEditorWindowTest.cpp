/*
 * Checks that the plug-in window follows state the processor takes from outside it. The cases are
 * a host restore while the window is hidden or shown, the active slot and shortcut switch the
 * restore carries, and a bus-layout change while hidden. Each test shows the editor through a
 * TestWindow, then pumps the message loop until a control reads as expected, because the window
 * picks up such changes on later passes of the loop.
 */
#include "BravikPorviscoAudioProcessorEditor.h"

#include "EditorTestSupport.h"
#include "MessageLoop.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

using EditorTestSupport::layoutOfWidth;
using EditorTestSupport::plainValue;

namespace
{
// A host that has prepared the processor and opened the window, not yet on the screen.
class EditorWindowTest : public ::testing::Test
{
protected:
    EditorWindowTest()
    {
        // Prepared before the editor is built, so the editor opens over a processor that already
        // holds parameter state for both slots.
        processor.prepareToPlay (48000.0, 512);
        editor = std::make_unique<BravikPorviscoAudioProcessorEditor> (processor);
    }

    template<typename ControlType>
    ControlType& control (const juce::String& id)
    {
        return EditorTestSupport::control<ControlType> (*editor, id);
    }

    // Feeds the processor its own current chunk with only the active slot, both slot names and the
    // shortcut switch replaced, as a host restoring another project would.
    void restore (int activeSlot, const juce::String& nameOfA, const juce::String& nameOfB, bool shortcutsEnabled)
    {
        const auto chunk = EditorTestSupport::hostChunkWith (processor, activeSlot, nameOfA, nameOfB, shortcutsEnabled);
        processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
    }

    // True once the preset display reads the text while the loop is pumped; the text carries a
    // space on each side, as in " Beta ".
    bool displayReads (const juce::String& text)
    {
        auto& display = control<BarButton> ("presetDisplayButton");
        return MessageLoop::pumpUntil ([&] { return display.getButtonText() == text; });
    }

    juce::Timer& timer() { return *editor; }

    BravikPorviscoAudioProcessor processor;
    // Declared after the processor it is built on, so it is destroyed first.
    std::unique_ptr<BravikPorviscoAudioProcessorEditor> editor;
};
} // namespace

TEST_F (EditorWindowTest, AChangeThatCameWhileHiddenShowsOnceTheWindowShows)
{
    // A host restores a project while the window is closed in its frame.
    restore (0, "User/Restored", "Factory/Default", true);
    MessageLoop::pumpFor (200);
    // While hidden, 200 ms of pumping still leaves the display at the factory default.
    ASSERT_EQ (control<BarButton> ("presetDisplayButton").getButtonText(), " Default ");

    TestWindow window (*editor);
    ASSERT_TRUE (window.isActive());
    EXPECT_TRUE (displayReads (" Restored "));
}

TEST_F (EditorWindowTest, AHostRestoreMovesTheWindowToTheActiveSlotAndItsShortcutSwitch)
{
    TestWindow window (*editor);
    ASSERT_TRUE (window.isActive());
    ASSERT_TRUE (control<BarButton> ("slotAButton").isActive());
    ASSERT_TRUE (control<juce::Button> ("shortcutsButton").getToggleState());

    restore (1, "User/Alpha", "User/Beta", false);
    ASSERT_EQ (processor.getActiveSlot(), 1);

    EXPECT_TRUE (displayReads (" Beta "));
    EXPECT_FALSE (control<BarButton> ("slotAButton").isActive());
    EXPECT_TRUE (control<BarButton> ("slotBButton").isActive());
    EXPECT_FALSE (control<juce::Button> ("shortcutsButton").getToggleState());

    // And back: the window follows the processor, not its own idea of the slot.
    restore (0, "User/Gamma", "User/Beta", true);
    EXPECT_TRUE (displayReads (" Gamma "));
    EXPECT_TRUE (control<BarButton> ("slotAButton").isActive());
    EXPECT_FALSE (control<BarButton> ("slotBButton").isActive());
    EXPECT_TRUE (control<juce::Button> ("shortcutsButton").getToggleState());
}

TEST_F (EditorWindowTest, TheTimerRunsOnlyWhileTheWindowShowsAndRefreshesTheChannelButtonWhenItShowsAgain)
{
    TestWindow window (*editor);
    ASSERT_TRUE (window.isActive());
    EXPECT_TRUE (timer().isTimerRunning());

    editor->setVisible (false);
    EXPECT_FALSE (timer().isTimerRunning());

    ASSERT_TRUE (processor.setBusesLayout (layoutOfWidth (1)));
    editor->setVisible (true);
    EXPECT_TRUE (timer().isTimerRunning());
    // Checked with no pumping in between: showing the window again refreshes the channel button at
    // once, without waiting for a tick.
    EXPECT_EQ (control<BarButton> ("channelModeButton").getButtonText(), "MONO");
}

TEST_F (EditorWindowTest, OnAMonoBusRealClicksPassTheChannelButtonBy)
{
    ASSERT_TRUE (processor.setBusesLayout (layoutOfWidth (1)));
    EditorTestSupport::setPlain (processor, "channelMode", 1.0f);

    // The panel opens as "+" will open it; here it is simply shown.
    auto& panel = control<juce::Component> ("advancedPanel");
    panel.setVisible (true);
    auto& button = control<BarButton> ("channelModeButton");
    // The button's centre in the editor's coordinates, taken as the panel's position plus the
    // button's centre inside the panel.
    const auto centre = panel.getPosition() + button.getBounds().getCentre();

    TestWindow window (*editor);
    ASSERT_TRUE (window.isActive());
    ASSERT_EQ (button.getButtonText(), "MONO");

    window.click (centre);
    MessageLoop::pumpFor (100);
    EXPECT_EQ (plainValue (processor, "channelMode"), 1.0f);

    // Stereo again: the next poll gives the button back its clicks.
    ASSERT_TRUE (processor.setBusesLayout (layoutOfWidth (2)));
    // With channelMode still 1, a stereo bus names that mode DUAL MONO; one click then steps it to
    // STEREO, which is channelMode 0.
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return button.getButtonText() == "DUAL MONO"; }));
    window.click (centre);
    EXPECT_TRUE (MessageLoop::pumpUntil ([&] { return button.getButtonText() == "STEREO"; }));
    EXPECT_EQ (plainValue (processor, "channelMode"), 0.0f);
}
