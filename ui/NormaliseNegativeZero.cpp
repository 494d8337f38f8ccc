/*
 * Drops a leading minus from number texts that read as zero.
 */
#include "NormaliseNegativeZero.h"

juce::String normaliseNegativeZero (const juce::String& text)
{
    if (! text.startsWithChar ('-'))
        return text;

    auto zeroSeen = false;

    for (auto p = text.getCharPointer() + 1; ! p.isEmpty(); ++p)
    {
        const auto c = *p;

        if (c == '0')
            zeroSeen = true;
        else if (c >= '1' && c <= '9')
            return text;
        else if (c != '.' && c != ',')
            break;
    }

    // Requires a zero right after the sign, so "-.0" keeps its minus.
    return zeroSeen && text[1] == '0' ? text.substring (1) : text;
}
