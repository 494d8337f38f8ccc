#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look of the window's invisible hit-box buttons: a soft dark rounded shade whose strength
    follows a KamVOXPanelToggleHitboxButton's hover amount (any other button shows it at full
    strength while hovered or pressed), and never any text.
*/
class KamVOXHitboxLNF : public juce::LookAndFeel_V4
{
public:
    KamVOXHitboxLNF() = default;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KamVOXHitboxLNF)
};
