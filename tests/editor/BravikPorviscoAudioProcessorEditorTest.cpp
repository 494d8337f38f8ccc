/*
 * Tests the plugin window on its own, without ever pumping the message loop. `EditorTest` prepares
 * the processor at 48 kHz with 512-sample blocks and holds a manual animation clock at `openedAt`.
 * Its `step()` moves that clock on and calls the editor's timer callback once, which makes every
 * fade and poll interval exact to the millisecond. The tests cover layout, stacking order and
 * button shapes, two-way parameter attachments, timer-driven state such as the bypass veil,
 * limiter text, meter polling and the dirty mark, and teardown. The last test builds and deletes
 * the window from a second thread under the message manager's lock.
 */
#include "BravikPorviscoAudioProcessorEditor.h"

#include "AnimationClock.h"
#include "EditorTestSupport.h"
#include "MessageLoop.h"
#include "SyntheticMouse.h"
#include "WebPageLauncher.h"
#include "lookandfeel/EmbeddedTypefaces.h"
#include "lookandfeel/Palette.h"

#include <gtest/gtest.h>

#include <thread>

using EditorTestSupport::layoutOfWidth;
using EditorTestSupport::plainValue;
using EditorTestSupport::setPlain;

namespace
{
// This is the clock time every editor opens at. Tests that reopen the window set the clock back to
// it.
constexpr juce::uint32 openedAt = 100000;

// A processor that a host has prepared, with the window opened on it at a held clock. The real
// timer never fires here (nothing pumps the message loop): step() plays its part.
class EditorTest : public ::testing::Test
{
protected:
    EditorTest() { processor.prepareToPlay (48000.0, 512); }

    BravikPorviscoAudioProcessorEditor& open()
    {
        // The new editor is built before the assignment deletes any previous one, so tests that
        // reopen reset `editor` first.
        editor = std::make_unique<BravikPorviscoAudioProcessorEditor> (processor);
        return *editor;
    }

    template<typename ControlType>
    ControlType& control (const juce::String& id)
    {
        return EditorTestSupport::control<ControlType> (*editor, id);
    }

    /** The clock moves on, then the timer fires once. */
    void step (juce::uint32 ms)
    {
        clock.advance (ms);
        // The call goes through the `juce::Timer` base, so it reaches the editor's override
        // however that override is declared.
        static_cast<juce::Timer&> (*editor).timerCallback();
    }

    void playLoudBlock()
    {
        juce::AudioBuffer<float> buffer (2, 512);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                buffer.setSample (ch, i, 0.5f * std::sin (0.05f * (float) i));

        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
    }

    // Members are destroyed in reverse order, so the editor always goes before the processor and
    // the clock.
    AnimationClock::Manual clock { openedAt };
    BravikPorviscoAudioProcessor processor;
    std::unique_ptr<BravikPorviscoAudioProcessorEditor> editor;
};

// This walks the tree depth-first, listing each button before its own children and siblings in
// child order.
void collectBarButtons (juce::Component& root, std::vector<BarButton*>& found)
{
    for (auto* child : root.getChildren())
    {
        if (auto* button = dynamic_cast<BarButton*> (child))
            found.push_back (button);

        collectBarButtons (*child, found);
    }
}

void click (juce::Component& component)
{
    // The press and release at the centre carry no modifiers, which makes a plain left click.
    SyntheticMouse mouse (component);
    const auto centre = component.getLocalBounds().getCentre().toFloat();
    mouse.press (centre);
    mouse.release (centre);
}
} // namespace

//==============================================================================
TEST_F (EditorTest, IsTheFixedWindowTheProcessorCreates)
{
    ASSERT_TRUE (processor.hasEditor());
    std::unique_ptr<juce::AudioProcessorEditor> created (processor.createEditorIfNeeded());

    ASSERT_NE (dynamic_cast<BravikPorviscoAudioProcessorEditor*> (created.get()), nullptr);
    EXPECT_EQ (processor.getActiveEditor(), created.get());
    // The window is fixed at 512 by 528, with its origin at zero.
    EXPECT_EQ (created->getBounds(), juce::Rectangle<int> (0, 0, 512, 528));
    EXPECT_FALSE (created->isResizable());
    // The editor's timer is already running right after construction.
    EXPECT_TRUE (static_cast<juce::Timer&> (*dynamic_cast<BravikPorviscoAudioProcessorEditor*> (created.get())).isTimerRunning());
}

