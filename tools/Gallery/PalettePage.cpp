/*
 * Draws one swatch per palette colour in a four-column sheet. Each swatch is a rounded rectangle
 * over a cell split white and black, so translucent colours show against both, and each caption
 * pairs the name with the colour's display string.
 */
#include "ContactSheet.h"
#include "GalleryPages.h"

#include "lookandfeel/Palette.h"

juce::Image renderPalette()
{
    const std::pair<const char*, juce::Colour> colours[] = {
        { "colourOffWhite", colourOffWhite() },
        { "colourLightGrey", colourLightGrey() },
        { "colourMidGrey", colourMidGrey() },
        { "colourGrey", colourGrey() },
        { "colourDarkGrey", colourDarkGrey() },
        { "colourCharcoal", colourCharcoal() },
        { "colourNearBlack", colourNearBlack() },
        { "colourAccentPink", colourAccentPink() },
        { "colourAccentPinkLight", colourAccentPinkLight() },
        { "colourDialogDim", colourDialogDim() },
        { "colourMeterRed", colourMeterRed() },
        { "colourSlotFlash", colourSlotFlash() },
        { "white", juce::Colours::white },
        { "black", juce::Colours::black },
    };

    ContactSheet sheet ("Palette (swatches over white and black, so translucent ones show)", 4, { 180, 56 });

    for (const auto& [name, colour] : colours)
    {
        // toDisplayString (true) includes the alpha in the hex string, so translucent entries read
        // differently from opaque ones.
        sheet.add (juce::String (name) + "  " + colour.toDisplayString (true),
                   [colour = colour] (juce::Graphics& g, juce::Rectangle<int> cell) {
                       g.setColour (juce::Colours::white);
                       // Left half white and right half black. In a 180-pixel cell that is 90 and
                       // 90, and for an odd width the black half would be one pixel wider.
                       g.fillRect (cell.withWidth (cell.getWidth() / 2));
                       g.setColour (juce::Colours::black);
                       g.fillRect (cell.withTrimmedLeft (cell.getWidth() / 2));
                       g.setColour (colour);
                       // Inset by 8, so both backing halves show around the swatch.
                       g.fillRoundedRectangle (cell.toFloat().reduced (8.0f), 12.0f);
                   });
    }

    return sheet.render();
}
