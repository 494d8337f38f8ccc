#pragma once

#include <juce_core/juce_core.h>

/** How deep JUCE 7.0.5's XmlDocument would recurse into a text, measured in one linear pass
    without recursion of its own.

    The parser reads an element's content in a call of its own (readNextElement, then
    readChildElements, and so on down), so a deeply nested text overflows the stack of whatever
    thread parses it. This follows the parser step by step, with an open element in place of each
    pair of calls: comments, processing instructions, CDATA sections, quoted attribute values,
    references and end tags are skipped exactly where the parser skips them, and where the parser
    recovers from an error (a tag broken off before its '>', a quote where no value may start)
    this goes on where the parser does, so no text reaches deeper than measured.

    It expects text that passed UntrustedXml's other checks (no document type; every '&' a whole
    reference, so no reference expands into markup that is parsed again).
*/
struct XmlNestingDepth
{
    /** The deepest nesting of elements with content in the text: 0 for none or a lone empty
        element, 1 for a root with content, and so on. Stops reading once past stopAbove. */
    static int measure (juce::CharPointer_UTF8 text, int stopAbove);

    /** A character of a tag, attribute or entity name as the parser reads names. */
    static bool isNameCharacter (juce::juce_wchar c) noexcept;
};
