/*
 * Builds the call-out PanelStyle from one accent colour by brightening, darkening and fading it.
 * The values fill PanelStyle in declaration order, so their order must match that struct's
 * members.
 */
#include "CalloutPanelStyle.h"

PanelStyle makeCalloutPanelStyle (juce::Colour accent)
{
    return { juce::Colours::black.withAlpha ((juce::uint8) 0x4c), 36, 5.0f, 10.0f,
             accent.brighter (0.24f).withAlpha ((juce::uint8) 0x24), 24, 2.0f, 2.0f,
             accent.brighter (0.16f).withAlpha ((juce::uint8) 0xe6),
             accent.darker (0.24f).withAlpha ((juce::uint8) 0xd6),
             juce::Colours::white.withAlpha ((juce::uint8) 0x2e),
             juce::Colours::white.withAlpha ((juce::uint8) 0x08),
             juce::Colours::black.withAlpha ((juce::uint8) 0x2e),
             18.0f,
             1.0f };
}
