#pragma once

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

    /** The box, while it exists; null already while it is being deleted. */
    juce::CallOutBox* get() const noexcept { return box.getComponent(); }

    /** The box, while it shows on the screen; otherwise null. */
    juce::CallOutBox* getIfShowing() const;

    /** Ends the box's fade-in, stops listening, takes its look-and-feel away and asks the box to
        go (JUCE's dismissal, which deletes it a moment later); the box is forgotten at once.
        Nothing when none is held. */
    void close();

private:
    juce::ComponentListener& listener;
    juce::Component::SafePointer<juce::CallOutBox> box;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OpenCallout)
};
