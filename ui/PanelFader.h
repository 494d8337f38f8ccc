#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

/** Fades the window's fold-out panels in and out, linearly, on the clock seam: the owner's timer
    calls tick, so a test steps the fades with the clock instead of waiting for them.

    The two starts behave as juce::ComponentAnimator's fadeIn and fadeOut do. fadeIn leaves a
    panel that is already visible at full alpha alone (so an owner that makes a panel visible
    first shows it at once); any other panel becomes visible and fades up to alpha 1. fadeOut
    hides a showing panel at once, so it takes no more clicks, and fades a snapshot of it out in
    its place; the panel is left at alpha 0, so its next fadeIn fades. A panel that is not on the
    screen is just hidden.

    Unlike juce::ComponentAnimator, a start always takes over from a fade of the same panel that
    is still running: a panel reopened while it fades out comes back from the alpha its snapshot
    had reached, instead of being hidden by the end of the old fade.

    Message thread only. A panel deleted during its fade is forgotten.
*/
class PanelFader
{
public:
    PanelFader();
    ~PanelFader();

    void fadeIn (juce::Component& panel, int durationMs);
    void fadeOut (juce::Component& panel, int durationMs);

    /** Moves every running fade on to the given time. */
    void tick (juce::uint32 nowMs);

    /** Every running fade jumps to its end. */
    void finishAll();

    bool isFading (const juce::Component& panel) const;

private:
    struct Fade;

    Fade* findFadeOf (const juce::Component& panel) const;
    std::unique_ptr<Fade> takeFadeOf (const juce::Component& panel);
    void start (std::unique_ptr<Fade> fade);

    std::vector<std::unique_ptr<Fade>> fades;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PanelFader)
};
