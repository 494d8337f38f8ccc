#include "ValidUnicode.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <string>

TEST (ValidUnicodeTest, Utf8IsCheckedSequenceBySequence)
{
    const struct
    {
        std::string bytes;
        bool valid;
    } cases[] = {
        { "", true },
        { "Plain Name.kam", true },
        { "caf\xc3\xa9", true },                       // U+00E9
        { "\xe2\x82\xac", true },                      // U+20AC
        { "\xef\xbf\xbd", true },                      // U+FFFD, the replacement character itself
        { "\xf0\x9f\x8e\xb8", true },                  // U+1F3B8
        { "\xf4\x8f\xbf\xbf", true },                  // U+10FFFF, the last code point
        { "\xed\x9f\xbf", true },                      // U+D7FF, just below the surrogates
        { "\xee\x80\x80", true },                      // U+E000, just above them
        { "\x80" + std::string (40, 'A'), false },     // a continuation byte without a lead
        { "\xc0\x80" + std::string (40, 'A'), false }, // NUL, overlong
        { "\xc1\xbf", false },                         // U+007F, overlong
        { "\xe0\x9f\xbf", false },                     // U+07FF, overlong
        { "\xf0\x8f\xbf\xbf", false },                 // U+FFFF, overlong
        { "\xed\xa0\x80", false },                     // U+D800, a surrogate
        { "\xed\xbf\xbf", false },                     // U+DFFF, a surrogate
        { "\xf4\x90\x80\x80", false },                 // U+110000, past the last code point
        { "\xf8\x88\x80\x80\x80", false },             // a five-byte form
        { "\xf8\x90\x80\x80", false },                 // F8 to FF start no sequence; taken for four-byte
        { "\xf9\x80\x80\x80", false },                 // leads, these would pass every other check
        { "\xfc\x80\x80\x80", false },
        { "\xfe", false },
        { "\xff", false },
        { "Latin\xe9.kam", false }, // Latin-1
        { "\xc3(", false },         // a lead whose continuation is missing
        { "\xe2\x82.kam", false },
        { "ends in a cut sequence \xe2\x82", false },
        { "ends in a lead \xf0", false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (ValidUnicode::isUtf8 (c.bytes.data(), c.bytes.size()), c.valid) << juce::String::toHexString (c.bytes.data(), (int) c.bytes.size());

    // Only the bytes given are read: a valid sequence cut by the length is not.
    EXPECT_FALSE (ValidUnicode::isUtf8 ("\xe2\x82\xac", 2));
}

TEST (ValidUnicodeTest, Utf16TakesSurrogatesOnlyInPairs)
{
    const struct
    {
        std::u16string units;
        bool valid;
    } cases[] = {
        { u"", true },
        { u"Plain Name.kam", true },
        { u"\xd83c\xdfb8.kam", true }, // U+1F3B8 as a pair
        { u"\xdbff\xdfff", true },     // U+10FFFF
        { u"\xfffd", true },
        { u"end\xd800", false },          // a high surrogate ending the name
        { u"mid\xd800x.kam", false },     // one followed by no low surrogate
        { u"\xd800\xd800\xdc00", false }, // two high ones in a row
        { u"low\xdc00.kam", false },      // a low surrogate alone
        { u"\xdfb8\xd83c", false },       // a pair the wrong way round
    };

    for (const auto& c : cases)
        EXPECT_EQ (ValidUnicode::isUtf16 (c.units.data(), c.units.size()), c.valid) << c.units.size() << " units";

    // Only the units given are read: a name ending in a high surrogate is not completed by what follows it.
    const std::u16string pair (u"\xd83c\xdfb8");
    EXPECT_FALSE (ValidUnicode::isUtf16 (pair.data(), 1));
}