TEST_F (EditorTest, PlacesEveryControlWithItsTextFontAndVisibility)
{
    enum class Text
    {
        none,
        bar,
        caption,
        label
    };

    struct Row
    {
        const char* id;
        // An empty parent means the component must sit directly in the window, whose own ID is
        // empty.
        const char* parent; // "" for the window itself
        juce::Rectangle<int> bounds;
        Text kind;
        const char* text;
        float fontHeight;
        bool visible;
    };

    // Texts of the mode buttons are those of the default preset's states.
    const Row rows[] = {
        { "prevPresetButton", "", { 136, 15, 32, 34 }, Text::bar, "<", 18.0f, true },
        { "nextPresetButton", "", { 344, 15, 32, 34 }, Text::bar, ">", 18.0f, true },
        { "presetDisplayButton", "", { 168, 15, 176, 34 }, Text::bar, " Default ", 17.0f, true },
        { "slotAButton", "", { 382, 15, 34, 34 }, Text::bar, "A", 18.0f, true },
        { "slotBButton", "", { 422, 15, 34, 34 }, Text::bar, "B", 18.0f, true },
        { "advancedToggleButton", "", { 462, 15, 34, 34 }, Text::bar, "+", 23.0f, true },
        { "driveKnob", "", { 160, 112, 80, 80 }, Text::none, nullptr, 0.0f, true },
        { "levelKnob", "", { 272, 112, 80, 80 }, Text::none, nullptr, 0.0f, true },
        { "toneKnob", "", { 160, 224, 80, 80 }, Text::none, nullptr, 0.0f, true },
        { "biteKnob", "", { 272, 224, 80, 80 }, Text::none, nullptr, 0.0f, true },
        { "bypassButton", "", { 232, 416, 48, 48 }, Text::none, nullptr, 0.0f, true },
        { "bypassLed", "", { 224, 352, 64, 64 }, Text::none, nullptr, 0.0f, true },
        { "inputMeter", "", { 64, 176, 8, 176 }, Text::none, nullptr, 0.0f, true },
        { "outputMeter", "", { 440, 176, 8, 176 }, Text::none, nullptr, 0.0f, true },
        { "inputSlider", "", { 38, 162, 60, 266 }, Text::caption, "IN", 0.0f, true },
        { "outputSlider", "", { 414, 162, 60, 266 }, Text::caption, "OUT", 0.0f, true },
        { "infoHitboxButton", "", { 16, 0, 128, 64 }, Text::none, nullptr, 0.0f, true },
        { "infoPanel", "", { 8, 72, 240, 288 }, Text::none, nullptr, 0.0f, false },
        { "manualButton", "infoPanel", { 56, 152, 128, 32 }, Text::bar, "MANUAL", 15.0f, true },
        { "websiteButton", "infoPanel", { 56, 192, 128, 32 }, Text::bar, "WEBSITE", 15.0f, true },
        { "shortcutsButton", "infoPanel", { 56, 232, 128, 32 }, Text::bar, "SHORTCUTS", 15.0f, true },
        { "advancedPanel", "", { 256, 72, 240, 344 }, Text::none, nullptr, 0.0f, false },
        { "channelModeButton", "advancedPanel", { 56, 24, 128, 32 }, Text::bar, "STEREO", 15.0f, true },
        { "limiterModeButton", "advancedPanel", { 56, 64, 128, 32 }, Text::bar, "OFF", 15.0f, true },
        { "phaseButton", "advancedPanel", { 56, 104, 60, 32 }, Text::bar, "PH 0", 15.0f, true },
        { "msDelayControl", "advancedPanel", { 124, 104, 60, 32 }, Text::none, nullptr, 0.0f, true },
        { "filterPositionButton", "advancedPanel", { 56, 144, 128, 32 }, Text::bar, "FILTERS: PRE", 15.0f, true },
        { "hpfKnob", "advancedPanel", { 16, 200, 64, 64 }, Text::none, nullptr, 0.0f, true },
        { "mixKnob", "advancedPanel", { 88, 200, 64, 64 }, Text::none, nullptr, 0.0f, true },
        { "lpfKnob", "advancedPanel", { 160, 200, 64, 64 }, Text::none, nullptr, 0.0f, true },
        { "hpfOverlay", "advancedPanel", { 16, 272, 64, 16 }, Text::caption, "hpf", 0.0f, true },
        { "mixOverlay", "advancedPanel", { 88, 272, 64, 16 }, Text::caption, "mix", 0.0f, true },
        { "lpfOverlay", "advancedPanel", { 160, 272, 64, 16 }, Text::caption, "lpf", 0.0f, true },
        { "versionLabel", "advancedPanel", { 16, 304, 208, 16 }, Text::label, "PORVISCO v1.2.0", 16.0f, true },
        { "bypassDimOverlay", "", { 0, 64, 512, 464 }, Text::none, nullptr, 0.0f, false },
        { "presetFlashOverlay", "", {}, Text::none, nullptr, 0.0f, false },
        { "buttonFlashOverlay", "", {}, Text::none, nullptr, 0.0f, false },
    };

    auto& window = open();
    EXPECT_EQ (window.getBounds(), juce::Rectangle<int> (0, 0, 512, 528));

    // Bounds are relative to each parent. The preset bar's segments touch end to end (136 + 32 =
    // 168, 168 + 176 = 344, 344 + 32 = 376). The square buttons are 34 wide with 6 px gaps (382 +
    // 34 + 6 = 422), ending at 496, which leaves a 16 px margin on the 512 px window.
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.id);
        auto* component = EditorTestSupport::findById (window, row.id);
        ASSERT_NE (component, nullptr);
        // A component without a parent would not be in the window at all, so that case is stopped
        // before the ID check.
        ASSERT_NE (component->getParentComponent(), nullptr);
        EXPECT_EQ (component->getParentComponent()->getComponentID(), juce::String (row.parent));
        EXPECT_EQ (component->getBounds(), row.bounds);
        EXPECT_EQ (component->isVisible(), row.visible);

        switch (row.kind)
        {
            case Text::bar:
            {
                auto& button = dynamic_cast<BarButton&> (*component);
                EXPECT_EQ (button.getButtonText(), row.text);
                EXPECT_EQ (button.getFont().getHeight(), row.fontHeight);

                // The preset display shows names in any script.
                const auto withFallback = juce::String (row.id) == "presetDisplayButton";
                // Typefaces are compared by pointer, so the button must hold the very typeface
                // object the function returns, not merely an equal one.
                EXPECT_EQ (button.getFont().getTypefacePtr(), withFallback ? montserratMediumWithFallbackTypeface() : montserratMediumTypeface());
                break;
            }
            case Text::caption:
                // A caption belongs to either a vertical slider or a knob overlay. If the
                // component is neither, the reference `dynamic_cast` throws `std::bad_cast`, which
                // fails the row.
                if (auto* slider = dynamic_cast<IOVerticalSlider*> (component))
                    EXPECT_EQ (slider->getCaption(), row.text);
                else
                    EXPECT_EQ (dynamic_cast<SmallKnobTextOverlay&> (*component).getCaption(), row.text);
                break;
            case Text::label:
            {
                auto& label = dynamic_cast<juce::Label&> (*component);
                EXPECT_EQ (label.getText(), row.text);
                EXPECT_EQ (label.getFont().getHeight(), row.fontHeight);
                EXPECT_EQ (label.getFont().getTypefacePtr(), montserratBoldTypeface());
                break;
            }
            case Text::none:
                break;
        }
    }

    EXPECT_EQ (control<BarButton> ("shortcutsButton").getProperties()["role"].toString(), "shortcut");
    EXPECT_EQ (control<juce::Button> ("infoHitboxButton").getButtonText(), "");
    EXPECT_EQ (control<juce::Button> ("bypassButton").getName(), "bypassOn");
    // The component names are checked as well as the IDs.
    EXPECT_EQ (control<juce::Button> ("infoHitboxButton").getName(), "kamVOXPanelToggleHitbox");
}

