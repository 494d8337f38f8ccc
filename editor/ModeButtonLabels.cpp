/*
 * Builds the text and colour set for each mixing-panel mode button from its parameter's state,
 * using the shared palette.
 */
#include "ModeButtonLabels.h"

#include "lookandfeel/Palette.h"

namespace ModeButtonLabels
{
namespace
{
// A switched-on mode is light grey, a switched-off one charcoal.
ModeButtonLook onOff (bool on, const char* textWhenOn, const char* textWhenOff)
{
    // Shared by the filter position and phase buttons, which differ only in their two texts.
    return { on ? textWhenOn : textWhenOff, on ? colourLightGrey() : colourCharcoal(), juce::Colours::white };
}
} // namespace

ModeButtonLook channelMode (bool stereoBuses, bool dualMono)
{
    // Any non-stereo bus shows "MONO" in translucent charcoal with mid-grey text, whatever
    // dualMono says.
    if (! stereoBuses)
        return { "MONO", colourCharcoal().withAlpha ((juce::uint8) 0x8c), colourMidGrey() };

    if (dualMono)
        return { "DUAL MONO", colourLightGrey(), juce::Colours::black };

    return { "STEREO", colourCharcoal(), juce::Colours::white };
}

ModeButtonLook filterPosition (bool post) { return onOff (post, "FILTERS: POST", "FILTERS: PRE"); }

ModeButtonLook phase (bool flipped) { return onOff (flipped, "PH 180", "PH 0"); }

ModeButtonLook limiter (int index)
{
    // Clamping makes −1 read as "OFF" and 5 as "AGGRO".
    switch (juce::jlimit (0, 2, index))
    {
        case 1:
            return { "SAFE", colourLightGrey(), juce::Colours::white };
        case 2:
            return { "AGGRO", colourLightGrey(), colourCharcoal() };
        default:
            return { "OFF", colourCharcoal(), juce::Colours::white };
    }
}
} // namespace ModeButtonLabels
