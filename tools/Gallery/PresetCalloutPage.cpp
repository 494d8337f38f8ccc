/*
 * Renders a sheet of three full-window scenes of the preset browser. browserRows lists the rows as
 * the editor does: the Factory header and its presets, the User header and its presets, then
 * separator, save and delete actions. KamDialog::PresetCalloutContent takes those rows with a fold
 * map, and DroppedBrowser sets that content into a window painted with the editor backdrop. Each
 * addBrowser call hands the window to the sheet while the content and browser it built are still
 * in scope.
 */
#include "ContactSheet.h"
#include "DroppedBrowser.h"
#include "EditorBackdrop.h"
#include "GalleryPages.h"
#include "PaintedComponent.h"

#include "EditorLayout.h"

namespace
{
const char* const factoryPresets[] = { "All At Eleven", "Bass Grind", "Classic Tubescreamer", "Clicky Kick", "Crunchy Vox",
                                       "Default", "Drum Rooms Push", "Overheads Detail", "Porvisc Push", "Snappy Snare" };

const char* const userPresets[] = { "Bright Rhythm", "Dirty Bass DI", "Edge of Breakup", "Fat Solo", "Gritty Vocal Bus",
                                    "Lo-Fi Keys", "Parallel Snare Crush", "Verse Crunch" };

// The rows as the editor lists them: the Factory group first, then the user's, then the actions.
template<size_t size>
void addGroup (std::vector<PresetMenuRow>& rows, const juce::String& folder, const char* const (&names)[size], const juce::String& current)
{
    rows.push_back ({ PresetMenuRow::groupHeader, folder, folder.toUpperCase() });

    for (const auto* name : names)
    {
        // A preset's path is folder/name, e.g. "User/Fat Solo". Its row is ticked only when that
        // path equals current exactly, and the last flag is true only in the Factory folder.
        const auto path = folder + "/" + name;
        rows.push_back ({ PresetMenuRow::preset, path, name, path == current, folder == "Factory" });
    }
}

std::vector<PresetMenuRow> browserRows (const juce::String& current)
{
    std::vector<PresetMenuRow> rows;
    addGroup (rows, "Factory", factoryPresets, current);
    addGroup (rows, "User", userPresets, current);

    for (const auto kind : { PresetMenuRow::separator, PresetMenuRow::savePreset, PresetMenuRow::deleteCurrentPreset })
        rows.push_back ({ kind });

    return rows;
}

// The whole window with the browser dropped from the preset display, placed as the editor places it.
void addBrowser (ContactSheet& sheet, const juce::String& caption, const juce::String& current, std::map<juce::String, bool> folding)
{
    PaintedComponent window ({ EditorLayout::windowWidth, EditorLayout::windowHeight }, [] (juce::Graphics& g, juce::Rectangle<float>) { paintEditorBackdrop (g); });

    // The flag is false only while current starts with "Factory/". The content gets the address of
    // this call's own copy of folding, which lasts until addBrowser returns.
    KamDialog::PresetCalloutContent content (browserRows (current), nullptr, nullptr, nullptr, ! current.startsWith ("Factory/"), &folding);
    const DroppedBrowser browser (content, window);
    sheet.add (caption, window);
}
} // namespace

juce::Image renderPresetCallout()
{
    ContactSheet sheet ("The preset browser dropped from the preset display", 2, { EditorLayout::windowWidth, EditorLayout::windowHeight });
    // The rows are 2 headers, 10 factory presets, 8 user presets and 3 actions, making 23. Folding
    // Factory hides its 10 and leaves 13, and folding both groups leaves 5.
    addBrowser (sheet, "Factory folded; User open with its current preset ticked: 13 rows fit",
                "User/Fat Solo", { { "Factory", false } });
    addBrowser (sheet, "Both open, 23 rows: the row above the current preset at the top, the list scrolls",
                "Factory/Crunchy Vox", {});
    addBrowser (sheet, "Both folded; Delete greyed while a factory preset is current",
                "Factory/Crunchy Vox", { { "Factory", false }, { "User", false } });
    return sheet.render();
}
