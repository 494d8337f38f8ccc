#pragma once

#include "ContactSheet.h"

class BarButton;
class KamVOXPanelToggleHitboxButton;
class MsDelayForPhaseControl;

/** What a control sits on in a gallery cell: the window's top bar, or the glass of a fold-out
    panel over the window. */
enum class CellBackdrop
{
    topBar,
    panel
};

/** Adds a cell showing the control centred on a piece of backdrop of the sheet's cell size, as it
    will look in the window. The control keeps its size and comes back without a parent. */
void addControlCell (ContactSheet& sheet, juce::Point<int> cellSize, const juce::String& caption, juce::Component& control, CellBackdrop backdrop);

/** Runs the control's hover fade to full on a stepped clock, as the pointer resting on it would.
    (No other AnimationClock::Manual may exist meanwhile.) */
void showHovered (BarButton& button);
void showHovered (KamVOXPanelToggleHitboxButton& button);
void showHovered (MsDelayForPhaseControl& control);
