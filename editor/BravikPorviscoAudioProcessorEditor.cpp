// The window's construction, its background and its shut-down.

#include "BravikPorviscoAudioProcessorEditor.h"

#include "AnimationClock.h"
#include "BinaryData.h"
#include "ParameterStates.h"
#include "ParameterWrites.h"
#include "lookandfeel/EmbeddedTypefaces.h"
#include "lookandfeel/Palette.h"

namespace
{
// Thumb size given to both the input and output gain sliders.
constexpr int gainThumbSize = 16;

// Goes through JUCE's ImageCache, so reopening the window can reuse an image already decoded in
// this process.
juce::Image imageFromMemory (const void* data, int numBytes) { return juce::ImageCache::getFromMemory (data, numBytes); }
} // namespace

//==============================================================================
BravikPorviscoAudioProcessorEditor::BravikPorviscoAudioProcessorEditor (BravikPorviscoAudioProcessor& p)
    : AudioProcessorEditor (p), slotMirror (p), audioProcessor (p)
{
    // Set before any child exists; children without a look-and-feel of their own, unlike the small
    // knobs and the logo hitbox, draw with this one.
    setLookAndFeel (&editorLookAndFeel);
    ensureTypefacesLoaded();
    // The shown states primed here are what the first syncParameterDrivenUI call at the end
    // compares against.
    cacheParameterPointers();
    audioProcessor.addChangeListener (this);
    setupKeyboard();
    loadImages();

    // Back to front: the pedal, its panels, the logo, the top bar, the overlays.
    setupPedalKnobs();
    // Each addAndMakeVisible places its child in front of the ones added before, so the order of
    // these calls is the stacking order.
    setupGainSliders();
    setupFootSwitch();
    setupAdvancedPanel();
    setupInfoPanel();
    setupLogoHitbox();
    setupTopBar();
    setupOverlays();

    // The same list the destructor walks to remove the listener, so every addListener here is
    // undone there.
    for (auto* button : listenedToButtons())
        button->addListener (this);

    // Runs only after every control exists and has its range, so each attachment binds to a
    // configured control.
    attachToParameters();
    nameChildrenForLookUp();

    showActiveSlot();
    shownBusWidths = mainBusWidths();
    updateChannelModeButton();

    // setSize triggers resized(), so the controls have bounds before the sync and the first timer
    // step.
    setSize (EditorLayout::windowWidth, EditorLayout::windowHeight);
    syncParameterDrivenUI();
    lastSlowTick = AnimationClock::now();
    startTimer (timerIntervalMs);
    // One step now, so meters and states are current on the first paint rather than after the
    // first timer interval.
    timerCallback();
}

BravikPorviscoAudioProcessorEditor::~BravikPorviscoAudioProcessorEditor()
{
    // JUCE deletes its components on the message thread; its Linux VST3 client does so from the
    // host's thread while holding the message manager's lock, which is as good.
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED

    setGlobalMouseCloserActive (false);
    // The flag is set, and the meter sources dropped, before any member is torn down, so no meter
    // read reaches a member that is going away.
    isClosing = true;
    inputMeter.clearSources();
    outputMeter.clearSources();

    // From here every timer step and box callback finds the window closing: end what is in
    // flight before the controls go. Posted calls that have not run go with the window.
    cancelPendingUpdate();
    pendingCalls.clear();
    panelAnimator.finishAll();
    closePresetCallout();
    closeStateMenu();
    // Stops the timer and clears the small-knob callbacks before the dialogs and attachments go.
    prepareForShutdown();
    dialogHosts.removeAll();

    // The small knobs are declared after the attachments and so would go first: every
    // attachment is released while all controls still exist.
    for (const auto& attached : attachedSliders())
        attached.attachment.reset();

    for (const auto& attached : attachedButtons())
        attached.attachment.reset();

    // These lambdas capture this; clearing them keeps a late click from calling into the editor
    // while it is being destroyed.
    advancedToggleButton.onClick = nullptr;
    infoHitboxButton.onClick = nullptr;

    for (auto* button : listenedToButtons())
        button->removeListener (this);

    audioProcessor.removeChangeListener (this);
    // The component keeps only a raw pointer to the listener, so the listener is removed before it
    // is freed.
    removeKeyListener (keyListener.get());
    keyListener.reset();

    // The button drops its look-and-feel before that look-and-feel is freed; the reverse order
    // would leave the button pointing at a deleted object.
    infoHitboxButton.setLookAndFeel (nullptr);
    hitboxLookAndFeel.reset();

    // The window itself outlives its members: it must not keep pointing at one.
    setLookAndFeel (nullptr);
}

