#pragma once

#include "KamGlobalLNF.h"

/** For call-out boxes whose content paints its own panel edge to edge: the box draws no
    background, arrow or border of its own. Give the box an arrow size of 0 as well (JUCE keeps
    the larger of the arrow size and this border), and the content fills it exactly.

    Shared by every user in the process: hold it through
    juce::SharedResourcePointer<TransparentCalloutLookAndFeel>, and give a box another
    look-and-feel (or delete it) before the last holder lets go.
*/
class TransparentCalloutLookAndFeel : public KamGlobalLNF
{
public:
    TransparentCalloutLookAndFeel() = default;

    void drawCallOutBoxBackground (juce::CallOutBox&, juce::Graphics&, const juce::Path&, juce::Image&) override;
    int getCallOutBoxBorderSize (const juce::CallOutBox&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TransparentCalloutLookAndFeel)
};
