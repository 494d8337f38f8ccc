#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The glass panel behind a fold-out panel's controls (the information panel, the mixing panel):
    the default panel style with corners of 12. The owner adds the controls as children and fades
    the panel in and out. */
class InfoPanel : public juce::Component
{
public:
    InfoPanel() = default;

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InfoPanel)
};