void BravikPorviscoAudioProcessorEditor::prepareForShutdown()
{
    // Stopped first, so no timer step runs against knobs whose callbacks are being cleared below.
    stopTimer();

    // A drag or wheel gesture on the delay field must not stay open in the host.
    msDelayControl.closeOpenGesture();

    for (const auto& small : smallKnobs())
    {
        // These callbacks capture a pointer to the overlay, so they are cleared before the overlay
        // is reset.
        small.knob.onDragStart = nullptr;
        small.knob.onDragEnd = nullptr;
        small.knob.onValueChange = nullptr;
        small.overlay.reset();
    }
}

//==============================================================================
void BravikPorviscoAudioProcessorEditor::paint (juce::Graphics& g)
{
    // Drawn at twice the window's size, for sharp high-density screens.
    if (backgroundImage.isValid())
        g.drawImage (backgroundImage, getLocalBounds().toFloat(), juce::RectanglePlacement::fillDestination);
}

//==============================================================================
void BravikPorviscoAudioProcessorEditor::cacheParameterPointers()
{
    auto& parameters = audioProcessor.parameterState;
    bypassParameter = parameters.getParameter (ParameterIds::bypassOn);
    filterParameter = parameters.getParameter (ParameterIds::filterButton);
    phaseParameter = parameters.getParameter (ParameterIds::wetPolarity);
    channelModeParameter = parameters.getParameter (ParameterIds::channelMode);
    limiterParameter = parameters.getParameter (ParameterIds::limiterButton);

    // Primed to the opposite of the current states, so the first sync applies every one of them.
    shownBypass = ! ParameterStates::isOn (bypassParameter);
    // For example, if the filter parameter is on, shownFilterPost starts false; the first sync
    // sees the difference and applies the post-filter state.
    shownFilterPost = ! ParameterStates::isOn (filterParameter);
    shownPhaseFlip = ! ParameterStates::isOn (phaseParameter);
    shownChannelMode = ! ParameterStates::isOn (channelModeParameter);
}

void BravikPorviscoAudioProcessorEditor::setupKeyboard()
{
    // Focus lets the key listener receive keys, and a click on the window takes focus back.
    setWantsKeyboardFocus (true);
    setMouseClickGrabsKeyboardFocus (true);
    keyListener = std::make_unique<InfoKeyListener> (*this, audioProcessor);
    addKeyListener (keyListener.get());
}

void BravikPorviscoAudioProcessorEditor::loadImages()
{
    // Loaded before the setup calls that hand ledImage and toggleImage to the LED and the foot
    // switch.
    backgroundImage = imageFromMemory (BinaryData::BRAVIK_BG_png, BinaryData::BRAVIK_BG_pngSize);
    ledImage = imageFromMemory (BinaryData::QDX_BRAVIK_OD_LED_png, BinaryData::QDX_BRAVIK_OD_LED_pngSize);
    toggleImage = imageFromMemory (BinaryData::XOV_BRAVIK_CMP_TOGGLE_png, BinaryData::XOV_BRAVIK_CMP_TOGGLE_pngSize);
}

void BravikPorviscoAudioProcessorEditor::setupPedalKnobs()
{
    for (auto* knob : { &driveKnob, &levelKnob, &toneKnob, &biteKnob })
    {
        addAndMakeVisible (*knob);
        setupKnob (*knob);
    }
}

void BravikPorviscoAudioProcessorEditor::setupGainSliders()
{
    for (auto* slider : { &inputSlider, &outputSlider })
    {
        addAndMakeVisible (*slider);
        slider->setThumbSize (gainThumbSize);
    }

    // Each slider draws over its meter. The sources read atomics only, and the shut-down drops
    // them before anything they read goes away.
    addAndMakeVisible (inputMeter);
    // Puts each meter just behind its slider, so the slider draws over it whatever the order of
    // addition.
    inputMeter.toBehind (&inputSlider);
    addAndMakeVisible (outputMeter);
    outputMeter.toBehind (&outputSlider);
    // Reads the member through this at each call, so the meters see every later change to
    // audioRunningCopy.
    const auto audioIsRunning = [this] { return audioRunningCopy; };
    inputMeter.setSources ([this] { return audioProcessor.getMeterPosition (LevelMeters::input); },
                           audioIsRunning);
    outputMeter.setSources ([this] { return audioProcessor.getMeterPosition (LevelMeters::output); },
                            audioIsRunning);
}

void BravikPorviscoAudioProcessorEditor::setupFootSwitch()
{
    addAndMakeVisible (bypassLed);
    bypassLed.setImage (ledImage);
    // Clicks on the LED pass to whatever lies beneath it.
    bypassLed.setInterceptsMouseClicks (false, false);

    // The switch is drawn into the background; the button shows its image only while held down.
    addAndMakeVisible (bypassButton);
    // One image serves both states; with paint-only-when-down it shows only while the button is
    // pressed.
    bypassButton.setOnImage (toggleImage);
    bypassButton.setOffImage (toggleImage);
    bypassButton.setPaintOnlyWhenDown (true);
}

