/*
 * Builds the fonts page as one sheet row per font getter and height. Each row draws the same
 * mixed-script sample in white with that font, so the embedded faces and the fallback getters can
 * be compared line by line.
 */
#include "ContactSheet.h"
#include "GalleryPages.h"

#include "lookandfeel/EmbeddedFonts.h"

juce::Image renderFonts()
{
    struct Sample
    {
        const char* getter;
        // A getter taking a height. It is called inside the cell's painter, so each row builds its
        // own font at its own size.
        juce::Font (*font) (float);
        float height;
    };

    const Sample samples[] = {
        { "fontMedium", fontMedium, 12.0f },
        { "fontMedium", fontMedium, 15.0f },
        { "fontMedium", fontMedium, 16.0f },
        { "fontMedium", fontMedium, 18.0f },
        { "fontMediumWithFallback", fontMediumWithFallback, 17.0f },
        { "fontBold", fontBold, 16.0f },
        { "fontBoldWithFallback", fontBoldWithFallback, 18.0f },
        { "fontJostBlack", fontJostBlack, 18.0f },
        { "fontLightWithFallback", fontLightWithFallback, 16.0f },
    };

    ContactSheet sheet ("Fonts: the WithFallback getters draw what the embedded faces lack with the system's fonts", 1, { 760, 26 });

    for (const auto& sample : samples)
    {
        // The caption reads like "fontMedium (15)", with the height shown without decimals.
        sheet.add (juce::String (sample.getter) + " (" + juce::String (sample.height, 0) + ")",
                   [sample] (juce::Graphics& g, juce::Rectangle<int> cell) {
                       g.setColour (juce::Colours::white);
                       g.setFont (sample.font (sample.height));
                       // The final true lets drawText end text that overflows the 760-pixel cell
                       // with an ellipsis instead of clipping it.
                       g.drawText (juce::String::fromUTF8 ("PORVISCO  Factory/Default *  1.25ms  120hz  100%  kamVOX  |  \xc3\xbc"
                                                           "berdrive \xc3\xb1 "
                                                           "\xe6\x97\xa5\xe6\x9c\xac \xe2\x9c\x93 \xce\xb1\xce\xb2 \xd0\x96"),
                                   cell, juce::Justification::centredLeft, true);
                   });
    }

    return sheet.render();
}
