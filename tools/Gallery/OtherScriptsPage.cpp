/*
 * Shows preset names in several scripts in three full-window cells: the top bar's display with the
 * preset browser dropped below it, the name prompt, and a delete question. WindowWithTopBar
 * rebuilds the previous, display and next bar over the backdrop and also serves as the dialogs'
 * owner. browserRows builds a list with every name under User. Each helper's window lives only for
 * its call, so the sheet takes what it shows at add.
 */
#include "ContactSheet.h"
#include "DroppedBrowser.h"
#include "EditorBackdrop.h"
#include "GalleryPages.h"

#include "BarButton.h"
#include "DialogOwnerStandIn.h"
#include "EditorLayout.h"
#include "PresetMessages.h"
#include "dialog/Dialogs.h"
#include "lookandfeel/EmbeddedFonts.h"

namespace
{
// A user's presets named in other scripts: Latin with accents, Japanese and a tick; Greek;
// Cyrillic; Japanese kana; symbols.
const juce::String names[] = {
    juce::String::fromUTF8 ("\xc3\xbc"
                            "berdrive \xc3\xb1 \xe6\x97\xa5\xe6\x9c\xac \xe2\x9c\x93"),
    juce::String::fromUTF8 ("\xce\x95\xce\xbb\xce\xbb\xce\xb7\xce\xbd\xce\xb9\xce\xba\xcf\x8c \xce\xa3\xcf\x8c\xce\xbb\xce\xbf"),
    juce::String::fromUTF8 ("\xd0\x9a\xd1\x80\xd0\xb0\xd0\xbd\xd1\x87 \xd0\x91\xd0\xb0\xd1\x81"),
    juce::String::fromUTF8 ("\xe3\x82\xae\xe3\x82\xbf\xe3\x83\xbc Crunch"),
    juce::String::fromUTF8 ("\xe2\x98\x85 Lead \xe2\x99\xaa"),
};

// The first name is the one shown on the display, flagged in the browser, and named by both
// dialogs.
const auto& shownName = names[0];

// The window's background with its top bar, the preset display showing the name as the window
// sets them up.
class WindowWithTopBar : public DialogOwnerStandIn
{
public:
    WindowWithTopBar()
        : DialogOwnerStandIn ([] (juce::Graphics& g) { paintEditorBackdrop (g); })
    {
        // The three bar buttons are placed from the layout's rectangles and share the hover tint
        // and light text.
        const std::pair<BarButton*, juce::Rectangle<float>> bar[] = {
            { &previous, EditorLayout::prevPresetButton },
            { &display, EditorLayout::presetDisplay },
            { &next, EditorLayout::nextPresetButton },
        };

        for (const auto& [button, bounds] : bar)
        {
            addAndMakeVisible (button);
            button->setBounds (bounds.toNearestInt());
            button->setHoverTintBackground (true);
            button->setForceLightText (true);
        }

        // Each arrow gets two rounded corners, and the display gets none with radius 0, so the
        // three join into one bar.
        previous.setRoundedCorners (true, false, false, true);
        display.setRoundedCorners (false, false, false, false);
        display.setCornerRadius (0.0f);
        next.setRoundedCorners (false, true, true, false);
        // Window-sized, matching the sheet's cells.
        setSize (EditorLayout::windowWidth, EditorLayout::windowHeight);
    }

private:
    BarButton previous { "<", fontMedium (18.0f) };
    // Padded with one space on each side. It uses the WithFallback font so that scripts the
    // embedded face lacks still draw.
    BarButton display { " " + shownName + " ", fontMediumWithFallback (17.0f) };
    BarButton next { ">", fontMedium (18.0f) };
};

std::vector<PresetMenuRow> browserRows()
{
    // A Factory group holding Default, followed by the User header that the loop below fills.
    std::vector<PresetMenuRow> rows { { PresetMenuRow::groupHeader, "Factory", "FACTORY" },
                                      { PresetMenuRow::preset, "Factory/Default", "Default", false, true },
                                      { PresetMenuRow::groupHeader, "User", "USER" } };

    for (const auto& name : names)
        rows.push_back ({ PresetMenuRow::preset, "User/" + name, name, name == shownName, false });

    // Ends with a separator, then the save and delete rows, each built from its kind alone.
    for (const auto kind : { PresetMenuRow::separator, PresetMenuRow::savePreset, PresetMenuRow::deleteCurrentPreset })
        rows.push_back ({ kind });

    return rows;
}

void addBrowser (ContactSheet& sheet)
{
    WindowWithTopBar window;
    KamDialog::PresetCalloutContent content (browserRows(), nullptr, nullptr, nullptr, true, nullptr);
    // Declared after content and window, so it is destroyed first and takes down its call-out box
    // while both still exist.
    const DroppedBrowser browser (content, window);
    sheet.add ("The display and the browser: every script drawn, none as boxes", window);
}

// Like the dialogs page's helper, but over the window with the top bar and with no hovered button.
void addDialog (ContactSheet& sheet, const juce::String& caption, const std::function<void (juce::Component*)>& show)
{
    WindowWithTopBar window;
    show (&window);
    sheet.add (caption, window);
}
} // namespace

juce::Image renderOtherScripts()
{
    // Three cells, each the full window size.
    ContactSheet sheet ("Preset names in other scripts: what the embedded fonts lack comes from the system's fonts", 3,
                        { EditorLayout::windowWidth, EditorLayout::windowHeight });

    addBrowser (sheet);
    addDialog (sheet, "The name prompt offering the shown preset's name", [] (juce::Component* window) { KamDialog::showPresetNameDialog (window, "Save Preset", "Enter a name for the new preset", shownName, nullptr); });
    addDialog (sheet, "A question naming it", [] (juce::Component* window) { KamDialog::showConfirmDialog (window, "Delete Preset", PresetMessages::deleteQuestion ("User/" + shownName),
                                                                                                           "Delete", "Cancel", nullptr); });

    return sheet.render();
}
