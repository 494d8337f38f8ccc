// The preset browser, stepping through presets and loading them; saving, overwriting and deleting
// user presets through the in-window dialogs.

#include "BravikPorviscoAudioProcessorEditor.h"

#include "PresetCatalogue.h"
#include "PresetMessages.h"
#include "UserPresetFiles.h"
#include "dialog/Dialogs.h"
#include "dialog/PresetCalloutContent.h"

namespace
{
constexpr int browserWidth = 406;
constexpr int browserLeftOfPrevButton = 80;
constexpr int browserGapBelowDisplay = 6;
constexpr int browserSettleDelaysMs[] = { 1, 16 };

constexpr int flashFadeInMs = 50;
constexpr int flashFadeOutMs = 300;
constexpr float flashPeakAlpha = 0.4f;

const juce::String newPresetPrompt ("Enter a name for the new preset");
const juce::String onlyUserPresetsMessage ("Only user presets can be deleted.");
} // namespace

//==============================================================================
void BravikPorviscoAudioProcessorEditor::openPresetCallout()
{
    if (isClosing)
        return;

    closeStateMenu();
    presetList.rescan();

    const auto shownName = slotMirror.getName (shownSlot);
    auto content = std::make_unique<KamDialog::PresetCalloutContent> (
        PresetCatalogue (presetList.getEntries()).makeRows (shownName),
        whileOpen<const juce::String&> ([] (auto& editor, const juce::String& name) { editor.loadPresetByName (name); }),
        whileOpen<> ([] (auto& editor) {
            editor.closePresetCallout();
            editor.showSavePresetDialog();
        }),
        whileOpen<> ([] (auto& editor) {
            editor.closePresetCallout();
            editor.confirmDeleteCurrentPreset();
        }),
        UserPresetFiles (audioProcessor.getPresetManager()).canDelete (shownName),
        &groupExpanded);

    // The content is as high as its visible rows already.
    const auto height = content->getHeight();
    content->setSize (browserWidth, height);

    // The bar the browser hangs from keeps its hover look while the browser is open.
    for (auto* button : presetBarButtons())
    {
        button->getProperties().set (BarButton::menuHoverLockProperty, true);
        button->animateHoverTo (1.0f);
    }

    // Dropped from the preset display, reaching left beyond "<".
    const juce::Point<int> anchor (prevPresetButton.getX() - browserLeftOfPrevButton, presetDisplayButton.getBottom());
    const auto topLeft = anchor.translated (0, browserGapBelowDisplay);

    auto& box = presetCalloutBox.launch (std::move (content), { anchor.x, anchor.y, browserWidth, 1 }, *this, panelAnimator);
    box.setSize (browserWidth, height);
    placePresetCallout (box, topLeft);

    // JUCE places a box again as it settles: put it back where it belongs.
    for (const auto delayMs : browserSettleDelaysMs)
        post ([safeBox = juce::Component::SafePointer<juce::CallOutBox> (&box), topLeft] (auto& editor) {
            if (safeBox != nullptr)
                editor.placePresetCallout (*safeBox, topLeft);
        },
              delayMs);

    restackOverlays();
}

void BravikPorviscoAudioProcessorEditor::placePresetCallout (juce::CallOutBox& box, juce::Point<int> topLeft)
{
    box.setTopLeftPosition (topLeft);

    // The content keeps the box there when folding changes its height.
    if (auto* content = dynamic_cast<KamDialog::PresetCalloutContent*> (box.getChildComponent (0)))
        content->setAnchorPoint (topLeft);
}

//==============================================================================
void BravikPorviscoAudioProcessorEditor::stepPreset (int direction)
{
    presetList.scanIfNeeded();
    const auto next = presetList.stepFrom (slotMirror.getName (shownSlot), direction);

    if (next.isNotEmpty())
        loadPresetByName (next);
}

void BravikPorviscoAudioProcessorEditor::loadPresetByName (const juce::String& name)
{
    closePresetCallout();
    presetList.scanIfNeeded();

    // Without any preset file left, the slot keeps its name and the parameters their values.
    const auto target = presetList.findLoadTarget (name);
    const auto slot = shownSlot;

    // The live bypass goes into the preset's state: a load from the window never bypasses the
    // audio or sends the host a bypass change, not even for a moment.
    if (target.has_value() && audioProcessor.getPresetManager().loadPresetFile (target->file, PresetManager::BypassOnLoad::keepLive))
    {
        audioProcessor.setSlotPresetName (slot, target->name);
        syncParameterDrivenUI();
        flashPresetDisplay();
        audioProcessor.captureSlotBaseline (slot);
        slotMirror.reload (slot);
    }

    presetList.noteLoad (name, slotMirror.getName (slot));
    updatePresetDisplay();
}

