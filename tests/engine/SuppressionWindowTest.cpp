#include "SuppressionWindow.h"

#include <gtest/gtest.h>

TEST (SuppressionWindowTest, ClosedWindowLetsEveryTimeThrough)
{
    SuppressionWindow window;

    for (const juce::uint32 now : { 0u, 1u, 0x7fffffffu, 0x80000000u, 0xffffffffu })
        EXPECT_FALSE (window.isOpenAt (now)) << now;
}

TEST (SuppressionWindowTest, StaysOpenForItsLengthAcrossTheCounterWrap)
{
    // Ordinary times, an end just past the wrap, and an end that would land exactly on the closed marker.
    for (const juce::uint32 openedAt : { 1000u, 0xffffff00u, 0xffffffffu - 100u, 0u - SuppressionWindow::lengthMs })
    {
        SuppressionWindow window;
        window.open (openedAt);

        EXPECT_TRUE (window.isOpenAt (openedAt)) << openedAt;
        EXPECT_TRUE (window.isOpenAt (openedAt + SuppressionWindow::lengthMs - 1)) << openedAt;
        EXPECT_FALSE (window.isOpenAt (openedAt + SuppressionWindow::lengthMs + 1)) << openedAt;
        EXPECT_FALSE (window.isOpenAt (openedAt + 100000u)) << openedAt;

        window.close();
        EXPECT_FALSE (window.isOpenAt (openedAt)) << openedAt;
    }
}

TEST (SuppressionWindowTest, ALaterOpeningExtendsTheWindowEvenAcrossTheWrap)
{
    SuppressionWindow window;
    window.open (0xffffff00u); // ends at 0xffffffc8
    window.open (0xffffff80u); // ends past the wrap, at 0x48: later, although smaller as a number
    EXPECT_TRUE (window.isOpenAt (0x00000010u));

    window.open (0xffffff10u); // an earlier end never shortens the window
    EXPECT_TRUE (window.isOpenAt (0x00000010u));
    EXPECT_FALSE (window.isOpenAt (0x00000049u));
}