TEST_F (EditorTest, StacksThePedalUnderTheVeilUnderThePanelsAndTheTopBar)
{
    auto& window = open();

    juce::StringArray backToFront;
    // JUCE keeps children from back to front, so index 0 is drawn at the bottom.
    for (auto* child : window.getChildren())
        backToFront.add (child->getComponentID());

    EXPECT_EQ (backToFront.joinIntoString (" "),
               "driveKnob levelKnob toneKnob biteKnob inputMeter inputSlider outputMeter outputSlider "
               "bypassLed bypassButton infoHitboxButton bypassDimOverlay infoPanel advancedPanel "
               "prevPresetButton nextPresetButton presetDisplayButton slotAButton slotBButton advancedToggleButton "
               "presetFlashOverlay buttonFlashOverlay");

    juce::StringArray inPanel;
    for (auto* child : control<juce::Component> ("advancedPanel").getChildren())
        inPanel.add (child->getComponentID());

    EXPECT_EQ (inPanel.joinIntoString (" "),
               "channelModeButton limiterModeButton phaseButton filterPositionButton msDelayControl "
               "hpfKnob hpfOverlay mixKnob mixOverlay lpfKnob lpfOverlay versionLabel");
}

TEST_F (EditorTest, JoinsThePresetButtonsIntoOneSegmentedBar)
{
    struct Row
    {
        const char* id;
        float radius;
        // The corner flags run topLeft, topRight, bottomRight, bottomLeft. The previous button
        // rounds its left corners, the next button its right ones, and the display stays square so
        // that the three read as one bar.
        RoundedCorners corners;
    };

    const Row rows[] = {
        { "prevPresetButton", 12.0f, { true, false, false, true } },
        { "presetDisplayButton", 0.0f, { false, false, false, false } },
        { "nextPresetButton", 12.0f, { false, true, true, false } },
        { "slotAButton", 12.0f, {} },
        { "slotBButton", 12.0f, {} },
        { "advancedToggleButton", 12.0f, {} },
        { "channelModeButton", 12.0f, {} },
    };

    open();

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.id);
        const auto& button = control<BarButton> (row.id);
        const auto corners = button.getRoundedCorners();
        EXPECT_EQ (button.getCornerRadius(), row.radius);
        EXPECT_EQ (corners.topLeft, row.corners.topLeft);
        EXPECT_EQ (corners.topRight, row.corners.topRight);
        EXPECT_EQ (corners.bottomRight, row.corners.bottomRight);
        EXPECT_EQ (corners.bottomLeft, row.corners.bottomLeft);
    }

    EXPECT_FALSE (control<BarButton> ("presetDisplayButton").getClickingTogglesState());
    EXPECT_TRUE (control<BarButton> ("presetDisplayButton").getTriggeredOnMouseDown());
    // The display acts on mouse-down and stays untoggled, while "+" toggles on each click.
    EXPECT_TRUE (control<BarButton> ("advancedToggleButton").getClickingTogglesState());
}

