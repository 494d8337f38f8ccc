#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** Puts every name a text could give JUCE's XML parser into JUCE's string pool, in sorted order,
    and holds them there for as long as this lives. Make one before parsing the text.

    The parser pools each tag and attribute name it reads, and the pool keeps its strings in one
    sorted array, so every name new to it moves all the strings that sort after it: a text of n
    new names out of order takes time that grows with n squared (7 s for the 460,000 attribute
    names a host chunk has room for, in descending order). Pooled in order, each new name moves only
    the strings the pool held before, which a garbage collection first cuts down to those in use
    (a text parsed earlier leaves its names behind); the parser then finds all of its names there.
    Even so each name costs a few microseconds, as the pool grows: a text with more different
    names than the limit given gets none pooled.

    Every run of name characters in the text counts, markup or not: more than the parser reads.
*/
class PooledXmlNames
{
public:
    PooledXmlNames (const juce::String& text, size_t maxNames);

    /** False when the text has more different names than the limit: none was pooled. */
    bool holdsAll() const noexcept { return allPooled; }

private:
    std::vector<juce::Identifier> names;
    bool allPooled = false;

    JUCE_DECLARE_NON_COPYABLE (PooledXmlNames)
};