void BravikPorviscoAudioProcessorEditor::setupAdvancedPanel()
{
    // Added hidden; the panel appears only once it is opened.
    addChildComponent (advancedPanel);
    advancedPanel.setOpaque (false);

    for (auto* button : { &channelModeButton, &limiterModeButton, &phaseButton, &filterPositionButton })
    {
        advancedPanel.addAndMakeVisible (*button);
        button->setFilledStyle();

        // Every button except the limiter flips its own state on click; the limiter button's state
        // changes only when something sets it.
        if (button != &limiterModeButton)
            button->setClickingTogglesState (true);

        // The channel-mode button keeps a fixed text colour; the others choose text that contrasts
        // with their fill.
        if (button != &channelModeButton)
            button->setAutoContrastText (true);
    }

    channelModeButton.setTextJustification (juce::Justification::centred);
    channelModeButton.setCornerRadius (kitCornerRadius);
    channelModeButton.setRoundedCorners (true, true, true, true);
    channelModeButton.disableHoverOutline();

    // The delay field sets its parameter itself, each drag, wheel burst or reset one gesture.
    advancedPanel.addAndMakeVisible (msDelayControl);
    // Wired straight to its parameter, so it has no entry in the attachment loops of the
    // constructor or the destructor.
    ParameterWrites::connectDelayControl (msDelayControl, audioProcessor.parameterState.getParameter (ParameterIds::msDelayForPhase));

    setupSmallKnobs();

    advancedPanel.addAndMakeVisible (versionLabel);
    versionLabel.setText (juce::String ("PORVISCO v") + JucePlugin_VersionString, juce::dontSendNotification);
    versionLabel.setFont (fontBold (16.0f));
    versionLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    versionLabel.setJustificationType (juce::Justification::centred);
    versionLabel.setInterceptsMouseClicks (false, false);
}

void BravikPorviscoAudioProcessorEditor::setupSmallKnobs()
{
    for (const auto& small : smallKnobs())
    {
        setupKnob (small.knob);
        small.knob.setLookAndFeel (&smallKnobLookAndFeel);
        // The range comes before setValue because JUCE clamps a slider's value to its range.
        small.knob.setRange (small.minimum, small.maximum, small.interval);

        // A mid-point of zero or less keeps the knob linear; a positive one skews it so that value
        // sits at the knob's centre.
        if (small.midPoint > 0.0)
            small.knob.setSkewFactorFromMidPoint (small.midPoint);

        // Quietly: in a VST3 host on Linux the window is built before JUCE's message thread is the
        // host's, so the attachment's first update comes later too, and a start value announced
        // now would reach the parameter after it.
        small.knob.setValue (small.startValue, juce::dontSendNotification);
        small.knob.setTextValueSuffix (small.suffix);
        advancedPanel.addAndMakeVisible (small.knob);
        attachKnobOverlay (small.overlay, small.knob, small.caption, small.format);

        // The lambdas capture only the overlay pointer; prepareForShutdown clears them.
        auto* overlay = &small.overlay;
        small.knob.onDragStart = [overlay] { overlay->startValueDisplay(); };
        small.knob.onValueChange = [overlay] { overlay->refreshValueText(); };
        small.knob.onDragEnd = [overlay] { overlay->releaseValueDisplay (AnimationClock::now()); };
    }
}

void BravikPorviscoAudioProcessorEditor::setupInfoPanel()
{
    addChildComponent (infoPanel);
    infoPanel.setOpaque (false);

    for (auto* button : { &manualButton, &websiteButton, &shortcutsButton })
    {
        infoPanel.addAndMakeVisible (*button);
        button->setFilledStyle();
        button->enableRoleColours();
        button->setAutoContrastText (true);
    }

    shortcutsButton.getProperties().set (BarButton::roleProperty, BarButton::shortcutRole);
    updateShortcutsButton();
}

void BravikPorviscoAudioProcessorEditor::setupLogoHitbox()
{
    addAndMakeVisible (infoHitboxButton);
    // No text and transparent colours in every state: the button is invisible but still takes
    // clicks over the background.
    infoHitboxButton.setButtonText ({});

    for (auto colourId : { juce::TextButton::buttonColourId, juce::TextButton::buttonOnColourId, juce::TextButton::textColourOffId, juce::TextButton::textColourOnId })
        infoHitboxButton.setColour (colourId, juce::Colours::transparentBlack);

    // Kept out of focus so the keyboard stays with the editor and its key listener.
    infoHitboxButton.setWantsKeyboardFocus (false);
    hitboxLookAndFeel = std::make_unique<KamVOXHitboxLNF>();
    infoHitboxButton.setLookAndFeel (hitboxLookAndFeel.get());
    infoHitboxButton.onClick = [this] { toggleInfoPanel(); };
}

