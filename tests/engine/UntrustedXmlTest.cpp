#include "UntrustedXml.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
juce::MemoryBlock binaryOf (const juce::String& xmlText)
{
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (*juce::parseXML (xmlText), block);
    return block;
}
} // namespace

TEST (UntrustedXmlTest, RefusesProcessingInstructionsAfterTheDeclaration)
{
    struct Case
    {
        const char* text;
        bool parses;
    };

    const Case cases[] = {
        { "<a><b x=\"1\"/></a>", true },
        { "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<a>\r\n  <b/>\r\n</a>\r\n", true },
        { "  \n<?xml version=\"1.0\"?><a>text</a>", true },
        { "<a>\r\n <?x-8\"?>\rV3ET>\r\n", false }, // JUCE's own parser never returns from this one
        { "<a><?pi?>text</a>", false },
        { "<?xml version=\"1.0\"?><?pi?><a/>", false },
        { "<?xml version=\"1.0\"", false },
        { "", false },
        { "not xml", false },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (UntrustedXml::parse (c.text) != nullptr, c.parses) << c.text;
    }
}

TEST (UntrustedXmlTest, ReadsTheBinaryFormOnlyWhenItIsWhole)
{
    const auto block = binaryOf ("<PORVISCOParamsV3_RESET><PARAM id=\"x\" value=\"1.0\"/></PORVISCOParamsV3_RESET>");

    const auto xml = UntrustedXml::fromBinary (block.getData(), (int) block.getSize());
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "PORVISCOParamsV3_RESET");

    EXPECT_EQ (UntrustedXml::fromBinary (nullptr, 100), nullptr);
    EXPECT_EQ (UntrustedXml::fromBinary (block.getData(), 8), nullptr);
    EXPECT_EQ (UntrustedXml::fromBinary (block.getData(), 20), nullptr); // cut inside the text

    auto wrongMagic = block;
    wrongMagic[0] = 0;
    EXPECT_EQ (UntrustedXml::fromBinary (wrongMagic.getData(), (int) wrongMagic.getSize()), nullptr);

    auto negativeLength = block;
    negativeLength[7] = (char) 0x80;
    EXPECT_EQ (UntrustedXml::fromBinary (negativeLength.getData(), (int) negativeLength.getSize()), nullptr);

    juce::MemoryOutputStream out;
    out.writeInt (0x21324356);
    const juce::String hang ("<a>\r\n <?x-8\"?>\rV3ET>\r\n");
    out.writeInt ((int) hang.getNumBytesAsUTF8() + 1);
    out << hang;
    out.writeByte (0);
    EXPECT_EQ (UntrustedXml::fromBinary (out.getData(), (int) out.getDataSize()), nullptr);
}
