#include "EditorWindowFixture.h"

#include "HostStateChunk.h"
#include "KamStateMenu.h"
#include "PixelProbe.h"
#include "StateClipboard.h"
#include "lookandfeel/Palette.h"

using EditorTestSupport::plainValue;
using EditorTestSupport::setPlain;

namespace
{
constexpr float alphaStep = 1.0f / 255.0f;

// The compare slots' menu in the window on the screen, worked with real right clicks and clicks.
class EditorABMenuWindowTest : public EditorWindowFixture
{
protected:
    EditorABMenuWindowTest()
    {
        // Each slot as a preset load leaves it: named, with its baseline.
        processor.setSlotPresetNames ("User/Alpha", "User/Beta");
        processor.captureSlotBaseline (0);
        processor.captureSlotBaseline (1);
    }

    /** The menu's box while it shows in the window; null otherwise. */
    juce::CallOutBox* menuBox()
    {
        for (auto* child : editor->getChildren())
            if (auto* box = dynamic_cast<juce::CallOutBox*> (child); box != nullptr && box->isVisible() && findMenuIn (*box) != nullptr)
                return box;

        return nullptr;
    }

    static KamStateMenu* findMenuIn (juce::Component& box)
    {
        for (auto* child : box.getChildren())
            if (auto* menu = dynamic_cast<KamStateMenu*> (child))
                return menu;

        return nullptr;
    }

    /** A right click on the slot's button; the menu is then up. */
    void openMenuOf (const juce::String& slotButtonId)
    {
        window->click (centreOf (slotButtonId), juce::ModifierKeys::rightButtonModifier);
        ASSERT_TRUE (MessageLoop::pumpUntil ([this] { return menuBox() != nullptr; }));
    }

    juce::StringArray rowTexts()
    {
        juce::StringArray texts;

        if (auto* box = menuBox())
            for (auto* row : findMenuIn (*box)->getChildren())
                texts.add (dynamic_cast<juce::Button&> (*row).getButtonText());

        return texts;
    }

    BarButton& row (const juce::String& text)
    {
        // A menu that failed to open fails the test here rather than crashing it.
        if (auto* box = menuBox())
            for (auto* child : findMenuIn (*box)->getChildren())
                if (auto* button = dynamic_cast<BarButton*> (child); button != nullptr && button->getButtonText() == text)
                    return *button;

        ADD_FAILURE() << "no row \"" << text << "\"";
        throw std::runtime_error ("missing row");
    }

    /** Clicks the menu's row, and waits for the box to go. */
    void choose (const juce::String& text)
    {
        auto& button = row (text);
        window->click (editor->getLocalPoint (&button, button.getLocalBounds().getCentre()));
        ASSERT_TRUE (MessageLoop::pumpUntil ([this] { return menuBox() == nullptr; }));
    }

    void openMenuAndChoose (const juce::String& slotButtonId, const juce::String& text)
    {
        openMenuOf (slotButtonId);
        choose (text);
    }

    /** The flash lies over the button and peaks at the alpha; the pulse is over afterwards. */
    void expectFlash (const juce::String& buttonId, float peakAlpha)
    {
        const auto [over, peak] = runFlash();
        EXPECT_EQ (over, buttonId);
        EXPECT_NEAR (peak, peakAlpha, alphaStep);
    }

    /** The button the flash lies over and its highest alpha over the pulse, once the pulse is over. */
    std::pair<juce::String, float> runFlash()
    {
        auto& flash = control<EphemeralOverlay> ("buttonFlashOverlay");
        juce::String over;

        for (auto* sibling : flash.getParentComponent()->getChildren())
            if (flash.isVisible() && sibling != &flash && dynamic_cast<BarButton*> (sibling) != nullptr && sibling->getBounds() == flash.getBounds())
                over = sibling->getComponentID();

        auto peak = 0.0f;

        for (int i = 0; i < 40 && flash.isVisible(); ++i)
        {
            peak = std::max (peak, flash.getAlpha());
            step (20);
        }

        return { over, peak };
    }

    juce::String nameOfSlot (int slot)
    {
        juce::String names[2];
        processor.getSlotPresetNames (names[0], names[1]);
        return names[slot];
    }

    /** The slot as the processor holds it. */
    BravikPorviscoAudioProcessor::SlotContents slot (int index)
    {
        BravikPorviscoAudioProcessor::SlotContents contents;
        EXPECT_TRUE (processor.getSlotContents (index, contents));
        return contents;
    }
};

void expectSameSlot (const BravikPorviscoAudioProcessor::SlotContents& actual, const BravikPorviscoAudioProcessor::SlotContents& expected)
{
    EXPECT_EQ (actual.name, expected.name);
    EXPECT_EQ (actual.dirty, expected.dirty);
    EXPECT_EQ (actual.hasBaseline, expected.hasBaseline);
    EXPECT_EQ (actual.baseline, expected.baseline);
}
} // namespace

