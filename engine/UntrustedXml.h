#pragma once

#include <juce_core/juce_core.h>

/** Parsing of XML that comes from outside: host chunks, slot blocks, the state clipboard, preset files.

    JUCE 7.0.5's parser never returns from an element whose content holds a processing
    instruction ("<?...?>") followed by text: it skips the instruction, rolls back to before
    it to read the text, and skips it again. Nothing this plug-in writes contains one after
    the XML declaration, so such text is refused before it reaches the parser.
*/
namespace UntrustedXml
{
/** False for text the parser could hang on. */
bool isSafeToParse (const juce::String& text);

/** The document element of the text, or null when the text is unsafe or not XML. */
std::unique_ptr<juce::XmlElement> parse (const juce::String& text);

/** The element of a block in juce::AudioProcessor's binary XML form, or null. */
std::unique_ptr<juce::XmlElement> fromBinary (const void* data, int sizeInBytes);
} // namespace UntrustedXml
