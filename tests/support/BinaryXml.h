#pragma once

#include <juce_core/juce_core.h>

/** Text in JUCE's binary XML layout (juce::AudioProcessor::copyXmlToBinary) exactly as given,
    with its terminating zero: "VC2!", the text's length + 1 as a 32-bit little-endian number,
    the text, a zero byte. copyXmlToBinary would escape what tests need raw. */
inline juce::MemoryBlock binaryXmlOfText (const void* utf8, size_t numBytes)
{
    juce::MemoryOutputStream out;
    out.writeInt (0x21324356);
    out.writeInt ((int) numBytes + 1);
    out.write (utf8, numBytes);
    out.writeByte (0);
    return out.getMemoryBlock();
}

inline juce::MemoryBlock binaryXmlOfText (const juce::String& text)
{
    return binaryXmlOfText (text.toRawUTF8(), text.getNumBytesAsUTF8());
}
