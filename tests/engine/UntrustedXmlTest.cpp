#include "EngineTestHelpers.h"
#include "HostileInputs.h"
#include "UntrustedXml.h"
#include "XmlNestingDepth.h"

#include <gtest/gtest.h>

#include <cstring>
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

TEST (UntrustedXmlTest, RefusesTextWithAnIncompleteReferenceOrADocumentType)
{
    struct Case
    {
        const char* text;
        bool safe;
    };

    // JUCE's parser steps over the end of text that ends inside a character reference and reads
    // on through the heap; an unknown entity's name and a document type's entities are parsed
    // again from their own text, where it does the same.
    const Case cases[] = {
        { "<a>&#x", false },
        { "<PORVISCOStateV3_RESET>&#x", false },
        { "<a>&#x41", false },
        { "<a>&#X4142434", false },
        { "<a b=\"&#x", false },
        { "<a b=\"&#x41;&#x4", false },
        { "<a>&#65", false },
        { "<a>&<b>&#x1;</a>", false }, // "<b>&#x1" is parsed again, and ends inside the reference
        { "<a>AT&T;x</a>&", false },
        { "<a b=\"&amp\"/>;", false },
        { "<a>&#;</a>", false },
        { "<a>&#x;</a>", false },
        { "<a>&# 65;</a>", false },
        { "<!DOCTYPE a [<!ENTITY e \"<b>&#x\">]><a>&e;</a>", false },
        { "<!DOCTYPE a><a/>", false },
        { "<a>&#x41;</a>", true },
        { "<a b=\"&#x41;&#66;&amp;&lt;&gt;&apos;&quot;\">&#X4f;&#10;&unknown.name-1;</a>", true },
        { "<a>no references at all</a>", true },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (UntrustedXml::isSafeToParse (c.text), c.safe) << c.text;
    }

    const auto xml = UntrustedXml::parse ("<a b=\"&#x41;&#66;&amp;&lt;\">&#x43;</a>");
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getStringAttribute ("b"), "AB&<");
    EXPECT_EQ (xml->getAllSubText(), "C");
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

    const auto hang = binaryXmlOfText ("<a>\r\n <?x-8\"?>\rV3ET>\r\n");
    EXPECT_EQ (UntrustedXml::fromBinary (hang.getData(), (int) hang.getSize()), nullptr);
}

TEST (UntrustedXmlTest, RefusesBytesThatAreNotValidText)
{
    const auto utf16 = [] (const char* ascii) // little-endian, with its byte-order mark
    {
        juce::MemoryBlock block ("\xff\xfe", 2);
        for (auto* c = ascii; *c != 0; ++c)
            block.append (juce::String::charToString (*c).toUTF16().getAddress(), 2);
        return block;
    };

    const juce::MemoryBlock valid ("<a>x</a>", 8), bom ("\xef\xbb\xbf<a>x</a>", 11);
    EXPECT_NE (UntrustedXml::parseData (valid.getData(), valid.getSize()), nullptr);
    EXPECT_NE (UntrustedXml::parseData (bom.getData(), bom.getSize()), nullptr);

    const auto wide = utf16 ("<a>x</a>");
    EXPECT_NE (UntrustedXml::parseData (wide.getData(), wide.getSize()), nullptr);

    // Lead bytes with nothing after them: JUCE's string code would read past the end of these.
    for (const char* bytes : { "<a>\xff\xff\xff", "<a x=\"\xf4\x90\x80\x80\"/>", "<a>\xe2\x82" })
    {
        const juce::MemoryBlock block (bytes, std::strlen (bytes));
        EXPECT_EQ (UntrustedXml::parseData (block.getData(), block.getSize()), nullptr) << bytes;

        const auto binary = binaryXmlOfText (block.getData(), block.getSize());
        EXPECT_EQ (UntrustedXml::fromBinary (binary.getData(), (int) binary.getSize()), nullptr) << bytes;
    }
}

