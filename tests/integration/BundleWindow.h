#pragma once

#include <juce_graphics/juce_graphics.h>

/** What the tests of the bundle's window wait for: its copy of JUCE runs through the host's
    message loop, out of the tests' reach, so they wait for what shows of it, for as long as a
    busy machine may take, never for a fixed time. */
namespace BundleWindow
{
constexpr int patienceMs = 20000;

/** The window's screenshot shows the white letters of the logo in the top bar, which nothing
    dims (the bypass dims the pedal): the plug-in has painted its window. */
inline bool isPainted (const juce::Image& window)
{
    const juce::Rectangle<int> logo { 22, 14, 100, 20 };
    auto white = 0;

    for (int y = logo.getY(); window.isValid() && y < logo.getBottom(); ++y)
        for (int x = logo.getX(); x < logo.getRight(); ++x)
            white += window.getPixelAt (x, y).getBrightness() > 0.8f ? 1 : 0;

    return white * 10 > logo.getWidth() * logo.getHeight();
}
} // namespace BundleWindow