//==============================================================================
TEST_F (EditorABMenuWindowTest, ARightClickOnASlotOpensItsMenuUnderTheButtonFadingIn)
{
    show();
    const std::pair<const char*, const char*> cases[] = { { "slotAButton", "Copy A to B" }, { "slotBButton", "Copy B to A" } };

    for (const auto& [buttonId, copyRow] : cases)
    {
        SCOPED_TRACE (buttonId);
        openMenuOf (buttonId);
        auto* box = menuBox();
        ASSERT_NE (box, nullptr);

        EXPECT_EQ (rowTexts(), juce::StringArray ({ copyRow, "Copy state", "Paste state", "Reset to default" }));
        EXPECT_FALSE (row ("Paste state").isEnabled()) << "nothing was copied in this process yet";
        EXPECT_TRUE (row ("Copy state").isEnabled());

        // No border and no arrow: the box is the menu, dropped from just above the button's
        // lower edge, inside the window.
        const auto button = control<BarButton> (buttonId).getBounds();
        EXPECT_EQ (box->getLocalBounds(), juce::Rectangle<int> (KamStateMenu::width, KamStateMenu::height));
        EXPECT_EQ (box->getY(), button.getBottom() - 12);
        EXPECT_TRUE (editor->getLocalBounds().contains (box->getBounds()));
        EXPECT_TRUE (box->getX() <= button.getCentreX() && button.getCentreX() < box->getRight());

        // It fades in over 150 ms on the window's clock.
        EXPECT_LT (box->getAlpha(), 0.1f);
        step (75);
        EXPECT_NEAR (box->getAlpha(), 0.5f, 0.1f);
        step (80);
        EXPECT_EQ (box->getAlpha(), 1.0f);

        // A right click neither switches the slot nor flashes.
        EXPECT_EQ (processor.getActiveSlot(), 0);
        EXPECT_FALSE (control<EphemeralOverlay> ("buttonFlashOverlay").isVisible());

        // Escape puts it away (JUCE's box ignores it at first while the pointer is on the button).
        window->moveMouse (bareBackground);
        window->pressKey (juce::KeyPress (juce::KeyPress::escapeKey));
        ASSERT_TRUE (MessageLoop::pumpUntil ([this] { return menuBox() == nullptr; }));
    }
}

TEST_F (EditorABMenuWindowTest, CopyToTheOtherSlotCopiesEverythingAndFlashesThatSlotTwiceInRed)
{
    setPlain (processor, "ts9DriveKnob", 7.5f);
    show();
    const auto a = slot (0);

    openMenuAndChoose ("slotAButton", "Copy A to B");

    expectSameSlot (slot (1), a);
    EXPECT_EQ (slot (1).block, a.block);
    EXPECT_EQ (control<BarButton> ("presetDisplayButton").getButtonText(), " Alpha * ");

    auto& flash = control<EphemeralOverlay> ("buttonFlashOverlay");
    EXPECT_TRUE (PixelProbe::pixelNear (PixelProbe::snapshotOf (flash), 17, 17, colourSlotFlash(), 1));
    int pulses = 0;
    bool wasLit = false;

    for (int i = 0; i < 60 && flash.isVisible(); ++i)
    {
        EXPECT_EQ (flash.getBounds(), control<BarButton> ("slotBButton").getBounds());
        const auto lit = flash.getAlpha() > 0.3f;
        pulses += lit && ! wasLit ? 1 : 0;
        wasLit = lit;
        step (16);
    }

    EXPECT_EQ (pulses, 2);
}

TEST_F (EditorABMenuWindowTest, CopyStateAndPasteStateCarryASlotWithItsNameDirtyFlagAndBaseline)
{
    setPlain (processor, "ts9DriveKnob", 7.5f); // A is now dirty against its baseline
    show();
    const auto a = slot (0);
    ASSERT_TRUE (a.dirty);
    const auto liveDrive = plainValue (processor, "ts9DriveKnob");

    openMenuAndChoose ("slotAButton", "Copy state");
    expectFlash ("slotAButton", 0.3f);

    openMenuOf ("slotBButton");
    EXPECT_TRUE (row ("Paste state").isEnabled());
    choose ("Paste state");
    expectFlash ("slotBButton", 0.35f);

    // B holds A now; the live sound (A's) stays until B is switched to.
    expectSameSlot (slot (1), a);
    EXPECT_EQ (plainValue (processor, "ts9DriveKnob"), liveDrive);
    window->click (centreOf ("slotBButton"));
    EXPECT_EQ (processor.getActiveSlot(), 1);
    EXPECT_FLOAT_EQ (plainValue (processor, "ts9DriveKnob"), 7.5f);
    EXPECT_EQ (control<BarButton> ("presetDisplayButton").getButtonText(), " Alpha * ");
}

