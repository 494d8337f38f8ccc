/*
 * Renders the MsDelayForPhaseControl page: eight cells on the mixing-panel backdrop. They show the
 * control beside a phase button, and alone at 0, at 1.25 ms and at 6 ms, including hovered and
 * dragged looks. The same control objects are added more than once, and each add snapshots the
 * look at that moment, so the order of hover, press and add calls decides what each cell shows.
 */
#include "ControlCells.h"
#include "GalleryPages.h"

#include "BarButton.h"
#include "MsDelayForPhaseControl.h"
#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/Palette.h"

namespace
{
const juce::Point<int> cellSize { 200, 72 };

// 60 by 32, the same size as the phase button beside it in PhaseRow.
std::unique_ptr<MsDelayForPhaseControl> delayControl (float ms)
{
    auto control = std::make_unique<MsDelayForPhaseControl>();
    control->setSize (60, 32);
    control->setValueMs (ms);
    return control;
}

// A press in the middle, as the pointer would make it: the drag look.
void pressToDrag (MsDelayForPhaseControl& control)
{
    // Only mouseDown is sent, never a release, so the control stays pressed for the next snapshot.
    // The press point equals the position, so the event does not count as a drag.
    const auto now = juce::Time::getCurrentTime();
    const auto centre = control.getLocalBounds().getCentre().toFloat();
    control.mouseDown (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), centre, juce::ModifierKeys::leftButtonModifier,
                                         juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                         juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                                         juce::MouseInputSource::defaultTiltY, &control, &control, now, centre, now, 1, false));
}

// The phase button and the delay control side by side, as the mixing panel lays them out.
struct PhaseRow : public juce::Component
{
    // The phase button covers x 0 to 60 and the delay control starts at 68, leaving an 8-pixel gap
    // in the 128-wide row.
    PhaseRow (bool flipped, float ms)
        : delay (delayControl (ms))
    {
        phase.setFilledStyle();
        phase.setAutoContrastText (true);
        phase.setCustomColours (flipped ? colourLightGrey() : colourCharcoal(), juce::Colours::white);
        phase.setButtonText (flipped ? "PH 180" : "PH 0");
        phase.setBounds (0, 0, 60, 32);
        addAndMakeVisible (phase);

        delay->setTopLeftPosition (68, 0);
        addAndMakeVisible (*delay);
        setSize (128, 32);
    }

    BarButton phase { "PH 0", fontMedium (15.0f) };
    std::unique_ptr<MsDelayForPhaseControl> delay;
};
} // namespace

juce::Image renderDelayControl()
{
    ContactSheet sheet ("The delay control (MsDelayForPhaseControl) on the mixing panel", 4, cellSize);

    const auto add = [&sheet] (const juce::String& caption, juce::Component& control) { addControlCell (sheet, cellSize, caption, control, CellBackdrop::panel); };

    PhaseRow atZero (false, 0.0f), flipped (true, 1.25f);
    add ("beside the phase button, at 0", atZero);
    add ("beside the phase button, flipped, 1.25 ms", flipped);

    const auto zero = delayControl (0.0f);
    add ("0: dark", *zero);
    // Hovered only after the first snapshot, so the "0: dark" cell shows the control at rest.
    showHovered (*zero);
    add ("0, hovered", *zero);

    const auto some = delayControl (1.25f);
    add ("other values: light", *some);
    showHovered (*some);
    add ("hovered", *some);

    // Pressed on the same control after its hovered snapshot, so the earlier cells keep their
    // looks.
    pressToDrag (*some);
    add ("while dragged", *some);

    const auto full = delayControl (6.0f);
    add ("the longest delay", *full);

    return sheet.render();
}
