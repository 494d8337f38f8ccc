/*
 * Checks how an AAX_EStemFormat value packs a channel count into its lower 16 bits and a signed
 * index into its upper 16 bits, including the raw bit patterns of None, Any and formats built with
 * AAX_STEM_FORMAT. It also checks that AAX_FIELD_INDEX gives a field's position in a context made
 * only of pointers.
 */
#include "AAX_Enums.h"

#include <gtest/gtest.h>

// JUCE's client reads a stem format's channel count from its lower 16 bits and compares its
// index (upper 16 bits) with 12, the last index that hosts without feature information know.

TEST (AAX_EStemFormat, KeepsTheChannelCountAndIndexWhereJuceReadsThem)
{
    // One row per format: the channel count and index the two extraction macros must return.
    struct Case
    {
        AAX_EStemFormat format;
        int channels;
        int index;
    };

    // None and Any have all-ones upper bits, so their indices read as negative 16-bit values:
    // 0xFF9C is -100 and 0xFFFF is -1, each with 0 channels.
    for (const auto& c : { Case { AAX_eStemFormat_Mono, 1, 0 },
                           Case { AAX_eStemFormat_Stereo, 2, 1 },
                           Case { AAX_eStemFormat_LCR, 3, 2 },
                           Case { AAX_eStemFormat_LCRS, 4, 3 },
                           Case { AAX_eStemFormat_Quad, 4, 4 },
                           Case { AAX_eStemFormat_5_0, 5, 5 },
                           Case { AAX_eStemFormat_5_1, 6, 6 },
                           Case { AAX_eStemFormat_6_0, 6, 7 },
                           Case { AAX_eStemFormat_6_1, 7, 8 },
                           Case { AAX_eStemFormat_7_0_SDDS, 7, 9 },
                           Case { AAX_eStemFormat_7_1_SDDS, 8, 10 },
                           Case { AAX_eStemFormat_7_0_DTS, 7, 11 },
                           Case { AAX_eStemFormat_7_1_DTS, 8, 12 },
                           Case { AAX_eStemFormat_7_0_2, 9, 13 },
                           Case { AAX_eStemFormat_7_1_2, 10, 14 },
                           Case { AAX_eStemFormat_Ambi_1_ACN, 4, 15 },
                           Case { AAX_eStemFormat_Ambi_2_ACN, 9, 16 },
                           Case { AAX_eStemFormat_Ambi_3_ACN, 16, 17 },
                           Case { AAX_eStemFormat_None, 0, -100 },
                           Case { AAX_eStemFormat_Any, 0, -1 } })
    {
        // std::hex prints a failing format in hexadecimal, so its two 16-bit halves can be read
        // off directly.
        EXPECT_EQ (AAX_STEM_FORMAT_CHANNEL_COUNT (c.format), c.channels) << std::hex << c.format;
        EXPECT_EQ (AAX_STEM_FORMAT_INDEX (c.format), c.index) << std::hex << c.format;
    }
}

TEST (AAX_EStemFormat, ValuesThatOlderHostsTakeAsStemFormatProperties)
{
    EXPECT_EQ (static_cast<uint32_t> (AAX_eStemFormat_None), 0xFF9C0000u);
    EXPECT_EQ (static_cast<uint32_t> (AAX_eStemFormat_Any), 0xFFFF0000u);
    // AAX_STEM_FORMAT(index, channels) puts the index in the upper half and the count in the lower
    // half: 12 and 2 give 0x000C0002, and 13 gives 0x000D0002, one index past 12.
    EXPECT_EQ (static_cast<uint32_t> (AAX_STEM_FORMAT (12, 2)), 0x000C0002u);
    EXPECT_EQ (static_cast<uint32_t> (AAX_STEM_FORMAT (13, 2)), 0x000D0002u);
}

TEST (AAX_FIELD_INDEX, CountsPointerFieldsOfTheContext)
{
    // The layout of JUCE's algorithm context up to its bypass field: the bypass packet's port is 3.
    struct Context
    {
        // Every member is a pointer, so the expected indices 0 and 3 are simply the members'
        // declaration positions.
        float** inputChannels;
        float** outputChannels;
        int32_t* bufferSize;
        int32_t* bypass;
    };

    EXPECT_EQ (AAX_FIELD_INDEX (Context, inputChannels), 0u);
    EXPECT_EQ (AAX_FIELD_INDEX (Context, bypass), 3u);
}
