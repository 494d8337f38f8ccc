#pragma once

#include <juce_core/juce_core.h>

/** Parsing of XML that comes from outside: host chunks, slot blocks, the state clipboard, preset files.

    JUCE 7.0.5's parser is not safe on such input, so text is checked before it gets there:
    - its string and parser code walk past the end of text that is not valid UTF-8;
    - it never returns from an element whose content holds a processing instruction ("<?...?>")
      followed by text: it skips the instruction, rolls back to before it to read the text, and
      skips it again. Nothing this plug-in writes has one after the XML declaration;
    - it steps over the end of text that ends inside a character reference ("&#x41" with no ';'),
      and it parses the name of an unknown entity ("&<b>&#x41;") again as XML from its own
      text, where the same overrun waits: every '&' must begin a whole reference;
    - it parses the entities of a document type declaration again from their own text too, and
      expands them recursively. Nothing this plug-in reads has one;
    - it recurses once per level of nesting, so a deep enough text overflows the stack of the
      thread that parses it: text nested deeper than a small fixed limit is refused;
    - the string pool it puts names into takes time that grows with the square of the names new
      to it when they come out of order: they go into the pool in order first (PooledXmlNames),
      and text with more different names than a fixed limit far above ours is refused.
*/
namespace UntrustedXml
{
/** False for text the parser could overrun or hang on. */
bool isSafeToParse (const juce::String& text);

/** The document element of the text, or null when the text is unsafe or not XML. */
std::unique_ptr<juce::XmlElement> parse (const juce::String& text);

/** The document element of a file's bytes: UTF-8 (with or without a byte-order mark) or UTF-16 with one. */
std::unique_ptr<juce::XmlElement> parseData (const void* data, size_t numBytes);

/** The element of a block in juce::AudioProcessor's binary XML form, or null. */
std::unique_ptr<juce::XmlElement> fromBinary (const void* data, int sizeInBytes);
} // namespace UntrustedXml
