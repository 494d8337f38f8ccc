#pragma once

#include "HoverFade.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** An invisible button laid over an area of the window (the logo) that opens a panel. It darkens
    softly while the pointer is over it or presses it; KamVOXHitboxLNF draws that shade and never
    its text. The hover fades over 150 ms, eased in and out, advanced by the owner's tick (the
    button has no timer of its own).
*/
class KamVOXPanelToggleHitboxButton : public juce::TextButton
{
public:
    using juce::TextButton::TextButton;

    /** Starts a 150 ms fade of the hover amount to the target, at the clock seam's time. */
    void animateHoverTo (float target);

    /** Moves a running fade on to the given time and repaints; nothing when none runs. */
    void tick (juce::uint32 nowMs);

    float getHoverAmount() const noexcept { return hover.getAmount(); }

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    HoverFade hover { HoverFade::Easing::smoothstep };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KamVOXPanelToggleHitboxButton)
};
