#include "UntrustedXml.h"

namespace UntrustedXml
{
bool isSafeToParse (const juce::String& text)
{
    auto start = text.getCharPointer().findEndOfWhitespace();

    // The declaration, where the parser reads it: at the very start.
    if (start.compareUpTo (juce::CharPointer_ASCII ("<?xml"), 5) == 0)
    {
        const auto end = start.indexOf (juce::CharPointer_ASCII ("?>"));

        if (end < 0)
            return false;

        start += end + 2;
    }

    return start.indexOf (juce::CharPointer_ASCII ("<?")) < 0;
}

std::unique_ptr<juce::XmlElement> parse (const juce::String& text)
{
    return isSafeToParse (text) ? juce::parseXML (text) : nullptr;
}

std::unique_ptr<juce::XmlElement> fromBinary (const void* data, int sizeInBytes)
{
    // The layout of juce::AudioProcessor::copyXmlToBinary: magic number, text length, UTF-8 text.
    constexpr juce::uint32 magicXmlNumber = 0x21324356;

    if (data == nullptr || sizeInBytes <= 8 || juce::ByteOrder::littleEndianInt (data) != magicXmlNumber)
        return nullptr;

    const auto textLength = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));

    if (textLength <= 0)
        return nullptr;

    return parse (juce::String::fromUTF8 (static_cast<const char*> (data) + 8, juce::jmin (sizeInBytes - 8, textLength)));
}
} // namespace UntrustedXml
