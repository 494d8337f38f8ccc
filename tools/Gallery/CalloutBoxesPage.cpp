/*
 * Renders a two-cell page that compares a call-out box drawn with TransparentCalloutLookAndFeel
 * against one drawn with JUCE's LookAndFeel_V4. Each box is dropped from the preset display over a
 * stretch of the window's backdrop.
 */
#include "ContactSheet.h"
#include "EditorBackdrop.h"
#include "GalleryPages.h"
#include "PaintedComponent.h"

#include "EditorLayout.h"
#include "GlassPanel.h"
#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/TransparentCalloutLookAndFeel.h"

namespace
{
// The top of the window around the preset display, with a box dropped from the display.
void addCalloutBox (ContactSheet& sheet, const juce::String& caption, juce::LookAndFeel& lnf, float arrowSize)
{
    // The 400-wide view starts 56 pixels into the window, so the preset display's window
    // coordinates shift by -56 in x to land in the view.
    const juce::Point<int> windowOrigin (-56, 0);

    PaintedComponent window ({ 400, 240 }, [windowOrigin] (juce::Graphics& g, juce::Rectangle<float>) { paintEditorBackdrop (g, windowOrigin); });

    PaintedComponent content ({ 240, 150 }, [] (juce::Graphics& g, juce::Rectangle<float> bounds) {
        auto style = defaultPanelStyle();
        style.cornerRadius = 12.0f;
        drawGlassPanel (g, bounds, style);
        g.setColour (juce::Colours::white);
        g.setFont (fontMedium (16.0f));
        g.drawText ("the box's content", bounds, juce::Justification::centred, false);
    });

    const auto target = EditorLayout::presetDisplay.toNearestInt() + windowOrigin;
    // The box is made a child of the painted window, so the window's snapshot in sheet.add takes
    // the box with it. updatePosition places it against the target, inside the window's bounds.
    juce::CallOutBox box (content, target, &window);
    box.setLookAndFeel (&lnf);
    box.setArrowSize (arrowSize);
    box.updatePosition (target, window.getLocalBounds());

    sheet.add (caption, window);
    // Detached before box is destroyed at the end of this scope, while lnf is still alive.
    box.setLookAndFeel (nullptr);
}
} // namespace

juce::Image renderCalloutBoxes()
{
    const juce::SharedResourcePointer<TransparentCalloutLookAndFeel> transparent;
    juce::LookAndFeel_V4 plain;

    ContactSheet sheet ("Call-out boxes dropped from the preset display", 2, { 400, 240 });
    addCalloutBox (sheet, "TransparentCalloutLookAndFeel, arrow 0: the content is the whole box", transparent.get(), 0.0f);
    addCalloutBox (sheet, "JUCE's LookAndFeel_V4, for comparison: background, arrow, border", plain, 16.0f);
    return sheet.render();
}
