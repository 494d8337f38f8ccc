/*
 * Renders the Drive knob at four positions. Each is a fresh slider on one shared PhatLookAndFeel,
 * placed in a window piece that extends 40 pixels past the knob's layout area on every side.
 */
#include "ContactSheet.h"
#include "GalleryPages.h"
#include "WindowPiece.h"

#include "EditorLayout.h"
#include "InteractiveSlider.h"
#include "lookandfeel/PhatLookAndFeel.h"

juce::Image renderPedalKnobs()
{
    struct Position
    {
        const char* caption;
        double value;
        const char* knobImage;
    };

    // The three default knobs pass an empty knob_image. Only the last names "bravik_white", at a
    // third of the range.
    const Position positions[] = {
        { "minimum: 7 o'clock", 0.0, "" },
        { "middle: 12 o'clock", 0.5, "" },
        { "maximum: 5 o'clock", 1.0, "" },
        { "\"bravik_white\", at 1/3", 1.0 / 3.0, "bravik_white" },
    };

    PhatLookAndFeel lnf;
    const auto knobArea = EditorLayout::driveKnob.toNearestInt();
    ContactSheet sheet ("Pedal knobs (PhatLookAndFeel) where the window puts Drive", 4, { 160, 160 });

    for (const auto& position : positions)
    {
        // Expanded by 40 on every side, so 80 more in each dimension than the knob area.
        WindowPiece piece (knobArea.expanded (40));
        InteractiveSlider knob;
        knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        knob.setRange (0.0, 1.0);
        knob.setValue (position.value);
        knob.getProperties().set ("knob_image", position.knobImage);
        knob.setLookAndFeel (&lnf);
        piece.place (knob, knobArea);

        sheet.add (position.caption, piece);
        // Detached after the sheet has its cell and before the knob is destroyed at the end of the
        // iteration. lnf, declared before the loop, outlives every knob.
        knob.setLookAndFeel (nullptr);
    }

    return sheet.render();
}