TEST_F (EditorTest, HearsAClickOnEveryBarButtonItHolds)
{
    // A bar button the window does not listen to would look alive and do nothing.
    WebPageLauncher::Recorder browser;
    auto& window = open();
    auto& display = control<BarButton> ("presetDisplayButton");
    const auto& flash = control<EphemeralOverlay> ("buttonFlashOverlay");

    std::vector<BarButton*> buttons;
    collectBarButtons (window, buttons);

    // A click the window hears flashes the button, in the button's parent; the display's opens
    // the preset browser instead, which then holds the window's input, so it comes last.
    for (auto* button : buttons)
    {
        if (button == &display)
            continue;

        SCOPED_TRACE (button->getComponentID());
        click (*button);
        EXPECT_TRUE (flash.isVisible());
        EXPECT_EQ (flash.getParentComponent(), button->getParentComponent());
        // The single flash overlay is moved into each clicked button's parent and laid over that
        // button's bounds.
        EXPECT_EQ (flash.getBounds(), button->getBounds());
    }

    click (display);
    const auto& children = window.getChildren();
    // The browser is a `CallOutBox` added directly to the window.
    EXPECT_TRUE (std::any_of (children.begin(), children.end(), [] (auto* child) { return dynamic_cast<juce::CallOutBox*> (child) != nullptr; }));
}

