/*
 * Keeps a safe pointer to one call-out box and attaches or detaches the window's listener as boxes
 * are held or closed, or as this holder is destroyed.
 */
#include "OpenCallout.h"

OpenCallout::OpenCallout (juce::ComponentListener& listenerOfBoxes)
    : listener (listenerOfBoxes)
{
}

OpenCallout::~OpenCallout()
{
    if (auto* held = get())
        held->removeComponentListener (&listener);
}

void OpenCallout::hold (juce::CallOutBox& newBox)
{
    // Closing first detaches the listener from an earlier box, so only one box reports to the
    // window.
    close();
    box = &newBox;
    newBox.addComponentListener (&listener);
}

juce::CallOutBox* OpenCallout::getIfShowing() const
{
    auto* held = get();
    return held != nullptr && held->isShowing() ? held : nullptr;
}

void OpenCallout::close()
{
    auto* held = get();
    // The box is forgotten before anything else, so a second close finds none and returns.
    box = nullptr;

    if (held == nullptr)
        return;

    // Passing true sends the animated box straight to its final position before dismissal.
    juce::Desktop::getInstance().getAnimator().cancelAnimation (held, true);
    held->removeComponentListener (&listener);

    // The box lives on until JUCE deletes it; a shared look-and-feel may be gone by then.
    held->setLookAndFeel (nullptr);
    held->dismiss();
}
