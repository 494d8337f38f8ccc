#pragma once

#include <juce_graphics/juce_graphics.h>

/** Blurs an ARGB image in place with the stack blur: every row, then every column, each sample
    replaced by a triangle-weighted mean of the 2r + 1 samples around it, samples beyond an edge
    repeating the edge sample. Each byte of a pixel is blurred on its own, so the premultiplied
    values are blurred as stored. The cost per sample does not depend on the radius, which is
    clamped to 2..254. Does nothing to an image of another format.
*/
void stackBlurARGB (juce::Image& image, int radius);

/** The published stack-blur tables: a window sum of radius r becomes its weighted mean as
    (sum * stackBlurMultiplier (r)) >> stackBlurShift (r). For r in 0..254. */
int stackBlurMultiplier (int radius);
int stackBlurShift (int radius);
