#pragma once

#include <juce_graphics/juce_graphics.h>

/** What one of the mixing panel's mode buttons shows: its text and the filled scheme's colours. */
struct ModeButtonLook
{
    juce::String text;
    juce::Colour background;
    juce::Colour textColour;
};

/** The mixing panel's four mode buttons name their parameter's state in words and colours instead
    of looking toggled. The buttons with automatic contrast text (all but the channel mode on a
    mono bus) show dark text on the light backgrounds whatever text colour is given here. */
namespace ModeButtonLabels
{
/** "STEREO" or "DUAL MONO" on stereo buses; on any other width "MONO" in dimmed colours, for a
    button that then takes no clicks. */
ModeButtonLook channelMode (bool stereoBuses, bool dualMono);

/** "FILTERS: POST" or "FILTERS: PRE". */
ModeButtonLook filterPosition (bool post);

/** "PH 180" or "PH 0". */
ModeButtonLook phase (bool flipped);

/** "OFF", "SAFE" or "AGGRO" for the limiter modes 0, 1 and 2; an index beyond them shows the nearest. */
ModeButtonLook limiter (int index);
} // namespace ModeButtonLabels