//==============================================================================
TEST_F (EditorTest, MovesEachSliderWithItsParameterAndItsParameterWithIt)
{
    struct Row
    {
        const char* control;
        const char* parameter;
        float fromHost, fromWindow, tolerance;
    };

    const Row rows[] = {
        { "driveKnob", "ts9DriveKnob", 7.5f, 2.0f, 0.01f },
        { "levelKnob", "ts9LevelKnob", -6.0f, 12.0f, 0.01f },
        { "toneKnob", "ts9ToneKnob", 3.0f, 9.0f, 0.01f },
        { "biteKnob", "ts9BiteKnob", 8.0f, 1.0f, 0.01f },
        { "inputSlider", "inputGain", -12.0f, 4.5f, 0.01f },
        { "outputSlider", "outputGain", 6.0f, -20.0f, 0.01f },
        { "hpfKnob", "hpfHz", 250.0f, 80.0f, 0.1f },
        { "lpfKnob", "lpfHz", 8000.0f, 12000.0f, 1.0f },
        { "mixKnob", "globalMix", 40.0f, 75.0f, 0.01f },
    };

    open();

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.control);
        auto& slider = control<juce::Slider> (row.control);

        setPlain (processor, row.parameter, row.fromHost);
        EXPECT_NEAR (slider.getValue(), row.fromHost, row.tolerance);

        // The synchronous notification makes the attachment write the parameter before the next
        // line reads it.
        slider.setValue (row.fromWindow, juce::sendNotificationSync); // as a drag sets it
        EXPECT_NEAR (plainValue (processor, row.parameter), row.fromWindow, row.tolerance);
    }
}

TEST_F (EditorTest, FlipsEachSwitchWithItsParameterAndItsParameterWithAClick)
{
    const std::pair<const char*, const char*> rows[] = {
        { "bypassButton", "bypassOn" },
        { "phaseButton", "wetPolarity" },
        { "filterPositionButton", "filterButton" },
        { "channelModeButton", "channelMode" },
    };

    open();

    for (const auto& [id, parameter] : rows)
    {
        SCOPED_TRACE (id);
        auto& button = control<juce::Button> (id);

        // Each switch is set on by the host first, so the click must turn it off, proving the flip
        // runs in both directions.
        setPlain (processor, parameter, 1.0f);
        EXPECT_TRUE (button.getToggleState());

        SyntheticMouse mouse (button);
        const auto centre = button.getLocalBounds().getCentre().toFloat();
        mouse.press (centre);
        mouse.release (centre);
        EXPECT_EQ (plainValue (processor, parameter), 0.0f);
        EXPECT_FALSE (button.getToggleState());
    }
}

TEST_F (EditorTest, TheDelayFieldWritesItsParameterAndFollowsItWithinAPoll)
{
    open();
    auto& delay = control<MsDelayForPhaseControl> ("msDelayControl");

    // Setting the field writes the parameter at once, with no step needed.
    delay.setValueMs (2.5f);
    EXPECT_NEAR (plainValue (processor, "msDelayForPhase"), 2.5f, 1.0e-4f);

    setPlain (processor, "msDelayForPhase", 4.25f);
    step (34);
    EXPECT_NEAR (delay.getValueMs(), 4.25f, 1.0e-4f);
}

TEST_F (EditorTest, AltClickReturnsEachKnobToItsParametersDefault)
{
    const std::tuple<const char*, const char*, float> rows[] = {
        { "driveKnob", "ts9DriveKnob", 9.0f },
        { "levelKnob", "ts9LevelKnob", 10.0f },
        { "toneKnob", "ts9ToneKnob", 1.0f },
        { "biteKnob", "ts9BiteKnob", 6.0f },
        { "hpfKnob", "hpfHz", 400.0f },
        { "mixKnob", "globalMix", 30.0f },
        { "lpfKnob", "lpfHz", 3000.0f },
    };

    open();

    // Each knob is moved away from its default first, so an alt-click that did nothing would fail.
    for (const auto& [id, parameterId, away] : rows)
    {
        SCOPED_TRACE (id);
        auto* parameter = processor.parameterState.getParameter (parameterId);
        setPlain (processor, parameterId, away);

        auto& knob = control<juce::Slider> (id);
        SyntheticMouse mouse (knob);
        const auto centre = knob.getLocalBounds().getCentre().toFloat();
        mouse.press (centre, juce::ModifierKeys::altModifier);
        mouse.release (centre, juce::ModifierKeys::altModifier);

        // The normalised value is compared with the parameter's own default, so the test holds
        // whatever the plain default is.
        EXPECT_NEAR (parameter->getValue(), parameter->getDefaultValue(), 1.0e-4f);
    }
}

