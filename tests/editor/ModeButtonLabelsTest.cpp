/*
 * Checks the text and colours that ModeButtonLabels gives each mode button state, as one table run
 * through a single checker. Each row pairs a state's name with the look a builder returns, and the
 * text and ARGB colours that look must have. The name goes into the failure trace, so a failed row
 * says which state it was.
 */
#include "ModeButtonLabels.h"

#include <gtest/gtest.h>

namespace
{
struct Row
{
    const char* state;
    ModeButtonLook look;
    const char* text;
    juce::uint32 background, textColour;
};

// Compares each row field by field, with colours as packed ARGB integers, so a wrong alpha fails a
// row just as a wrong colour channel does.
void expectLooks (std::initializer_list<Row> rows)
{
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.state);
        EXPECT_EQ (row.look.text, row.text);
        EXPECT_EQ (row.look.background.getARGB(), row.background);
        EXPECT_EQ (row.look.textColour.getARGB(), row.textColour);
    }
}
} // namespace

TEST (ModeButtonLabelsTest, NameEachStateInItsOwnWordsAndColours)
{
    using namespace ModeButtonLabels;

    // With a mono bus, both dual flags give the same translucent MONO look, so the dual setting
    // only shows while the bus is stereo. Limiter modes outside 0 to 2 are held to the nearer end,
    // so -1 reads OFF and 3 reads AGGRO.
    expectLooks ({
        { "stereo", channelMode (true, false), "STEREO", 0xff2d2d2d, 0xffffffff },
        { "dual mono", channelMode (true, true), "DUAL MONO", 0xffe6e7e8, 0xff000000 },
        { "mono bus", channelMode (false, false), "MONO", 0x8c2d2d2d, 0xff8e8e8e },
        { "mono bus, dual mode kept", channelMode (false, true), "MONO", 0x8c2d2d2d, 0xff8e8e8e },
        { "filters post", filterPosition (true), "FILTERS: POST", 0xffe6e7e8, 0xffffffff },
        { "filters pre", filterPosition (false), "FILTERS: PRE", 0xff2d2d2d, 0xffffffff },
        { "phase flipped", phase (true), "PH 180", 0xffe6e7e8, 0xffffffff },
        { "phase straight", phase (false), "PH 0", 0xff2d2d2d, 0xffffffff },
        { "limiter off", limiter (0), "OFF", 0xff2d2d2d, 0xffffffff },
        { "limiter safe", limiter (1), "SAFE", 0xffe6e7e8, 0xffffffff },
        { "limiter aggro", limiter (2), "AGGRO", 0xffe6e7e8, 0xff2d2d2d },
        { "below the modes", limiter (-1), "OFF", 0xff2d2d2d, 0xffffffff },
        { "beyond the modes", limiter (3), "AGGRO", 0xffe6e7e8, 0xff2d2d2d },
    });
}
