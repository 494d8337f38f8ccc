#pragma once

#include <juce_core/juce_core.h>

/** The text without its minus sign when it reads as zero: "-0", "-0.0" and "-0.00 dB" lose the
    sign, "-0.5", "-.0" and "-1" keep it. The digits after the sign are read up to the first
    character that is neither a digit, "." nor ","; a text that does not start with "-" is
    returned as it is. */
juce::String normaliseNegativeZero (const juce::String& text);