//==============================================================================
TEST_F (EditorTest, TheFirstSyncAppliesEveryParameterDrivenState)
{
    struct Case
    {
        bool on;
        float limiter;
        const char* filterText;
        const char* phaseText;
        const char* limiterText;
        const char* channelText;
    };

    // Each state the opposite of what the buttons are built with, and each the same.
    const Case cases[] = {
        { false, 0.0f, "FILTERS: PRE", "PH 0", "OFF", "STEREO" },
        { true, 2.0f, "FILTERS: POST", "PH 180", "AGGRO", "DUAL MONO" },
    };

    // The "all off" case matches the buttons' built-in texts and the "all on" case is the
    // opposite, so only the first sync can make both pass.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.on ? "all on" : "all off");

        for (const auto* id : { "bypassOn", "filterButton", "wetPolarity", "channelMode" })
            setPlain (processor, id, c.on ? 1.0f : 0.0f);

        // A limiter plain value of 2 reads as AGGRO and 0 reads as OFF.
        setPlain (processor, "limiterButton", c.limiter);
        open();

        EXPECT_EQ (control<BarButton> ("filterPositionButton").getButtonText(), c.filterText);
        EXPECT_EQ (control<BarButton> ("phaseButton").getButtonText(), c.phaseText);
        EXPECT_EQ (control<BarButton> ("limiterModeButton").getButtonText(), c.limiterText);
        EXPECT_EQ (control<BarButton> ("channelModeButton").getButtonText(), c.channelText);
        EXPECT_EQ (control<juce::Button> ("channelModeButton").getToggleState(), c.on);
        // The LED shows only while bypass is off.
        EXPECT_EQ (control<juce::Component> ("bypassLed").isVisible(), ! c.on);

        // The veil starts its fade as the window opens and holds at 0.72 from 200 ms on.
        auto& veil = control<EphemeralOverlay> ("bypassDimOverlay");
        EXPECT_EQ (veil.isVisible(), c.on);
        // Even with bypass on, the alpha is 0 at open because the fade has only just started.
        EXPECT_EQ (veil.getAlpha(), 0.0f);
        step (200);
        // The tolerance of 1/255 allows one step of 8-bit alpha.
        EXPECT_NEAR (veil.getAlpha(), c.on ? 0.72f : 0.0f, 1.0f / 255.0f);

        editor.reset();
        // The clock is set back so the second case opens at the same time as the first.
        clock.setNow (openedAt);
    }
}

TEST_F (EditorTest, BypassFromTheHostHidesTheLedAndFadesTheVeilInAndOutFromWhereItWas)
{
    open();
    auto& veil = control<EphemeralOverlay> ("bypassDimOverlay");
    auto& led = control<juce::Component> ("bypassLed");

    setPlain (processor, "bypassOn", 1.0f);
    step (16);
    EXPECT_FALSE (led.isVisible());
    EXPECT_TRUE (veil.isVisible());
    step (80);
    // The fade-in counts from the step that saw the bypass. After 80 ms of a 200 ms fade, the
    // alpha is 0.72 * 80 / 200 = 0.288.
    EXPECT_NEAR (veil.getAlpha(), 0.72f * 80.0f / 200.0f, 1.0f / 255.0f);

    // Off again within 100 ms: the fade-out starts from the alpha reached, not from 0.72. The
    // step that sees it off first moves the fade in on to its time.
    setPlain (processor, "bypassOn", 0.0f);
    step (16);
    EXPECT_TRUE (led.isVisible());
    // The fade-in has run 80 + 16 = 96 ms when it is seen off, so the fade-out starts from 0.72 *
    // 96 / 200 ≈ 0.346.
    const auto fadeStart = 0.72f * 96.0f / 200.0f;
    step (100);
    // Halfway through the 200 ms fade-out, the alpha is half of its starting value, about 0.173.
    EXPECT_NEAR (veil.getAlpha(), fadeStart * 0.5f, 1.0f / 255.0f);
    step (100);
    EXPECT_FALSE (veil.isVisible());
    EXPECT_EQ (veil.getAlpha(), 0.0f);

    // Still under the panels and the top bar once shown again.
    setPlain (processor, "bypassOn", 1.0f);
    step (16);
    const auto& children = editor->getChildren();
    // A lower child index means the veil is drawn behind the info panel.
    EXPECT_LT (children.indexOf (&veil), children.indexOf (&control<juce::Component> ("infoPanel")));
}

