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
    close();
    box = &newBox;
    newBox.addComponentListener (&listener);
}

juce::CallOutBox& OpenCallout::launch (std::unique_ptr<juce::Component> content, juce::Rectangle<int> targetArea, juce::Component& parent, PanelFader& fader)
{
    auto& newBox = juce::CallOutBox::launchAsynchronously (std::move (content), targetArea, &parent);
    newBox.setLookAndFeel (&lookAndFeel.get());
    newBox.setArrowSize (0.0f);

    // The box placed itself with the default border and arrow: again with its own.
    newBox.updatePosition (targetArea, parent.getLocalBounds());
    newBox.setAlpha (0.0f);
    fader.fadeIn (newBox, fadeInMs);

    hold (newBox);
    return newBox;
}

juce::CallOutBox* OpenCallout::getIfShowing() const
{
    auto* held = get();
    return held != nullptr && held->isShowing() ? held : nullptr;
}

void OpenCallout::close()
{
    auto* held = get();
    box = nullptr;

    if (held == nullptr)
        return;

    juce::Desktop::getInstance().getAnimator().cancelAnimation (held, true);
    held->removeComponentListener (&listener);
    held->dismiss();
}
