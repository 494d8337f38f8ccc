#pragma once

#include "PanelFader.h"
#include "lookandfeel/TransparentCalloutLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A call-out box the window opens (the preset browser, the A/B menu), held by a safe pointer
    while the window listens to it: the listener hears when the box hides or is deleted, and
    stops hearing anything once the box is closed here or this holder goes, whichever comes
    first, so no box ever calls back into a window that has gone.

    Message thread only.
*/
class OpenCallout
{
public:
    /** The listener (the window) outlives this holder. */
    explicit OpenCallout (juce::ComponentListener& listenerOfBoxes);

    /** Stops listening to a box still held; the box itself is left alone. */
    ~OpenCallout();

    /** Holds the box and listens to it, in place of any box held before, which is closed. */
    void hold (juce::CallOutBox& box);

    /** Opens the content in a call-out box inside the parent, placed against the target area (in
        the parent's coordinates) as JUCE's CallOutBox::launchAsynchronously places it, on the
        kit's transparent look-and-feel with no arrow, fading in through the fader; then holds it.
        The box owns the content. */
    juce::CallOutBox& launch (std::unique_ptr<juce::Component> content, juce::Rectangle<int> targetArea, juce::Component& parent, PanelFader& fader);

    static constexpr int fadeInMs = 150;

    /** The box, while it exists; null already while it is being deleted. */
    juce::CallOutBox* get() const noexcept { return box.getComponent(); }

    /** The box, while it shows on the screen; otherwise null. */
    juce::CallOutBox* getIfShowing() const;

    /** Stops listening and asks the box to go (JUCE's dismissal, which hides it at the next
        message and deletes it a moment later; a fade of the desktop's animator jumps to its end).
        The box is forgotten at once but keeps its look to the last. Nothing when none is held. */
    void close();

private:
    juce::ComponentListener& listener;
    juce::Component::SafePointer<juce::CallOutBox> box;

    // Kept while this holder lives, and never taken off a box that is still on its way out:
    // JUCE's own background and border would flash up in its last frames.
    juce::SharedResourcePointer<TransparentCalloutLookAndFeel> lookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OpenCallout)
};