TEST_F (EditorTest, TheLimiterButtonShowsTheNearestModeWithinOneStep)
{
    open();
    auto& limiter = control<BarButton> ("limiterModeButton");

    // Each value maps to the nearest mode, with 1.4 and 0.6 reading as SAFE and 0.4 as OFF. Every
    // case's text differs from the one before it, so a text left unchanged fails.
    const std::pair<float, const char*> cases[] = { { 2.0f, "AGGRO" }, { 1.4f, "SAFE" }, { 0.0f, "OFF" }, { 0.6f, "SAFE" }, { 0.4f, "OFF" } };

    for (const auto& [value, text] : cases)
    {
        SCOPED_TRACE (value);
        // The host sets normalised values, so the plain value, on a 0 to 2 range, is divided by 2.
        processor.parameterState.getParameter ("limiterButton")->setValueNotifyingHost (value / 2.0f);
        step (16);
        EXPECT_EQ (limiter.getButtonText(), text);
    }
}

TEST_F (EditorTest, ReadsTheMetersAndTheBusWidthOnlyEvery33Ms)
{
    open();
    auto& meter = control<SimpleVUMeter> ("outputMeter");
    auto& channelMode = control<BarButton> ("channelModeButton");

    playLoudBlock();
    ASSERT_GT (processor.getMeterPosition (LevelMeters::output), 0.1f);
    // Switching to a one-channel layout is a bus-width change that only the slow poll reads.
    ASSERT_TRUE (processor.setBusesLayout (layoutOfWidth (1)));

    // The window opened at the clock's time: 32 ms later the slow step is still due.
    step (16);
    step (16);
    // After 32 ms the meter and the bus width still show their states from opening.
    EXPECT_EQ (meter.getShownLevel(), 0.0f);
    EXPECT_EQ (channelMode.getButtonText(), "STEREO");

    // At 33 ms the slow poll is due, and the meter and the MONO text both update together.
    step (1);
    EXPECT_GT (meter.getShownLevel(), 0.0f);
    EXPECT_EQ (channelMode.getButtonText(), "MONO");

    // And from then on at most every 33 ms.
    const auto shown = meter.getShownLevel();
    step (32);
    EXPECT_EQ (meter.getShownLevel(), shown);
    step (1);
    // The 33rd millisecond after the last poll triggers the next one.
    EXPECT_NE (meter.getShownLevel(), shown);
}

TEST_F (EditorTest, MarksTheShownSlotDirtyWithinOneStepWithoutAChangeMessage)
{
    open();
    auto& display = control<BarButton> ("presetDisplayButton");
    ASSERT_EQ (display.getButtonText(), " Default ");

    // Dirty as the processor judges it, with a baseline that no longer matches.
    const auto baseline = processor.getSlotBaseline (0);
    // Only the slot's metadata changes here, and no change message is sent, so the dirty mark must
    // come from the timer.
    processor.setSlotMeta (0, "User/Crunch", true, true, { baseline.begin(), baseline.end() });
    step (16);

    // The name comes with the change message; the mark does not wait for it.
    EXPECT_EQ (display.getButtonText(), " Default * ");
}

TEST_F (EditorTest, ALongNameIsShortenedBeforeTheDirtyMarkNotOverIt)
{
    const auto baseline = processor.getSlotBaseline (0);
    processor.setSlotMeta (0, "User/Overdriven Bass For The Verse And The Chorus", true, true, { baseline.begin(), baseline.end() });

    open();
    const auto& display = control<BarButton> ("presetDisplayButton");
    const auto text = display.getButtonText();

    // Drawn as it is, with no ellipsis of the button's own: the mark is on the screen.
    EXPECT_TRUE (text.startsWith (" Overdriven")) << text;
    EXPECT_TRUE (text.endsWith ("... * ")) << text;
    // The shortened text, dirty mark included, must fit inside the button's width in its own font.
    EXPECT_LE (display.getFont().getStringWidthFloat (text), (float) display.getWidth());
}