TEST (UntrustedXmlTest, MeasuresNestingWhereTheParserRecursesAndNowhereElse)
{
    struct Case
    {
        const char* text;
        int depth;
    };

    const Case cases[] = {
        { "", 0 },
        { "<a/>", 0 },
        { "<a></a>", 1 },
        { "<?xml version=\"1.0\"?>\n<a><b/><c></c><d x='1'/></a>", 2 },
        { "<a><b><c/></b><b></b></a>", 2 },
        { "<a><b></b></a><a><b><c></c></b></a>", 2 }, // the parser reads one document element
        // Markup the parser skips: comments, CDATA, quoted values, references, end tags.
        { "<a><!-- <b><c> --><![CDATA[<b><c>]]></a>", 1 },
        { "<a x=\"<b><c>\" y='<b>\"<c>'>&lt;b&gt;&#60;c></a>", 1 },
        { "<a <!-- <b> --> x=\"1\"><c></c></a>", 2 },
        { "<a></a x=\"<b>\"><c><d>", 1 },
        { "<r><a></a><!-- c --><![CDATA[x]]><b><c></c></b></r>", 3 }, // deepest after all of them
        // Where the parser recovers from an error it goes on reading elements: so does the measure.
        { "<r><a b \"<c><c></c></c>\"></r>", 3 }, // a quote with no '=' before it starts no value
        { "<r><a b=<c><c></c></c></r>", 3 },      // nor does an '=' with no quote after it
        { "<r>< b><c></c></b></r>", 3 },          // a gap after '<' is allowed
        { "<r><!x><c><c></c></c></r>", 1 },       // no tag name ends the content it stands in
        { "<r><a x=\"1\"<c><c></c></c></r>", 3 },
        { "<r>unclosed <!-- <c><c>", 1 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (XmlNestingDepth::measure (juce::CharPointer_UTF8 (c.text), 100), c.depth) << c.text;

    EXPECT_EQ (XmlNestingDepth::measure (HostileInputs::nestedElements (5000).getCharPointer(), 10000), 5000);
    EXPECT_EQ (XmlNestingDepth::measure (HostileInputs::nestedElements (5000).getCharPointer(), 32), 33); // stops early
}

TEST (UntrustedXmlTest, RefusesTextNestedDeeperThanTheLimitHoweverItIsWritten)
{
    const auto deep = [] (const char* open, const char* close, int depth) { return "<r>" + juce::String::repeatedString (open, depth) + juce::String::repeatedString (close, depth) + "</r>"; };

    // Each way of writing the levels: plain, with attributes, with comments and text between
    // them, with a gap after '<', and through the parser's recovery from a broken tag (which
    // makes the document unusable, but only once the parser has recursed through all of it).
    struct Style
    {
        const char* open;
        const char* close;
        bool wellFormed;
    };

    const Style styles[] = {
        { "<a>", "</a>", true },
        { "<a x=\"1\" y='&amp;'>", "</a>", true },
        { "<!-- c -->text<a>", "</a>", true },
        { "< a>", "</a>", true },
        { "<a b \"<c>", "</c>", false },
    };

    for (const auto& style : styles)
    {
        EXPECT_EQ (XmlNestingDepth::measure (deep (style.open, style.close, 31).getCharPointer(), 100), 32) << style.open;

        if (style.wellFormed)
        {
            EXPECT_NE (UntrustedXml::parse (deep (style.open, style.close, 31)), nullptr) << style.open;
        }

        EXPECT_EQ (UntrustedXml::parse (deep (style.open, style.close, 32)), nullptr) << style.open;
        EXPECT_EQ (UntrustedXml::parse (deep (style.open, style.close, 100000)), nullptr) << style.open;
    }
}

TEST (UntrustedXmlTest, RefusesTextWithMoreDifferentNamesThanTheLimit)
{
    // The root's name is one of them.
    const auto withAttributes = [] (int count) { return "<r" + HostileInputs::foreignAttributes (count) + "/>"; };
    EXPECT_NE (UntrustedXml::parse (withAttributes (131071)), nullptr);
    EXPECT_EQ (UntrustedXml::parse (withAttributes (131072)), nullptr);

    // One name many times over is one name.
    EXPECT_NE (UntrustedXml::parse ("<r>" + juce::String::repeatedString ("<a/>", 200000) + "</r>"), nullptr);
}