void BravikPorviscoAudioProcessorEditor::flashPresetDisplay()
{
    presetFlashOverlay.setBounds (presetDisplayButton.getBounds());
    presetFlashOverlay.toFront (false);
    presetFlashOverlay.trigger (flashFadeInMs, flashFadeOutMs, flashPeakAlpha, 1);

    // Dialogs stay above the flash.
    bringTopDialogHostToFront();
}

//==============================================================================
void BravikPorviscoAudioProcessorEditor::showSavePresetDialog()
{
    KamDialog::showPresetNameDialog (this, "Save Preset", newPresetPrompt, UserPresetFiles::initialSaveName (slotMirror.getName (shownSlot)),
                                     whileOpen<int, const juce::String&> ([] (auto& editor, int result, const juce::String& text) { editor.onPresetNameEntered (result, text); }));
}

void BravikPorviscoAudioProcessorEditor::onPresetNameEntered (int result, const juce::String& text)
{
    if (result == 1)
    {
        const auto target = UserPresetFiles (audioProcessor.getPresetManager()).checkSaveName (text);

        if (target.name.isEmpty())
        {
            showMessage ("Invalid Name", target.error);
        }
        else if (! target.exists)
        {
            writeUserPreset (target.file);
        }
        else
        {
            // The answer writes the file asked about, whatever has changed in the window meanwhile.
            KamDialog::showConfirmDialog (this, "Overwrite Preset", PresetMessages::overwriteQuestion (target.name), "Overwrite", "Cancel",
                                          whileOpen<int> ([file = target.file] (auto& editor, int answer) {
                                              if (answer == 1)
                                                  editor.writeUserPreset (file);

                                              editor.repaint();
                                          }));
        }
    }

    repaint();
}

void BravikPorviscoAudioProcessorEditor::writeUserPreset (const juce::File& file)
{
    // A failed write loads nothing: loading the file would put an older preset (or nothing at
    // all) over the settings the user meant to keep.
    if (juce::String error; ! UserPresetFiles (audioProcessor.getPresetManager()).write (file, error))
    {
        showMessage ("Save Failed", PresetMessages::saveFailed (error));
        return;
    }

    presetList.rescan();
    loadPresetByName (audioProcessor.getPresetManager().getDisplayName (file));
}

//==============================================================================
void BravikPorviscoAudioProcessorEditor::confirmDeleteCurrentPreset()
{
    // An unnamed slot shows "Factory/Default": the shown name is never empty.
    const auto name = slotMirror.getName (shownSlot);

    // The browser offers no delete for these; a host may have changed the shown preset since.
    if (! UserPresetFiles (audioProcessor.getPresetManager()).canDelete (name))
    {
        showMessage ("Delete Preset", PresetEntry::fromPath (name).isFactory ? "Factory presets cannot be deleted." : onlyUserPresetsMessage);
        return;
    }

    // The answer deletes the preset asked about, whatever the window shows by then.
    KamDialog::showConfirmDialog (this, "Delete Preset", PresetMessages::deleteQuestion (name), "Delete", "Cancel",
                                  whileOpen<int> ([name] (auto& editor, int answer) {
                                      if (answer == 1)
                                          editor.deletePreset (name);

                                      editor.repaint();
                                  }));
}

void BravikPorviscoAudioProcessorEditor::deletePreset (const juce::String& name)
{
    using Result = UserPresetFiles::DeleteResult;

    switch (UserPresetFiles (audioProcessor.getPresetManager()).deletePreset (name))
    {
        case Result::deleted:
            presetList.rescan();

            // The slot showing the preset that is gone goes back to the default; one showing a
            // preset whose name differs only in letter case still has its own.
            if (slotMirror.getName (shownSlot) == name)
                loadPresetByName (PresetList::defaultPresetName);

            break;
        case Result::notFound:
            showMessage ("Delete Failed", "The preset file could not be found.");
            break;
        case Result::refused:
            showMessage ("Delete Failed", onlyUserPresetsMessage);
            break;
        case Result::failed:
            showMessage ("Delete Failed", "Could not delete the preset file.");
            break;
    }
}

void BravikPorviscoAudioProcessorEditor::showMessage (const juce::String& title, const juce::String& message)
{
    KamDialog::showConfirmDialog (this, title, message, "OK", {}, {});
}
