#pragma once

#include "BarButton.h"
#include "BravikPorviscoAudioProcessor.h"
#include "CompareSlotMirror.h"
#include "DragSafeSliderAttachment.h"
#include "EditorLayout.h"
#include "EphemeralOverlay.h"
#include "IOVerticalSlider.h"
#include "InfoKeyListener.h"
#include "InfoPanel.h"
#include "InteractiveSlider.h"
#include "KamVOXPanelToggleHitboxButton.h"
#include "MsDelayForPhaseControl.h"
#include "OpenCallout.h"
#include "PanelFader.h"
#include "PendingCalls.h"
#include "PresetList.h"
#include "SimpleVUMeter.h"
#include "SmallKnobTextOverlay.h"
#include "ToggleImageButton.h"
#include "dialog/DialogHostList.h"
#include "dialog/DialogHostOwner.h"
#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/KamVOXHitboxLNF.h"
#include "lookandfeel/KamVOXWhiteSmallKnobVectorLNF.h"
#include "lookandfeel/PhatLookAndFeel.h"

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct ModeButtonLook;

/** The plug-in window: a fixed 512 x 528 pixel pedal over the drawn background, with the four
    pedal knobs, the input and output sliders over their meters, the foot switch and its LED, the
    top bar (preset display, "<" and ">", the compare slots A and B, "+"), the information panel
    behind the logo and the mixing panel behind "+".

    The window polls rather than listens: one 16 ms timer advances every animation, applies the
    parameters that drive visible state (bypass, the mode buttons, the dirty mark) when they
    change, and at most every 33 ms reads the meters, the audio-running flag and the bus width.
    Changes of the compare slots arrive as the processor's change messages and are applied by an
    asynchronous update while the window shows. Knobs, sliders and switches follow their
    parameters through JUCE's attachments.

    The top bar's and the panels' buttons and the keyboard shortcuts (InfoKeyListener) act
    through buttonClicked and handleCommandMessage. The two panels fold out with a fade; the
    information panel also closes on a click anywhere outside it. Questions and name prompts show
    as in-window dialogs, which this window owns (KamDialog::DialogHostOwner).

    The host deletes the window on the message thread, in any state: the destructor ends
    everything in flight (fades, call-out boxes, dialogs, gestures, posted calls) before the
    controls go.

    Every child carries its member name as component ID. Message thread only. The members are
    declared in the order the window is built in; destruction runs backwards and relies on it.
*/
class BravikPorviscoAudioProcessorEditor : public juce::AudioProcessorEditor,
                                           public juce::Button::Listener,
                                           public juce::ChangeListener,
                                           public juce::AsyncUpdater,
                                           public juce::Timer,
                                           public juce::ComponentListener,
                                           public KamDialog::DialogHostOwner
{
public:
    explicit BravikPorviscoAudioProcessorEditor (BravikPorviscoAudioProcessor&);
    ~BravikPorviscoAudioProcessorEditor() override;

    static constexpr int timerIntervalMs = 16;
    static constexpr juce::uint32 slowStepMs = 33;
    static constexpr int panelFadeMs = 200;
    static constexpr juce::uint32 presetReopenBlockMs = 220;

    //==============================================================================
    void paint (juce::Graphics&) override;
    void resized() override;

    /** The keyboard shortcuts' commands (InfoKeyListener::Command); other ids do nothing. */
    void handleCommandMessage (int commandId) override;

    //==============================================================================
    // The in-window dialogs' hosts (KamDialog).
    void addDialogHost (std::unique_ptr<juce::Component> host) override { dialogHosts.add (std::move (host)); }
    void removeDialogHost (juce::Component* host) override { dialogHosts.remove (host); }
    void layoutDialogHosts() override { dialogHosts.layout(); }
    int getDialogHostCount() const override { return dialogHosts.getCount(); }
    juce::Component* getTopDialogHost() const override { return dialogHosts.getTop(); }

private:
    //==============================================================================
    // Construction and shut-down (BravikPorviscoAudioProcessorEditor.cpp). The steps of
    // construction, in the constructor's order:
    void cacheParameterPointers();
    void setupKeyboard();
    void loadImages();
    void setupPedalKnobs();
    void setupGainSliders();
    void setupFootSwitch();
    void setupAdvancedPanel();
    void setupSmallKnobs();
    void setupInfoPanel();
    void setupLogoHitbox();
    void setupTopBar();
    void setupOverlays();
    void attachToParameters();

    void setupKnob (InteractiveSlider& knob);
    std::unique_ptr<DragSafeSliderAttachment> makeSliderAttachment (const juce::String& parameterId, juce::Slider& slider);
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> makeButtonAttachment (const juce::String& parameterId, juce::Button& button);
    void setDoubleClickToDefault (juce::Slider& knob, const juce::String& parameterId);
    void attachKnobOverlay (SmallKnobTextOverlay& overlay, InteractiveSlider& knob, const juce::String& caption, int format);
    void prepareForShutdown();

    //==============================================================================
    // Layout, z-order and the groups of controls (BravikPorviscoAudioProcessorEditorLayout.cpp).
    // Each group is listed once, in one of these accessors, and every step that deals with it
    // (setup, restacking, the timer, the shut-down) goes through the list.
    struct Placement
    {
        juce::Component* component;
        const char* id;                               // the component ID: the member's name
        std::optional<juce::Rectangle<float>> bounds; // in the parent's coordinates; none: placed elsewhere
    };

    /** Every child with its fixed bounds, in the order resized places them. */
    std::vector<Placement> placements();

    /** The buttons whose clicks buttonClicked handles: the window listens to each of them from
        its construction to its shut-down. */
    std::vector<BarButton*> listenedToButtons();

    /** The top bar's buttons, back to front. */
    std::vector<BarButton*> topBarButtons();

    /** "<", the preset display and ">": one segmented bar, which the preset browser hangs from. */
    std::vector<BarButton*> presetBarButtons();

    /** A small knob of the mixing panel with its caption, and the range it has until its
        attachment gives it the parameter's, so that an unknown parameter still leaves a usable
        knob. */
    struct SmallKnob
    {
        InteractiveSlider& knob;
        SmallKnobTextOverlay& overlay;
        double minimum, maximum, interval, midPoint, startValue; // no skew for a midPoint of 0
        const char* suffix;
        const char* caption;
        int format;
    };

    std::vector<SmallKnob> smallKnobs();

    /** A control attached to its parameter by ID, with the member that holds the attachment. */
    struct AttachedSlider
    {
        juce::Slider& slider;
        const char* parameterId;
        std::unique_ptr<DragSafeSliderAttachment>& attachment;
        bool resetsOnDoubleClick; // a double click or an Alt-click returns it to the parameter's default
    };

    struct AttachedButton
    {
        juce::Button& button;
        const char* parameterId;
        std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment>& attachment;
    };

    /** The attached controls, in the order the shut-down releases their attachments. */
    std::vector<AttachedSlider> attachedSliders();
    std::vector<AttachedButton> attachedButtons();

    void nameChildrenForLookUp();
    void restackOverlays();
    void bringTopDialogHostToFront();

    //==============================================================================
    // Timer and refresh (BravikPorviscoAudioProcessorEditorRefresh.cpp)
    void timerCallback() override;
    void animateTick (juce::uint32 now);
    void syncParameterDrivenUI();
    void visibilityChanged() override;
    void parentHierarchyChanged() override;
    void followShowing();
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void handleAsyncUpdate() override;
    std::pair<int, int> mainBusWidths() const;

    //==============================================================================
    // Mode buttons (BravikPorviscoAudioProcessorEditorModeButtons.cpp)
    void updateChannelModeButton();
    void updateFilterAndPhaseButtons();
    void updateLimiterButton();
    static void applyLook (BarButton& button, const ModeButtonLook& look);

    //==============================================================================
    // Compare slots and the preset display (BravikPorviscoAudioProcessorEditorSlots.cpp).
    // The A/B menu and the state clipboard join here.
    void showActiveSlot();
    void showSlot (int slot);
    void updatePresetDisplay();

    //==============================================================================
    // The preset browser, stepping and loading; saving, overwriting and deleting presets
    // (BravikPorviscoAudioProcessorEditorPresets.cpp).
    void openPresetCallout();
    void placePresetCallout (juce::CallOutBox& box, juce::Point<int> topLeft);
    void stepPreset (int direction);
    void loadPresetByName (const juce::String& name);
    void flashPresetDisplay();
    void showSavePresetDialog();
    void onPresetNameEntered (int result, const juce::String& text);
    void writeUserPreset (const juce::File& file);
    void confirmDeleteCurrentPreset();
    void deletePreset (const juce::String& name);
    void showMessage (const juce::String& title, const juce::String& message);

    //==============================================================================
    // Buttons, keys and panels (BravikPorviscoAudioProcessorEditorInput.cpp).

    /** Hears every mouse press on the module's components while the information panel is open
        (registered with JUCE's Desktop only then), so a press anywhere else closes the panel. */
    class KamVOXGlobalMouseCloser : public juce::MouseListener
    {
    public:
        explicit KamVOXGlobalMouseCloser (BravikPorviscoAudioProcessorEditor& editorToServe) : editor (&editorToServe) {}
        void mouseDown (const juce::MouseEvent&) override;

    private:
        juce::Component::SafePointer<BravikPorviscoAudioProcessorEditor> editor;

        JUCE_DECLARE_NON_COPYABLE (KamVOXGlobalMouseCloser)
    };

    void buttonClicked (juce::Button*) override;
    void mouseDown (const juce::MouseEvent&) override;
    void closeInfoPanelOnOutsideClick (const juce::MouseEvent&);
    bool isOutsideInfoPanel (juce::Point<int> screenPosition) const;
    void toggleInfoPanel();
    void setGlobalMouseCloserActive (bool shouldBeActive);
    void setAdvancedPanelOpen (bool open);
    void updateShortcutsButton();
    void cycleLimiterMode();
    void switchToOtherSlot();
    void toggleBypass();
    void copyShownSlotToOther();
    void flash (juce::Component& target, juce::Colour colour, float peakAlpha, int repeats);
    void flashButton (juce::Component& button, float peakAlpha);
    void flashSlotButton (int slot);
    void togglePresetCallout();
    void closePresetCallout();
    void closeStateMenu();
    void releaseMenuHoverLock();
    void componentVisibilityChanged (juce::Component&) override;
    void componentBeingDeleted (juce::Component&) override;

    //==============================================================================
    // The compare slots' menu and the state clipboard (BravikPorviscoAudioProcessorEditorABMenu.cpp).
    void setupStateMenus();
    void openStateMenu (int slot, BarButton& slotButton);
    void copySlotToOther (int slot);
    void copySlotState (int slot);
    void pasteSlotState (int slot);
    void resetSlot (int slot);
    BarButton& slotButton (int slot);
    bool copySlotSafely (int fromSlot, int toSlot);
    bool copySlotStateToClipboard (int slot);
    bool pasteStateIntoSlot (int slot);

    //==============================================================================
    // Calls that come later (whileOpen below the class, post in
    // BravikPorviscoAudioProcessorEditorInput.cpp).

    /** The call, made only while the window exists and is not closing: for the callbacks it hands
        to the preset browser, the dialogs and the compare slots' menu, which may answer after it
        has gone. */
    template<typename... Args, typename Call>
    std::function<void (Args...)> whileOpen (Call call);

    /** Runs the call later on the message thread. The window holds it until then: closing drops
        every call that has not run. */
    void post (std::function<void (BravikPorviscoAudioProcessorEditor&)> call, int delayMs = 0);

    //==============================================================================
    CompareSlotMirror slotMirror;
    int shownSlot = 0;

    juce::RangedAudioParameter* bypassParameter = nullptr;
    juce::RangedAudioParameter* filterParameter = nullptr;
    juce::RangedAudioParameter* phaseParameter = nullptr;
    juce::RangedAudioParameter* channelModeParameter = nullptr;
    juce::RangedAudioParameter* limiterParameter = nullptr;

    bool shownBypass = false, shownFilterPost = false, shownPhaseFlip = false, shownChannelMode = false;
    int shownLimiterIndex = -1;

    BravikPorviscoAudioProcessor& audioProcessor;

    PhatLookAndFeel editorLookAndFeel;
    KamVOXWhiteSmallKnobVectorLNF smallKnobLookAndFeel;
    juce::Image backgroundImage;
    PresetList presetList { audioProcessor.getPresetManager() };
    std::map<juce::String, bool> groupExpanded; // the browser's folding, kept while the window lives

    std::atomic<bool> stateChangedFlag { false };
    std::pair<int, int> shownBusWidths; // the main input's and output's channel counts
    juce::uint32 lastSlowTick = 0;
    PendingCalls pendingCalls;
    KamDialog::DialogHostList dialogHosts { *this };

    juce::Image ledImage, toggleImage;
    juce::ImageComponent bypassLed { "" };
    InteractiveSlider driveKnob, levelKnob, toneKnob, biteKnob;
    bool audioRunningCopy = true;
    IOVerticalSlider inputSlider { "IN" }, outputSlider { "OUT" };
    SimpleVUMeter inputMeter, outputMeter;
    ToggleImageButton bypassButton { "bypassOn" };

    BarButton presetDisplayButton { "Default", fontMediumWithFallback (17.0f) };
    BarButton prevPresetButton { "<", fontMedium (18.0f) };
    BarButton nextPresetButton { ">", fontMedium (18.0f) };
    BarButton slotAButton { "A", fontMedium (18.0f) };
    BarButton slotBButton { "B", fontMedium (18.0f) };
    BarButton advancedToggleButton { "+", fontMedium (23.0f) };
    BarButton channelModeButton { "STEREO", fontMedium (15.0f) };
    BarButton limiterModeButton { "SAFE", fontMedium (15.0f) };
    BarButton phaseButton { "PH 0", fontMedium (15.0f) };
    MsDelayForPhaseControl msDelayControl;
    BarButton filterPositionButton { "FILTERS: POST", fontMedium (15.0f) };

    std::unique_ptr<DragSafeSliderAttachment> driveAttachment, levelAttachment, toneAttachment, biteAttachment;
    std::unique_ptr<DragSafeSliderAttachment> inputGainAttachment, outputGainAttachment;
    std::unique_ptr<DragSafeSliderAttachment> hpfAttachment, lpfAttachment;
    std::unique_ptr<DragSafeSliderAttachment> mixAttachment;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> bypassAttachment, phaseAttachment, filterPositionAttachment, channelModeAttachment;

    OpenCallout presetCalloutBox { *this }, stateMenuBox { *this };
    juce::uint32 presetReopenBlockedUntil = 0;
    std::unique_ptr<InfoKeyListener> keyListener;

    std::unique_ptr<KamVOXHitboxLNF> hitboxLookAndFeel;
    std::atomic<bool> isClosing { false };

    InfoPanel infoPanel;
    KamVOXPanelToggleHitboxButton infoHitboxButton { "kamVOXPanelToggleHitbox" };
    InfoPanel advancedPanel;
    BarButton manualButton { "MANUAL", fontMedium (15.0f) };
    BarButton websiteButton { "WEBSITE", fontMedium (15.0f) };
    BarButton shortcutsButton { "SHORTCUTS", fontMedium (15.0f) };

    KamVOXGlobalMouseCloser globalMouseCloser { *this };
    juce::Time lastClickTime;
    juce::Point<int> lastClickPosition;
    bool globalMouseCloserActive = false;

    InteractiveSlider hpfKnob, mixKnob, lpfKnob;
    SmallKnobTextOverlay hpfOverlay, mixOverlay, lpfOverlay;
    EphemeralOverlay bypassDimOverlay, presetFlashOverlay, buttonFlashOverlay;
    juce::Label versionLabel;
    PanelFader panelAnimator;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BravikPorviscoAudioProcessorEditor)
};

//==============================================================================
template<typename... Args, typename Call>
std::function<void (Args...)> BravikPorviscoAudioProcessorEditor::whileOpen (Call call)
{
    return [editor = juce::Component::SafePointer<BravikPorviscoAudioProcessorEditor> (this), call = std::move (call)] (Args... args) {
        if (editor != nullptr && ! editor->isClosing)
            call (*editor, args...);
    };
}
