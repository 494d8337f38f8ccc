#pragma once

#include "lookandfeel/Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The plug-in window as far as a kit control shown in it needs one: opaque, 512 x 528, in the
    editor's near-black. The parent of call-out boxes and dialogs under test. */
class WindowStandIn : public juce::Component
{
public:
    WindowStandIn()
    {
        setOpaque (true);
        setSize (512, 528);
    }

    void paint (juce::Graphics& g) override { g.fillAll (colourNearBlack()); }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WindowStandIn)
};
