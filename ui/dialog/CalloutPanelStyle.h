#pragma once

#include "GlassPanel.h"

/** The glass of a call-out panel tinted by an accent colour: a soft black shadow and a tight one in
    the accent brightened, a fill from the accent brightened at the top to the accent darkened at
    the bottom, a faint white outline and highlight. Corner 18; the preset browser uses 12. */
PanelStyle makeCalloutPanelStyle (juce::Colour accent);
