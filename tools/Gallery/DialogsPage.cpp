#include "ContactSheet.h"
#include "EditorBackdrop.h"
#include "GalleryPages.h"

#include "AnimationClock.h"
#include "BarButton.h"
#include "DialogOwnerStandIn.h"
#include "LongestDialogMessages.h"
#include "PresetMessages.h"
#include "dialog/Dialogs.h"
#include "dialog/EmbeddedDialogHost.h"

namespace Longest = LongestDialogMessages;

namespace
{
// The whole window with one dialog open over it, as the window's save and delete flows show them.
void addDialog (ContactSheet& sheet, const juce::String& caption, const std::function<void (juce::Component*)>& show,
                const juce::String& hoveredButton = {})
{
    DialogOwnerStandIn window ([] (juce::Graphics& g) { paintEditorBackdrop (g); });
    show (&window);

    // An empty name, the default, leaves every button at rest. Otherwise every BarButton among the
    // dialog content's direct children whose name matches is faded to full hover.
    if (hoveredButton.isNotEmpty())
    {
        // Casting to a reference throws std::bad_cast if the top host is not an
        // EmbeddedDialogHost. This line also relies on show having opened a dialog, so that a host
        // exists.
        auto* content = dynamic_cast<KamDialog::EmbeddedDialogHost&> (*window.getTopDialogHost()).getContent();

        for (auto* child : content->getChildren())
        {
            if (auto* button = dynamic_cast<BarButton*> (child); button != nullptr && button->getName() == hoveredButton)
            {
                AnimationClock::Manual clock (0);
                button->animateHoverTo (1.0f);
                // The hover is ticked by one whole fade duration in a single step, so the picture
                // shows the end of the fade rather than a point inside it.
                button->tickHover (HoverFade::durationMs);
            }
        }
    }

    // Added while the window and its dialog still exist. Both are gone once this function returns.
    sheet.add (caption, window);
}
} // namespace

juce::Image renderDialogs()
{
    // Cells of 512 by 528, two per row, so the six dialogs take three rows.
    ContactSheet sheet ("The in-window dialogs over the dimmed window", 2, { 512, 528 });

    addDialog (sheet, "The name prompt and its suggested name (in a shown window the field takes the focus and selects it)", [] (juce::Component* window) { KamDialog::showPresetNameDialog (window, "Save Preset", "Enter a name for the new preset", "Fat Solo", nullptr); });
    addDialog (sheet, "A question: confirm and cancel texts as the caller gave them, upper-cased", [] (juce::Component* window) { KamDialog::showConfirmDialog (window, "Overwrite Preset", PresetMessages::overwriteQuestion ("Fat Solo"), "Overwrite", "Cancel", nullptr); });
    addDialog (sheet, "A message: no cancel text, so \"OK\" alone", [] (juce::Component* window) { KamDialog::showConfirmDialog (window, "Invalid Name", "Preset name is reserved on Windows.", "OK", "", nullptr); });
    // The hover name matches the button's component name, which is "Delete" as the caller wrote
    // it, not the upper-cased text drawn on the bar.
    addDialog (
        sheet, "The pointer over \"DELETE\": the bar fades to pink", [] (juce::Component* window) { KamDialog::showConfirmDialog (window, "Delete Preset", PresetMessages::deleteQuestion ("User/Fat Solo"), "Delete", "Cancel", nullptr); },
        "Delete");

    // A name of 64 of the widest letters and a folder path of 260, in words and folders of 30: the
    // most lines any message takes, at the dialog's width.
    addDialog (sheet, "The longest message: the dialog grows, a path breaks at its folders, a long word inside", [] (juce::Component* window) {
        KamDialog::showConfirmDialog (window, "Save Failed", Longest::saveFailed (Longest::presetName ('W', 30), Longest::userFolder ('W', 30)), "OK", "", nullptr);
    });
    addDialog (sheet, "A question about a preset named in 64 of the widest letters, in one word", [] (juce::Component* window) {
        // The same name builder at the full presetNameLength, so the question names one unbroken
        // word with no break points.
        KamDialog::showConfirmDialog (window, "Overwrite Preset", Longest::overwriteQuestion (Longest::presetName ('W', Longest::presetNameLength)), "Overwrite", "Cancel", nullptr);
    });

    return sheet.render();
}