TEST_F (EditorTest, ShowsTheActiveSlotAndItsNameAsItOpens)
{
    // The host chunk makes slot B active, with the names given for the two slots.
    auto chunk = EditorTestSupport::hostChunkWith (processor, 1, "User/Alpha", "Factory/Bass Grind", true);
    processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
    ASSERT_EQ (processor.getActiveSlot(), 1);

    open();
    EXPECT_FALSE (control<BarButton> ("slotAButton").isActive());
    EXPECT_TRUE (control<BarButton> ("slotBButton").isActive());
    // Only the part of the name after the folder and slash is shown, padded with a space on each
    // side.
    EXPECT_EQ (control<BarButton> ("presetDisplayButton").getButtonText(), " Bass Grind ");
}

TEST_F (EditorTest, OnAMonoBusTheChannelButtonReadsMonoAndTakesNoClicksButStaysEnabled)
{
    ASSERT_TRUE (processor.setBusesLayout (layoutOfWidth (1)));
    setPlain (processor, "channelMode", 1.0f);
    open();

    auto& button = control<BarButton> ("channelModeButton");
    bool takesClicks = true, childrenTakeClicks = true;
    // Both out-flags start as true, so reading false proves the button really reported them.
    button.getInterceptsMouseClicks (takesClicks, childrenTakeClicks);

    EXPECT_EQ (button.getButtonText(), "MONO");
    EXPECT_FALSE (takesClicks);
    EXPECT_FALSE (childrenTakeClicks);
    EXPECT_FALSE (button.getClickingTogglesState());
    EXPECT_TRUE (button.isEnabled());
    EXPECT_TRUE (button.getToggleState()); // the parameter keeps its mode for a stereo track
}

TEST_F (EditorTest, CallsPostedForLaterGoWithTheWindowThoughNothingRunsAfterIt)
{
    // The browser opens and posts its placing for a moment later. The host deletes the window at
    // once, and this test's process ends with no further pass of the message loop: a call left
    // with JUCE's own timers would still be waiting then, which the sanitizer build's leak check
    // reports.
    open().handleCommandMessage (InfoKeyListener::togglePresetBrowserCommand);
    const auto& children = editor->getChildren();
    ASSERT_TRUE (std::any_of (children.begin(), children.end(), [] (auto* child) { return dynamic_cast<juce::CallOutBox*> (child) != nullptr; }));
    // The editor is deleted straight away, with no pumping before or after.
    editor.reset();
}

TEST (EditorBuiltOffTheMessageThreadTest, LeavesEveryParameterAsItWas)
{
    // A VST3 host on Linux builds the window before JUCE's message thread is the host's: the
    // window is built under the message manager's lock, and every attachment's first update
    // arrives later, posted.
    BravikPorviscoAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);

    // The settings are plain values away from the parameters' defaults, including one low-pass
    // value that is not round.
    const std::pair<const char*, float> settings[] = { { "lpfHz", 7353.9f }, { "hpfHz", 250.0f }, { "globalMix", 40.0f }, { "ts9DriveKnob", 6.31f } };
    for (const auto& [id, value] : settings)
        setPlain (processor, id, value);

    std::vector<float> before;
    for (auto* parameter : processor.getParameters())
        before.push_back (parameter->getValue());

    std::unique_ptr<BravikPorviscoAudioProcessorEditor> editor;

    // Runs the step on a thread of its own under the lock, as the host's thread does.
    const auto onHostThread = [] (std::function<void()> step) {
        std::atomic<bool> done { false };
        std::thread host ([&] {
            const juce::MessageManagerLock lock;
            step();
            done = true;
        });
        const auto finished = MessageLoop::pumpUntil ([&] { return done.load(); });
        host.join();
        return finished;
    };

    ASSERT_TRUE (onHostThread ([&] { editor = std::make_unique<BravikPorviscoAudioProcessorEditor> (processor); }));
    // This lets each attachment's posted first update arrive.
    MessageLoop::pumpFor (100);

    for (auto* parameter : processor.getParameters())
        EXPECT_EQ (parameter->getValue(), before[(size_t) parameter->getParameterIndex()]) << parameter->getName (64);

    // The low-pass knob shows the host's 7353.9 rather than a value rounded by its own range.
    EXPECT_NEAR (EditorTestSupport::control<juce::Slider> (*editor, "lpfKnob").getValue(), 7353.9, 0.1);

    // And it goes the same way.
    EXPECT_TRUE (onHostThread ([&] { editor.reset(); }));
    MessageLoop::pumpFor (50);
}
