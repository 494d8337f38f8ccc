#include "PooledXmlNames.h"

#include <gtest/gtest.h>

TEST (PooledXmlNamesTest, CountsEachDifferentRunOfNameCharactersOnce)
{
    // r, a, x, y, b and 1, in markup or not.
    const juce::String text ("<r a=\"x y\" b='1'>a b r</r>");
    EXPECT_TRUE (PooledXmlNames (text, 6).holdsAll());
    EXPECT_FALSE (PooledXmlNames (text, 5).holdsAll());
}
