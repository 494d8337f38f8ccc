/*
 * Renders a sheet of the mixing panel's small knobs, each in a WindowPiece cut around the knob's
 * place in the advanced panel and painted over that panel. addSmallKnob wires a
 * SmallKnobTextOverlay to the knob. A lambda then drives the overlay into the state the cell shows
 * before the sheet takes the piece.
 */
#include "ContactSheet.h"
#include "GalleryPages.h"
#include "WindowPiece.h"

#include "EditorLayout.h"
#include "GlassPanel.h"
#include "InteractiveSlider.h"
#include "SmallKnobTextOverlay.h"
#include "lookandfeel/KamVOXWhiteSmallKnobVectorLNF.h"

namespace
{
// Where the mixing panel puts its three knobs and their captions, in the panel's pixels.
struct SmallKnobPlace
{
    const char* caption;
    int mode;
    int x;
};

const SmallKnobPlace hpf { "hpf", SmallKnobTextOverlay::hertzMode, 16 };
const SmallKnobPlace mix { "mix", SmallKnobTextOverlay::percentMode, 88 };
const SmallKnobPlace lpf { "lpf", SmallKnobTextOverlay::hertzMode, 160 };

void paintMixingPanel (juce::Graphics& g)
{
    auto style = defaultPanelStyle();
    style.cornerRadius = 12.0f;
    drawGlassPanel (g, EditorLayout::advancedPanel, style);
}

// One knob with its caption in the state `drive` leaves it in.
void addSmallKnob (ContactSheet& sheet, const juce::String& title, const SmallKnobPlace& place, double minimum, double maximum,
                   double value, const std::function<void (SmallKnobTextOverlay&)>& drive)
{
    const auto panel = EditorLayout::advancedPanel.getPosition().toInt();
    // Knob places are in panel pixels: a 64 px square at y 200, moved by the panel's top-left into
    // window pixels.
    const auto knobArea = juce::Rectangle<int> (place.x, 200, 64, 64) + panel;

    KamVOXWhiteSmallKnobVectorLNF lnf;
    // The piece reaches 8 px past the knob on each side. Its 104 px height is 8 + 64 for the knob
    // + an 8 px gap + 16 for the caption + 8.
    WindowPiece piece ({ knobArea.getX() - 8, knobArea.getY() - 8, 80, 104 }, paintMixingPanel);

    InteractiveSlider knob;
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setRange (minimum, maximum);
    knob.setValue (value);
    knob.setLookAndFeel (&lnf);
    piece.place (knob, knobArea);

    SmallKnobTextOverlay overlay;
    overlay.setCaption (place.caption);
    overlay.setDisplayMode (place.mode);
    overlay.setKnob (&knob);
    piece.place (overlay, knobArea.withY (knobArea.getBottom() + 8).withHeight (16));
    drive (overlay);

    sheet.add (title, piece);
    // The look-and-feel is detached only after the sheet has taken the piece.
    knob.setLookAndFeel (nullptr);
}
} // namespace

juce::Image renderSmallKnobs()
{
    ContactSheet sheet ("Small knobs (KamVOXWhiteSmallKnobVectorLNF) and their captions", 4, { 150, 110 });

    addSmallKnob (sheet, "hpf at 10 Hz, idle: caption", hpf, 10.0, 20000.0, 10.0, [] (SmallKnobTextOverlay&) {});
    addSmallKnob (sheet, "mix at 50 %, dragged: value", mix, 0.0, 100.0, 50.0, [] (SmallKnobTextOverlay& o) { o.startValueDisplay(); });
    addSmallKnob (sheet, "lpf at 20 kHz, released", lpf, 10.0, 20000.0, 20000.0, [] (SmallKnobTextOverlay& o) {
        o.startValueDisplay();
        o.releaseValueDisplay (1000);
    });
    // Tick times follow the release at 1000, so the tick at 2575 is the 1.575 s the caption names.
    addSmallKnob (sheet, "mix 1.575 s after release", mix, 0.0, 100.0, 98.5, [] (SmallKnobTextOverlay& o) {
        o.startValueDisplay();
        o.releaseValueDisplay (1000);
        o.tick (2500);
        o.tick (2575);
    });

    return sheet.render();
}
