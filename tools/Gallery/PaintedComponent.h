#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** A component that paints with a function: the gallery's stand-in for the window parts a kit
    control sits on or in. */
class PaintedComponent : public juce::Component
{
public:
    using Painter = std::function<void (juce::Graphics&, juce::Rectangle<float> bounds)>;

    PaintedComponent (juce::Rectangle<int> size, Painter painterToUse)
        : painter (std::move (painterToUse))
    {
        setBounds (size);
    }

    void paint (juce::Graphics& g) override { painter (g, getLocalBounds().toFloat()); }

private:
    Painter painter;

    JUCE_DECLARE_NON_COPYABLE (PaintedComponent)
};
