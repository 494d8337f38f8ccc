/*
 * Places a gallery control on a painted piece of the window's backdrop and snapshots it into a
 * ContactSheet cell. Controls are given their hovered look by running their hover fade on a
 * manually stepped clock.
 */
#include "ControlCells.h"

#include "EditorBackdrop.h"
#include "PaintedComponent.h"

#include "AnimationClock.h"
#include "BarButton.h"
#include "GlassPanel.h"
#include "HoverFade.h"
#include "KamVOXPanelToggleHitboxButton.h"
#include "MsDelayForPhaseControl.h"

void addControlCell (ContactSheet& sheet, juce::Point<int> cellSize, const juce::String& caption, juce::Component& control, CellBackdrop backdrop)
{
    // The cell's centre maps to a fixed point of the backdrop, (256, 32) on the top bar and (256,
    // 200) on the pedal, so every cell size shows the same spot.
    PaintedComponent cell ({ cellSize.x, cellSize.y }, [backdrop] (juce::Graphics& g, juce::Rectangle<float> bounds) {
        if (backdrop == CellBackdrop::topBar)
        {
            // The stretch of the bar around the preset display.
            paintEditorBackdrop (g, bounds.getCentre().toInt() - juce::Point<int> (256, 32));
            return;
        }

        // The pedal under the mixing panel's glass.
        paintEditorBackdrop (g, bounds.getCentre().toInt() - juce::Point<int> (256, 200));
        auto style = defaultPanelStyle();
        style.cornerRadius = 12.0f;
        drawGlassPanel (g, bounds.reduced (4.0f), style);
    });

    // Sized by its caller; only its position changes, to the middle of the cell.
    cell.addAndMakeVisible (control);
    control.setCentrePosition (cell.getLocalBounds().getCentre());
    sheet.add (caption, cell);
    // The cell is a local, so the control is taken off it again before the cell goes, and it
    // returns without a parent.
    cell.removeChildComponent (&control);
}

//==============================================================================
namespace
{
template<typename Control, typename AdvanceTo>
void runHoverFade (Control& control, AdvanceTo advanceTo)
{
    // The clock is built with 1000 and then stepped to 1000 plus the fade's full duration, so the
    // fade always runs to its end.
    const AnimationClock::Manual clock (1000);
    control.animateHoverTo (1.0f);
    advanceTo (1000 + HoverFade::durationMs);
}
} // namespace

void showHovered (BarButton& button)
{
    runHoverFade (button, [&button] (juce::uint32 ms) { button.tickHover (ms); });
}

void showHovered (KamVOXPanelToggleHitboxButton& button)
{
    runHoverFade (button, [&button] (juce::uint32 ms) { button.tick (ms); });
}

void showHovered (MsDelayForPhaseControl& control)
{
    runHoverFade (control, [&control] (juce::uint32 ms) { control.tick (ms); });
}