TEST_F (EditorABMenuWindowTest, PastingIntoTheShownSlotChangesTheSoundAtOnceAndKeepsBypass)
{
    setPlain (processor, "ts9DriveKnob", 2.0f);
    show();
    openMenuAndChoose ("slotAButton", "Copy state");

    setPlain (processor, "ts9DriveKnob", 9.0f);
    setPlain (processor, "bypassOn", 1.0f);
    openMenuAndChoose ("slotAButton", "Paste state");

    EXPECT_FLOAT_EQ (plainValue (processor, "ts9DriveKnob"), 2.0f);
    EXPECT_TRUE (isOn ("bypassOn"));
    EXPECT_EQ (nameOfSlot (0), "User/Alpha");
}

TEST_F (EditorABMenuWindowTest, ResetToDefaultGivesTheSlotTheDefaultsUnderTheFactoryName)
{
    setPlain (processor, "ts9DriveKnob", 9.0f);
    show();
    openMenuAndChoose ("slotAButton", "Reset to default");

    auto& drive = parameter ("ts9DriveKnob");
    EXPECT_EQ (drive.getValue(), drive.getDefaultValue());
    EXPECT_EQ (nameOfSlot (0), "Factory/Default");
    EXPECT_FALSE (processor.isSlotDirty (0));
    EXPECT_EQ (control<BarButton> ("presetDisplayButton").getButtonText(), " Default ");
    expectFlash ("slotAButton", 0.3f);
    EXPECT_EQ (nameOfSlot (1), "User/Beta");

    // The window has the keyboard again once the menu is gone: A switches to the other slot.
    window->pressKey (juce::KeyPress ('a'));
    EXPECT_EQ (processor.getActiveSlot(), 1);
}

TEST_F (EditorABMenuWindowTest, CopyStateTakesTheSlotAsTheProcessorHoldsItAfterAHostRestore)
{
    show();

    // A project restored while the window is open: A dirty against a baseline of its own, B
    // without any baseline. The window's mirror has not caught up with either.
    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);
    auto contents = HostStateChunk::read (chunk.getData(), (int) chunk.getSize());
    ASSERT_TRUE (contents.has_value());
    contents->presetNames = { "User/Restored", "User/Other" };
    contents->dirty = { true, false };
    contents->hasBaseline = { true, false };
    contents->baselines[0].fill (0.25f);
    HostStateChunk::write (*contents, chunk);
    processor.setStateInformation (chunk.getData(), (int) chunk.getSize());

    for (int index : { 0, 1 })
    {
        SCOPED_TRACE (index);
        const auto expected = slot (index);
        openMenuAndChoose (index == 0 ? "slotAButton" : "slotBButton", "Copy state");
        const auto copied = StateClipboard::getInstance().read();
        expectSameSlot (copied, expected);
        EXPECT_EQ (copied.block, expected.block);
    }

    EXPECT_EQ (slot (0).baseline[3], 0.25f);
    EXPECT_FALSE (slot (1).hasBaseline);
}

TEST_F (EditorABMenuWindowTest, APasteOfABlockThatFailsTheCheckIsRefusedWithNoChangeAndNoFlash)
{
    show();
    openMenuAndChoose ("slotBButton", "Copy state");
    runFlash();

    // While the menu is open, another instance (of another build, say) copies a state whose
    // tree this one does not know.
    openMenuOf ("slotAButton");
    ASSERT_TRUE (row ("Paste state").isEnabled());
    auto foreign = StateClipboard::getInstance().read();
    juce::AudioProcessor::copyXmlToBinary (juce::XmlElement ("SOMEONE_ELSES_PARAMS"), foreign.block);
    foreign.name = "User/Foreign";
    StateClipboard::getInstance().store (foreign);

    const auto before = slot (0);
    juce::MemoryBlock chunkBefore, chunkAfter;
    processor.getStateInformation (chunkBefore);
    choose ("Paste state");

    processor.getStateInformation (chunkAfter);
    EXPECT_EQ (chunkAfter, chunkBefore);
    expectSameSlot (slot (0), before);
    EXPECT_FALSE (control<EphemeralOverlay> ("buttonFlashOverlay").isVisible());

    // And the next opening offers no paste.
    openMenuOf ("slotAButton");
    EXPECT_FALSE (row ("Paste state").isEnabled());
}

TEST_F (EditorABMenuWindowTest, ClosingTheWindowWithTheMenuOpenLeavesARowThatDoesNothing)
{
    show();
    openMenuOf ("slotBButton");
    juce::Component::SafePointer<juce::CallOutBox> box (menuBox());
    juce::Component::SafePointer<juce::Button> reset (&row ("Reset to default"));
    setPlain (processor, "ts9DriveKnob", 9.0f);

    editor.reset();

    // The box's posted dismissal has not run yet: a click that still reaches the row finds no window.
    ASSERT_NE (reset, nullptr);
    reset->onClick();
    EXPECT_FLOAT_EQ (plainValue (processor, "ts9DriveKnob"), 9.0f);
    EXPECT_EQ (nameOfSlot (1), "User/Beta");
    EXPECT_TRUE (MessageLoop::pumpUntil ([&box] { return box == nullptr; }));
}
