#include "UntrustedXml.h"
#include "PooledXmlNames.h"
#include "XmlNestingDepth.h"

#include <cstring>

namespace
{
bool isValidUtf8 (const char* bytes, size_t numBytes)
{
    return numBytes <= (size_t) std::numeric_limits<int>::max() && juce::CharPointer_UTF8::isValidString (bytes, (int) numBytes);
}

/** The text ends at a terminating zero, as it would in a juce::String. */
std::unique_ptr<juce::XmlElement> parseUtf8 (const char* bytes, size_t numBytes)
{
    numBytes = ::strnlen (bytes, numBytes);

    if (numBytes == 0 || ! isValidUtf8 (bytes, numBytes))
        return nullptr;

    return UntrustedXml::parse (juce::String::fromUTF8 (bytes, (int) numBytes));
}

bool hasProcessingInstructionAfterDeclaration (juce::CharPointer_UTF8 text)
{
    text = text.findEndOfWhitespace();

    // The declaration, where the parser reads it: at the very start.
    if (text.compareUpTo (juce::CharPointer_ASCII ("<?xml"), 5) == 0)
    {
        const auto end = text.indexOf (juce::CharPointer_ASCII ("?>"));

        if (end < 0)
            return true;

        text += end + 2;
    }

    return text.indexOf (juce::CharPointer_ASCII ("<?")) >= 0;
}

/** Whether every '&' begins a whole reference: "&name;", "&#digits;" or "&#xhexdigits;". */
bool hasOnlyWholeReferences (juce::CharPointer_UTF8 text)
{
    while (! text.isEmpty())
    {
        if (text.getAndAdvance() != '&')
            continue;

        int length = 0;

        if (*text == '#')
        {
            ++text;
            const auto hex = *text == 'x' || *text == 'X';

            if (hex)
                ++text;

            for (; hex ? juce::CharacterFunctions::getHexDigitValue (*text) >= 0 : juce::CharacterFunctions::isDigit (*text); ++text)
                ++length;
        }
        else
        {
            for (; XmlNestingDepth::isNameCharacter (*text); ++text)
                ++length;
        }

        if (length == 0 || *text != ';')
            return false;
    }

    return true;
}

bool hasDocumentType (const juce::String& text)
{
    return text.contains ("<!DOCTYPE");
}

// Every document of ours nests two elements deep at most (a host chunk's root and its slot
// elements); this is far above that and far below what overflows a small thread stack: the
// parser takes about 2 KB of stack per level with the address sanitizer, a few hundred bytes
// without, and hosts may restore state on threads of 256 KB.
constexpr int maxNestingDepth = 32;

// Far more than anything of ours holds (a few dozen names), and about as many as the attribute
// names that fit a 1 MiB slot block or preset: the parser takes a fifth of a second over this
// many, a second under the address sanitizer.
constexpr size_t maxDifferentNames = 131072;
} // namespace

namespace UntrustedXml
{
bool isSafeToParse (const juce::String& text)
{
    // The steps run in this order, each on text that the ones before it let through.
    const auto* raw = text.toRawUTF8();

    // 1. Valid UTF-8: every later step walks the text as UTF-8, which runs past the end of anything else.
    if (! isValidUtf8 (raw, std::strlen (raw)))
        return false;

    // 2. No processing instruction after the declaration: the parser would never return, and the
    //    depth measure stops reading where it meets one before text.
    if (hasProcessingInstructionAfterDeclaration (text.getCharPointer()))
        return false;

    // 3. Whole references only: the parser reads past the end of text that ends inside one, and
    //    parses an unknown entity's name again as markup, which the depth measure never sees.
    if (! hasOnlyWholeReferences (text.getCharPointer()))
        return false;

    // 4. No document type: the parser parses its entities' text again as markup, and expands
    //    them recursively, where the depth measure does not follow.
    if (hasDocumentType (text))
        return false;

    // 5. The nesting, last: measured as the parser would read text that steps 1 to 4 let through.
    return XmlNestingDepth::measure (text.getCharPointer(), maxNestingDepth) <= maxNestingDepth;
}

std::unique_ptr<juce::XmlElement> parse (const juce::String& text)
{
    if (! isSafeToParse (text))
        return nullptr;

    const PooledXmlNames names (text, maxDifferentNames);
    return names.holdsAll() ? juce::parseXML (text) : nullptr;
}

std::unique_ptr<juce::XmlElement> parseData (const void* data, size_t numBytes)
{
    if (data == nullptr)
        return nullptr;

    if (numBytes >= 2 && (juce::CharPointer_UTF16::isByteOrderMarkBigEndian (data) || juce::CharPointer_UTF16::isByteOrderMarkLittleEndian (data)))
        return numBytes <= (size_t) std::numeric_limits<int>::max() ? parse (juce::String::createStringFromData (data, (int) numBytes))
                                                                    : nullptr;

    const auto* bytes = static_cast<const char*> (data);

    if (numBytes >= 3 && juce::CharPointer_UTF8::isByteOrderMark (bytes))
        return parseUtf8 (bytes + 3, numBytes - 3);

    return parseUtf8 (bytes, numBytes);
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

    return parseUtf8 (static_cast<const char*> (data) + 8, (size_t) juce::jmin (sizeInBytes - 8, textLength));
}
} // namespace UntrustedXml