void BravikPorviscoAudioProcessorEditor::setupTopBar()
{
    for (auto* button : topBarButtons())
    {
        addAndMakeVisible (*button);
        button->setHoverTintBackground (true);
        button->setCornerRadius (kitCornerRadius);
        button->setRoundedCorners (true, true, true, true);
    }

    for (auto* button : { &prevPresetButton, &nextPresetButton })
    {
        button->setForceLightText (true);
        button->setWantsKeyboardFocus (false);
    }

    presetDisplayButton.setTextJustification (juce::Justification::centred);
    presetDisplayButton.setForceLightText (true);
    // The display fires on press rather than on release.
    presetDisplayButton.setTriggeredOnMouseDown (true);

    advancedToggleButton.setClickingTogglesState (true);
    advancedToggleButton.onClick = [this] { setAdvancedPanelOpen (advancedToggleButton.getToggleState()); };

    // "<", the display and ">" make one segmented bar.
    presetDisplayButton.setCornerRadius (0.0f);
    presetDisplayButton.setRoundedCorners (false, false, false, false);
    prevPresetButton.setRoundedCorners (true, false, false, true);
    nextPresetButton.setRoundedCorners (false, true, true, false);

    setupStateMenus();
}

void BravikPorviscoAudioProcessorEditor::setupOverlays()
{
    for (auto* overlay : { &bypassDimOverlay, &presetFlashOverlay, &buttonFlashOverlay })
        addChildComponent (*overlay);

    // Clicks pass through the dimming overlay, so the controls under it stay usable while
    // bypassed.
    bypassDimOverlay.setInterceptsMouseClicks (false, false);
    bypassDimOverlay.setOverlayColour (juce::Colours::black);
    bypassDimOverlay.setCornerRadius (0.0f);

    presetFlashOverlay.setOverlayColour (juce::Colours::white);
    presetFlashOverlay.setCornerRadius (0.0f);
    presetFlashOverlay.setRoundedCorners (false, false, false, false);
}

void BravikPorviscoAudioProcessorEditor::attachToParameters()
{
    for (const auto& attached : attachedSliders())
    {
        // Null when the ID names no parameter; that slider then stays unbound.
        attached.attachment = makeSliderAttachment (attached.parameterId, attached.slider);

        // Only the sliders flagged for it get the double-click reset.
        if (attached.resetsOnDoubleClick)
            setDoubleClickToDefault (attached.slider, attached.parameterId);
    }

    for (const auto& attached : attachedButtons())
        attached.attachment = makeButtonAttachment (attached.parameterId, attached.button);
}

//==============================================================================
void BravikPorviscoAudioProcessorEditor::setupKnob (InteractiveSlider& knob)
{
    knob.setWantsKeyboardFocus (false);
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
}

std::unique_ptr<DragSafeSliderAttachment> BravikPorviscoAudioProcessorEditor::makeSliderAttachment (const juce::String& parameterId, juce::Slider& slider)
{
    auto& parameters = audioProcessor.parameterState;

    if (auto* parameter = parameters.getParameter (parameterId))
        return std::make_unique<DragSafeSliderAttachment> (*parameter, slider, parameters.undoManager);

    return nullptr;
}

std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> BravikPorviscoAudioProcessorEditor::makeButtonAttachment (const juce::String& parameterId, juce::Button& button)
{
    return std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (audioProcessor.parameterState, parameterId, button);
}

void BravikPorviscoAudioProcessorEditor::setDoubleClickToDefault (juce::Slider& knob, const juce::String& parameterId)
{
    const auto* parameter = audioProcessor.parameterState.getParameter (parameterId);
    // The stored default is normalised and is converted to the parameter's range; for a linear
    // range of 0 to 10, a default of 0.5 gives 5. Without a parameter, the knob's current value is
    // used.
    const auto value = parameter != nullptr ? (double) parameter->convertFrom0to1 (parameter->getDefaultValue()) : knob.getValue();
    // The reset happens only when Alt is held during the double-click.
    knob.setDoubleClickReturnValue (true, value, juce::ModifierKeys::altModifier);
}

void BravikPorviscoAudioProcessorEditor::attachKnobOverlay (SmallKnobTextOverlay& overlay, InteractiveSlider& knob, const juce::String& caption, int format)
{
    advancedPanel.addAndMakeVisible (overlay);
    overlay.setCaption (caption);
    overlay.setDisplayMode (format);
    // The knob is linked last, after the caption and display mode are set.
    overlay.setKnob (&knob);
}
