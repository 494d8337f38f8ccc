#pragma once

#include <juce_graphics/juce_graphics.h>

/** A developer's check of the images: the background with the knobs, the lit LED and
    stand-ins for the editor's own controls drawn where and how the editor draws them.
*/
class PreviewComposer
{
public:
    /** Loads the five images from the folder and composes the window at image resolution. */
    static juce::Image compose (const juce::File& resourcesFolder);

private:
    PreviewComposer() = delete;
};
